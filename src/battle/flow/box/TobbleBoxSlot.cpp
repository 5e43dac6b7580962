/*
 * Runs one door of the box: two sliding panels and the card behind them. Open and Close set the
 * state that Update then moves the panels towards, frame by frame, so callers do not wait for the
 * movement. SetStatus stores the command and picks the matching Show method. Those build on
 * ShowCard, which resets the optional parts of the card, so captions, tier and tooltip details
 * have to be added after it. The stored command is also what GetStatus and UpgradeSlotItem work
 * from.
 */
#include "battle/flow/box/TobbleBoxSlot.h"

#include "battle/flow/BattleTutorial.h"
#include "battle/flow/items/IngameItemSlotIcon.h"
#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(TobbleBoxSlot);

using enum eTobbleCommandType;

namespace {

constexpr float kCloseSpeed = 8;
/// Up to this tutorial step each door says whose it is.
constexpr int kFirstUntaggedStep = 4;

}  // namespace

void TobbleBoxSlot::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_DoorTop, m_DoorBottom, m_Transform_DoorTop_Open, m_Transform_DoorTop_Close,
                m_Transform_DoorBottom_Open, m_Transform_DoorBottom_Close);
    BIND_FIELDS(layout, m_Background, m_ActionIcon, m_HeroItem, m_TierLabel, m_DescArea, m_DescLabel, m_TooltipLauncher,
                m_TutorialTag, m_TutorialTagLabel_Ally, m_TutorialTagLabel_Enemy);
}

void TobbleBoxSlot::Open(float speed) {
    m_fOpenSpeed = speed;
    m_eOpenStatus = eTobbleBoxDoorStatus::Opening;
    AudioPlayer::Instance().OpenSlot();
}

// Closing leaves the command in place, so GetStatus goes on reporting it until another one is set.
void TobbleBoxSlot::Close(bool bImmadiate) {
    m_TutorialTag->SetActive(false);
    m_TooltipLauncher->SetEmpty();
    if (bImmadiate) {
        // A factor of 1 puts the panels straight into the closed position, without a sound.
        MoveDoors(false, 1);
    } else if (m_eOpenStatus != eTobbleBoxDoorStatus::Closing) {
        AudioPlayer::Instance().CloseSlot();
    }
    m_eOpenStatus = eTobbleBoxDoorStatus::Closing;
}

// A door counts as open from the moment Open is called, before its panels have moved.
bool TobbleBoxSlot::IsOpen() const {
    return m_eOpenStatus == eTobbleBoxDoorStatus::Open || m_eOpenStatus == eTobbleBoxDoorStatus::Opening;
}

void TobbleBoxSlot::Update() {
    // Each frame covers a share of the distance that is left, so the panels slow down as they
    // arrive. Closing at speed 8 with a frame of 0.02 seconds moves them 16% of the remaining way.
    MoveDoors(IsOpen(), Time::Delta() * (IsOpen() ? m_fOpenSpeed : kCloseSpeed));
}

void TobbleBoxSlot::MoveDoors(bool open, float factor) {
    const Node& top = open ? *m_Transform_DoorTop_Open : *m_Transform_DoorTop_Close;
    const Node& bottom = open ? *m_Transform_DoorBottom_Open : *m_Transform_DoorBottom_Close;
    m_DoorTop->SetPosition(Lerp(m_DoorTop->Position(), top.Position(), factor));
    m_DoorBottom->SetPosition(Lerp(m_DoorBottom->Position(), bottom.Position(), factor));
}

eTobbleCommandType TobbleBoxSlot::GetStatus() const {
    return m_hTobbleCommand ? m_hTobbleCommand->COMMAND_TYPE : None;
}

// The command must not be null. The level changes only how attacks look; the other kinds ignore
// it.
void TobbleBoxSlot::SetStatus(const Shared<TobbleCommand>& command, int level) {
    m_hTobbleCommand = command;
    switch (command->COMMAND_TYPE) {
        case Attack_Ally:
        // Taming has no look of its own and appears as an ally attack.
        case Taming: ShowAttack("Ally", "ALLY", level); break;
        case Attack_Enemy: ShowAttack("Enemy", "ENEMY", level); break;
        case Item_Ally: ShowItem("Item_Back_Ally", command->ITEM_TYPE); break;
        case Item_Enemy: ShowItem("Item_Back_Enemy", command->ITEM_TYPE); break;
        case Reward: ShowReward(*command); break;
        case Star_Enable:
        case Star_Disable: ShowCard("Item_Back_Ally", "Icon_Star", ""); break;
        case None: ShowCard("Reward_Back", "", ""); break;
    }
    // Has to follow the switch, because ShowCard puts the icon back to the normal material.
    if (command->COMMAND_TYPE == Star_Disable) m_ActionIcon->SetMaterial(Material::Grey);
    ShowTutorialTag();
}

// The common base of every card. It hides or empties what the previous card may have used, so
// nothing of an old reward shows through on the next one.
void TobbleBoxSlot::ShowCard(const std::string& background, const std::string& icon, const std::string& tooltip) {
    m_Background->SetSprite(background);
    m_ActionIcon->SetSprite(icon);
    m_ActionIcon->SetMaterial(Material::Normal);
    m_HeroItem->SetActive(false);
    m_TierLabel->SetActive(false);
    m_DescArea->SetActive(false);
    m_TooltipLauncher->SetEmpty();
    m_TooltipLauncher->m_nCount.reset();
    m_TooltipLauncher->m_strText = tooltip;
}

void TobbleBoxSlot::ShowCaption(const std::string& text) {
    m_DescArea->SetActive(true);
    m_DescLabel->SetText(text);
}

void TobbleBoxSlot::ShowAttack(const std::string& side, const std::string& sideId, int level) {
    // For the ally side at level 2 the suffix is "Ally_Lv2", which completes both sprite names.
    // The caption mentions the level only from 2 upwards.
    const std::string suffix = fmt::format("{}_Lv{}", side, level);
    ShowCard("Action_Back_" + suffix, "Attack_Icon_" + suffix, GetString("TOOLTIP_INGAME_ATTACK_" + sideId));
    const std::string caption = GetString("LABEL_COMMAND_ATTACK_" + sideId);
    ShowCaption(level > 1 ? GetString("LABEL_COMMAND_LEVEL", caption, level) : caption);
}

void TobbleBoxSlot::ShowItem(const std::string& background, eTobbleItemType item) {
    ShowCard(background, IngameItemSlotIcon::SpriteOf(item), SessionData::Instance().GetIngameItemDesc(item));
    ShowCaption(GetString("LABEL_COMMAND_ITEM_" + ToText(item)));
}

void TobbleBoxSlot::ShowReward(const TobbleCommand& reward) {
    // VALUE means something different for each kind of reward: the serial of a record for
    // equipment, the grade for an arena chest, and an item code for the rest.
    if (reward.REWARD_TYPE == eItemCategory::WEAPON) return ShowEquipment(reward.VALUE);
    if (reward.REWARD_TYPE == eItemCategory::ARENA_REWARDBOX) {
        return ShowCard("Reward_Back", "Items_1095" + ToText(reward.VALUE), "");
    }

    SessionData& session = SessionData::Instance();
    const int code = ToInt32(reward.VALUE);
    const std::string caption = fmt::format("{} +{}", session.GetItemName(code), reward.COUNT);
    ShowCard("Reward_Back", session.GetItemIcon(code, 0, 1), caption);
    ShowCaption(caption);
    // Other rewards keep just the text that ShowCard gave the tooltip.
    if (reward.REWARD_TYPE != eItemCategory::CONSUMABLE) return;
    // Like the result window's, the door names what it gives rather than what the player holds.
    m_TooltipLauncher->m_ItemCategory = eItemCategory::CONSUMABLE;
    m_TooltipLauncher->m_nSID = code;
    m_TooltipLauncher->m_nCount = reward.COUNT;
}

void TobbleBoxSlot::ShowEquipment(int64_t serial) {
    SessionData& session = SessionData::Instance();
    const auto item = session.GetItemData(serial);
    // The serial must belong to an item the session knows; otherwise the door shows a bare card.
    if (!item) return ShowCard("Reward_Back", "", "");

    ShowCard("Reward_Back", session.GetItemIcon(Util::ToInt(item->im_code, 0), Util::ToInt(item->im_costume, 0), 1),
             "");
    ShowCaption(session.GetItemName(item, true));
    m_TierLabel->SetActive(true);
    m_TierLabel->SetText(
        SessionData::GetTierName(Util::ToInt(item->im_rare, 0), Util::ToInt(item->im_hidden_poten, 0), true));
    m_TooltipLauncher->m_ItemCategory = eItemCategory::WEAPON;
    m_TooltipLauncher->m_nSID = serial;
}

// Reads the type from the stored command, so SetStatus calls it after storing that. Rewards, stars
// and Taming belong to neither side here and get no tag.
void TobbleBoxSlot::ShowTutorialTag() {
    const bool ally = GetStatus() == Attack_Ally || GetStatus() == Item_Ally;
    const bool enemy = GetStatus() == Attack_Enemy || GetStatus() == Item_Enemy;
    m_TutorialTag->SetActive((ally || enemy) && BattleTutorial::IsUnderStory(kFirstUntaggedStep));
    m_TutorialTagLabel_Ally->SetActive(ally);
    m_TutorialTagLabel_Enemy->SetActive(enemy);
}

// Plays the effect and draws the same command again at the new level. The door must hold a
// command, as SetStatus dereferences it. Only an enemy attack gets the enemy effect; all else,
// arena chests included, gets the plain one.
void TobbleBoxSlot::UpgradeSlotItem(int level) {
    if (!IsOpen()) return;
    const bool enemy = GetStatus() == Attack_Enemy;
    Util::CreatePrefab(enemy ? "Effect/Particle/UpgradeBoxSlot_Enemy" : "Effect/Particle/UpgradeBoxSlot", GetNode());
    SetStatus(m_hTobbleCommand, level);
}

void TobbleBoxSlot::SetHeroData(const Shared<CHeroData>& hero) {
    ShowCard("Reward_Back", "", "");
    // Comes after ShowCard, which hides the hero item. The stored command is left alone, so
    // GetStatus does not reflect a hero shown this way.
    m_HeroItem->SetActive(true);
    m_HeroItem->SetHero(hero);
}

void TobbleBoxSlot::SetCustomData(const std::string& icon, const std::string& text) {
    ShowCard("Reward_Back", icon, "");
    ShowCaption(text);
}
