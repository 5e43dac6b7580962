/*
 * Shows a hero's figure and lets the player lift it, carry it and tap it. The setters load the
 * sprites and put the figure in its resting state. Dragging sets a flag that Update reads to keep
 * the body under the pointer, and releasing undoes all that the drag changed. A tap opens the
 * hero's details, but only for a figure set by serial.
 */
#include "shell/lobby/SimpleCharacterAnimator.h"

#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "screens/heroes/HeroDetail.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/MainLobby.h"

REGISTER_COMPONENT(SimpleCharacterAnimator);

namespace {

constexpr int kCarriedOrder = 100;
constexpr Vec2 kAboveFinger{0, 25};
/// From the top of the figure to its badge.
constexpr Vec2 kBadgeOffset{34, -14};

}  // namespace

void SimpleCharacterAnimator::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_Body, m_Shadow, m_LED, m_LEDBox);
    BIND_ACTIONS(layout, OnPressCharacter, OnDragCharacter, OnReleaseCharacter, OnClickCharacter);
}

void SimpleCharacterAnimator::SetCharacterSID(int64_t heroSid) {
    const Shared<CHeroData> hero = SessionData::Instance().GetHeroData(heroSid);
    // An unknown serial is stored as 0, so that a tap does nothing; the sprites shown before stay
    // as they are.
    m_nHeroSID = hero ? heroSid : 0;
    if (hero) SetCharacterCode(hero->hr_code_i(), hero->hr_costume_i());
    // Set after SetCharacterCode, which clears the badge's value.
    m_LEDBox->m_nValue = m_nHeroSID;
    m_LEDBox->StartCheck();
}

void SimpleCharacterAnimator::SetCharacterCode(int heroCode, int costume) {
    const Shared<HeroCode> row = SessionData::Instance().GetHeroCode(heroCode);
    if (!row) return;
    m_LEDBox->m_nValue = 0;
    // The sprite library is loaded again only when the hero or costume differs from the one shown.
    if (heroCode != m_nHeroCode || costume != m_nHeroCostume) {
        m_nHeroCode = heroCode;
        m_nHeroCostume = costume;
        m_Animator->SetLibrary(SessionData::GetCharacterPrefabPath(row->hr_type_e(), heroCode, costume));
    }
    // Ends a drag in progress, so that the new figure starts at rest at its origin.
    OnReleaseCharacter();
    // Or the whole team would breathe and blink as one.
    m_Animator->PlayFrom("Idle_Down", Random::Cosmetic().Value());
    // Measured once the idle animation is playing, so the badge sits by the top of this hero's own
    // frame.
    m_LED->SetPosition(Vec2(0, m_Animator->FrameBounds().max.y) + kBadgeOffset);
}

void SimpleCharacterAnimator::Update() {
    if (m_bDrag) m_Body->SetWorldPosition(Input::PointerPosition() + kAboveFinger);
}

void SimpleCharacterAnimator::OnPressCharacter() {
    m_Animator->Play("Move_Side");
}

void SimpleCharacterAnimator::OnDragCharacter() {
    m_bDrag = true;
    m_Body->SetSortOrder(kCarriedOrder);
    m_Shadow->SetActive(false);
}

void SimpleCharacterAnimator::OnReleaseCharacter() {
    m_bDrag = false;
    m_Animator->Play("Idle_Down");
    // The drag moved only the body, so clearing its local position returns the figure to where it
    // stood.
    m_Body->SetPosition({});
    m_Body->SetSortOrder(std::nullopt);
    m_Shadow->SetActive(true);
}

void SimpleCharacterAnimator::OnClickCharacter() {
    if (m_nHeroSID <= 0) return;
    MainScene::Instance().SCENE_LOBBY->HideWindow();
    const auto deck = SessionData::Instance().GetHeroDeckList(eGameType::Dungeon, eHeroSort::POSITION, false, true);
    ShowHeroDetail(m_nHeroSID, deck, MainLobby::Return);
}
