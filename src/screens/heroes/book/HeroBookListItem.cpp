/*
 * Draws one book entry as a cell and reports taps on it. SetHero stores the entry and the
 * callback, then sets picture, marks and texts from the entry, the session and the mode. In Book
 * mode the cell can show a gift icon for an uncollected reward; in the select modes it shows stone
 * progress and the request count instead. Captions and the developers' animation read the stored
 * entry, so it has to be set first.
 */
#include "screens/heroes/book/HeroBookListItem.h"

#include "data/rules/HeroBookRules.h"
#include "data/rules/HeroRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/book/HeroBookEntries.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(HeroBookListItem);

namespace {

// Leaders, told by their code, get a yellow class tag; other heroes name the leader that hr_leader
// points to. If that lookup finds no hero, the result is empty and the label stays blank.
std::string TeamOf(const HeroCode& entry) {
    if (entry.hr_code_i() >= HeroRules::kFirstLeaderCode) return "[ffff00](" + GetString("HERO_CLASS_LEADER") + ")[-]";
    const auto leader = SessionData::Instance().GetHeroCode(Util::ToInt(entry.hr_leader, 0));
    return leader ? "(" + GetString("LABEL_ARENA_NAME_LEADER", leader->hr_name()) + ")" : "";
}

const char* GroundOf(const HeroCode& entry) {
    // Tested before the type, so an uncollected leader gets the same ground as an uncollected
    // monster.
    if (!entry.m_bOpen) return "ItemButton_03";
    return entry.IsLeader() ? "Slot_Gold" : "Slot_Teal";
}

}  // namespace

void HeroBookListItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Ground, m_CharacterSprite, m_Range, m_NameLabel, m_TeamLabel, m_GiftIcon, m_URGradeMark,
                m_ProgressLabel, ANIMATOR);
    BIND_ACTIONS(layout, OnSelectItem);
}

void HeroBookListItem::SetHero(const Shared<HeroCode>& entry, OnSelect onSelect, eHeroBookMode mode) {
    m_hHeroCode = entry;
    m_hSelectDelegate = std::move(onSelect);
    m_Ground->SetSprite(GroundOf(*entry));
    HeroBookEntries::ShowPicture(*m_CharacterSprite, *entry);
    m_URGradeMark->SetActive(entry->m_nCostume >= HeroBookRules::kLastCostume);
    SetNatureIcon(entry);
    m_NameLabel->SetText(Caption(mode));
    m_TeamLabel->SetText(TeamOf(*entry));

    const bool isBook = mode == eHeroBookMode::Book;
    // Looked up by hero code alone, so the costumes of one hero share a count. With 12 stones and
    // an hr_exchange of 30 the label reads "12/30".
    const int stones = SessionData::Instance().GetHeroStoneCount(entry->hr_code_i());
    m_GiftIcon->SetActive(isBook && HeroBookEntries::HasReward(*entry));
    m_ProgressLabel->SetActive(!isBook);
    m_ProgressLabel->SetText(ToText(stones) + "/" + entry->hr_exchange.Str());
    if (MainScene::Instance().ANI_TEST_MODE) ShowTestAnimation();
}

void HeroBookListItem::SetNatureIcon(const Shared<HeroCode>& entry) {
    m_Range->SetSprite(SessionData::GetHeroClassIcon(entry));
}

std::string HeroBookListItem::Caption(eHeroBookMode mode) const {
    const std::string name = m_hHeroCode->hr_name();
    if (mode != eHeroBookMode::Book) return name + " x" + ToText(SessionData::GetRequestCount(m_hHeroCode));
    const int costume = m_hHeroCode->m_nCostume;
    // Costume 2 takes its wording from the key HERO_COSTUME_2 with the name filled in; costume 0
    // is the plain name.
    return costume > 0 ? GetString("HERO_COSTUME_" + ToText(costume), name) : name;
}

// For developers, who can then watch every figure walk in one place.
void HeroBookListItem::ShowTestAnimation() {
    const int code = m_hHeroCode->hr_code_i();
    const std::string path =
        SessionData::GetCharacterPrefabPath(m_hHeroCode->hr_type_e(), code, m_hHeroCode->m_nCostume);
    Log::Info("{} : {}", code, path);
    // The still picture gives way to the animator, so that the two aren't drawn over each other.
    m_CharacterSprite->SetActive(false);
    ANIMATOR->SetActive(true);
    ANIMATOR->SetLibrary(path);
    ANIMATOR->PlayLooping("Move_Side");
}
