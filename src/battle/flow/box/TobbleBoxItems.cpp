// Items: their flight from a door to a slot, their effects, and the players that use them without being asked.

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/box/TobbleBoxSlot.h"
#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/items/IngameItemSlot.h"
#include "battle/flow/items/IngameItemSlotIcon.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/record/CharacterData.h"
#include "battle/units/skills/SkillAudioClip.h"
#include "data/SessionData.h"

using enum eTobbleItemType;

namespace {

constexpr float kAllyFlightSpeed = 3 * kWorldUnit;
constexpr float kEnemyFlightSpeed = 7 * kWorldUnit;
constexpr float kFlightScale = 0.9f;
constexpr float kRest = 0.2f;

// Ice and Lightning strike the opposing team; every other item goes to its owner's team. UseItem
// picks the target by this, and UseItemsOnce adds a longer pause for these two.
bool IsHostile(eTobbleItemType item) {
    return item == Ice || item == Lightning;
}

/// The sound to go with it, or null when the team refuses.
const char* Apply(eTobbleItemType item, CharacterTeamManager& team) {
    switch (item) {
        case Potion: team.SetItem_Hilling(0); return SkillAudioClip::m_Item_Potion;
        case Fury: team.SetItem_Fury(0); return SkillAudioClip::m_Item_Fury;
        case Ice: team.SetItem_Ice(0, 1); return SkillAudioClip::m_Item_Ice;
        // Lightning is the only item the team can turn down. A false from the team becomes null
        // here, and UseItem then returns false and plays no sound.
        case Lightning: return team.SetItem_Lightning() ? SkillAudioClip::m_Item_Lightning : nullptr;
        case Shield: team.SetItem_Shield(); return SkillAudioClip::m_Item_Shield;
        default: return "";
    }
}

}  // namespace

void TobbleBox::InitItems() {
    for (const auto& slot : m_ItemSlotList) slot->Init();
    for (const auto& slot : m_ItemSlotList_Opponent) slot->Init();
}

// Each door with an item command sends out its own icon, and each flight runs as a separate
// routine, so up to three can be in the air at once.
void TobbleBox::CheckItems() {
    for (const auto& slot : m_SlotList) {
        const auto& command = slot->m_hTobbleCommand;
        if (!command || !command->IsItem()) continue;
        Node& node = Util::CreatePrefab("UI/IngameItemSlotIcon", GetNode(), {}, {kFlightScale, kFlightScale});
        node.SetWorldPosition(slot->GetNode().WorldPosition());
        const auto icon = node.GetComponent<IngameItemSlotIcon>();
        icon->SetItem(command->ITEM_TYPE, command->COMMAND_TYPE);
        StartRoutine(&TobbleBox::ItemMoveProcess, icon);
    }
}

Routine TobbleBox::ItemMoveProcess(Ref<IngameItemSlotIcon> icon) {
    const bool enemy = icon->GetCommandType() == eTobbleCommandType::Item_Enemy;
    const auto& slots = enemy ? m_ItemSlotList_Opponent : m_ItemSlotList;
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return slot->ITEM_TYPE == None; });
    icon->SetAutoDestruct(true);
    // With no free place the item is lost: the icon rests where it appeared for a moment and then
    // vanishes.
    if (free == slots.end()) {
        co_await Seconds(kRest);
        co_return icon->Vanish();
    }

    const Ref<IngameItemSlot> slot = *free;
    // The item goes into the slot before the flight, and again with true once the icon lands.
    // Nothing is awaited between finding the place and this call, so no other flight can run in
    // between and choose on the old state.
    slot->SetItem(icon->GetItemType(), icon->GetCommandType(), false);
    Node& flier = icon->GetNode();
    // The icon moves in its parent's coordinates, so the slot's world position is converted into
    // them. This happens once, before the flight starts.
    const Vec2 target = flier.Parent()->ToLocal(slot->GetNode().WorldPosition());
    // The exact comparison needs MoveTowards to stop on the target and never step past it, or the
    // loop would not end.
    while (flier.Position() != target) {
        const float speed = enemy ? kEnemyFlightSpeed : kAllyFlightSpeed;
        flier.SetPosition(MoveTowards(flier.Position(), target, speed * Time::Delta()));
        co_await Seconds(0.02f);
    }
    slot->SetItem(icon->GetItemType(), icon->GetCommandType(), true);
    flier.Destroy();
}

bool TobbleBox::UseItem(eTobbleItemType item, eTobbleCommandType owner) {
    const bool enemy = owner == eTobbleCommandType::Item_Enemy;
    const auto own = enemy ? GetEnemyTeam() : GetAllyTeam();
    if (!own || !own->m_TobbleAnimator) return false;
    own->m_TobbleAnimator->Skill();

    // Sides swap only for hostile items. With Item_Enemy as owner, Ice lands on the ally team,
    // while Potion stays with the enemy team.
    const auto target = !IsHostile(item) ? own : enemy ? GetAllyTeam() : GetEnemyTeam();
    const char* sound = target ? Apply(item, *target) : nullptr;
    if (sound) SkillAudioClip::Play(sound);
    return sound != nullptr;
}

// Checks that both teams exist before it asks for their live counts. IsWorthUsing dereferences
// both teams without a check of its own, so it may only be called after this has returned true.
bool TobbleBox::BothSidesLive() const {
    return GetAllyTeam() && GetEnemyTeam() && GetAllyTeam()->GetLiveCount() > 0 && GetEnemyTeam()->GetLiveCount() > 0;
}

Routine TobbleBox::UseItemAutoProcess_Ally() {
    while (true) {
        // The player's side uses its items by itself only while both auto switches are on; the
        // enemy's routine has no such condition. Each branch awaits something, so the endless loop
        // gives way to the rest of the game on every pass.
        if (SessionData::Instance().m_bFullAuto && m_Battle->m_bAuto && BothSidesLive()) {
            co_await UseItemsOnce(true);
        } else {
            co_await Seconds(kRest);
        }
    }
}

Routine TobbleBox::UseItemAutoProcess_Enemy() {
    while (true) {
        if (BothSidesLive()) {
            co_await UseItemsOnce(false);
        } else {
            co_await Seconds(kRest);
        }
    }
}

bool TobbleBox::IsWorthUsing(eTobbleItemType item, bool ally) const {
    const CharacterTeamManager& own = ally ? *GetAllyTeam() : *GetEnemyTeam();
    const CharacterTeamManager& other = ally ? *GetEnemyTeam() : *GetAllyTeam();
    // A shield matters against the blows of the other side, so this takes the opposite team's
    // count from the preview.
    const int attacksToCome = ally ? m_nEnemyAttackCount : m_nAllyAttackCount;
    switch (item) {
        case Potion: return own.GetNeedHillingCharacterCount() > 0;
        case Fury: return ally ? m_bAllyFury : m_bEnemyFury;
        case Shield: {
            // Only the front character is looked at. If it already has a shield, or the other side
            // has no attack to come, the item is kept.
            const auto front = own.GetFirstCharacter();
            return front && !front->PLAYING_DATA.m_bShield && attacksToCome > 0;
        }
        // Ice and Lightning end up here: they are worth using while the other team still has
        // someone able to attack.
        default: return other.GetEnabledAttackCount() > 0;
    }
}

Routine TobbleBox::UseItemsOnce(bool ally) {
    const auto& slots = ally ? m_ItemSlotList : m_ItemSlotList_Opponent;
    int kept = 0;
    for (const auto& slot : slots) {
        const eTobbleItemType item = slot->ITEM_TYPE;
        // Asked again for every slot, because the waits below let the battle run on and a side may
        // have fallen since the last one.
        if (item == None || !BothSidesLive()) continue;
        if (IsWorthUsing(item, ally)) {
            slot->UseItem();
        } else {
            ++kept;
        }
        if (IsHostile(item)) co_await Seconds(Random::Game().Range(0.3f, 1.0f));
        co_await Seconds(0.1f);
    }
    co_await Seconds(Random::Game().Range(0.1f, 0.3f));

    const auto gauge = ally ? m_Battle->m_TobbleSkillButton_Ally : m_Battle->m_TobbleSkillButton_Enemy;
    if (gauge->IsFull()) {
        co_await Seconds(0.5f);
        // Both conditions are checked after the half second, when the fight may be over or the
        // allies may have begun to move. Moving allies hold back the enemy's skill too.
        if (BothSidesLive() && !IsAllyMoving()) gauge->OnFireSkill();
    }

    // A full bar would lose the next item, so half of the time one goes whether it helps or not.
    if (kept < kSlotCount) co_return;
    // With three slots the draw is from six numbers: a 1 uses the second slot, a 4 leaves the bar
    // as it is.
    const int spare = Random::Game().Range(0, 2 * kSlotCount);
    if (spare < kSlotCount) slots[spare]->UseItem();
}
