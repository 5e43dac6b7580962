// The show that follows a summon.

#include "battle/flow/box/TobbleBoxSlot.h"
#include "data/SessionData.h"
#include "data/rules/SummonRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/summon/SummonBox.h"
#include "screens/heroes/summon/SummonCubeControl.h"
#include "screens/heroes/summon/SummonHeroWindow.h"
#include "screens/heroes/widgets/HeroItem_Simple.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/window/BlockerWindow.h"

namespace {

/// The place of honour: that of the last hero of a batch, and of a single one.
constexpr int kLastCard = SummonRules::kBatch - 1;
// Doors count from 0, so this is the second of the three.
constexpr int kMiddleDoor = 1;
constexpr float kCreakingSpeed = 0.1f;
// Waited after each animated CloseAll, so that no door is opened again at once.
constexpr float kClosingTime = 0.5f;
constexpr float kDealingTime = 0.35f;

// A rarity that cannot be read counts as 1, and others are clamped to the known range: 0 becomes
// 1. The result becomes part of a prefab name, so it has to be a real tier.
std::string TierOf(const CHeroData& hero) {
    return SessionData::GetTierName(std::clamp(Util::ToInt(hero.hr_rare, 1), 1, CHeroData::kTopRarity));
}

}  // namespace

Routine SummonHeroWindow::SummonProcess(int count) {
    SessionData& session = SessionData::Instance();
    // Each way through this routine must reach the matching close at the end. A co_return in
    // between would leave the blocker up.
    MainScene::Instance().m_BlockerWindow->ShowBlockerWindow();
    ClearStage();
    if (m_SummonBox->IsOpend()) {
        m_SummonBox->CloseAll(false);
        co_await Seconds(kClosingTime);
    }

    for (int index = 0; index < count; ++index) {
        const Shared<CHeroData> hero = m_HeroList[index];
        // Indexes 0, 1, 2, 3 use doors 0, 1, 2, 0. In a batch of 10, index 9 would fall on door 0
        // but is sent to the middle one.
        const int door = index == kLastCard ? kMiddleDoor : index % SummonBox::kDoors;
        // Before heroes 3, 6 and 9 the doors close for reuse. This stands ahead of the
        // unknown-code check, so a skipped hero at the start of a round does not leave the doors
        // open.
        if (index > 0 && index % SummonBox::kDoors == 0) {
            co_await Seconds(0.7f);
            m_SummonBox->CloseAll(false);
            co_await Seconds(kClosingTime);
        }
        // A hero that these tables do not know yet gets no door and no card; the others still arrive.
        if (!hero->GetHeroCode()) {
            Log::Warning("A summoned hero has the unknown code {}", hero->hr_code);
            continue;
        }
        // Tests the index and not the card, so a single summon goes without this prelude although
        // it lands on the same card.
        if (index == kLastCard) {
            AudioPlayer::Instance().SummonHero_Preview();
            m_LastHeroEffect->SetActive(true);
            m_ChargeEffect->SetActive(true);
            co_await Seconds(0.3f);
            // The door is opened twice: slowly here for suspense, and again by OpenDoor at the
            // usual speed with the burst.
            m_SummonBox->Open(door, hero, kCreakingSpeed);
            co_await Seconds(1);
            AudioPlayer::Instance().SummonHero();
        }
        OpenDoor(door, hero);
        co_await Seconds(0.2f);

        // Asked before hr_new and the session's new state are cleared, so that neither step can
        // affect the card's mark.
        const bool isNew = session.IsFirstHero(hero->hr_code_i());
        hero->hr_new = 0;
        // A single hero has index 0 and comes through door 0, but takes the last card.
        const int card = count == 1 ? kLastCard : index;
        ShowStandingHero(card, hero, isNew);
        // Not awaited, so the card flies while the loop goes on to the next hero.
        StartRoutine(&SummonHeroWindow::DealCard, card, door);
        // If the last hero was skipped above, this is not reached and the host keeps its place.
        if (card == kLastCard) ShowChampion(*hero);
    }

    session.ClearHeroNewState();
    m_SummonCube->SetActive(true);
    MainScene::Instance().m_BlockerWindow->CloseBlockerWindow();
}

// Brings back the host, which ShowChampion swaps for the champion, so the two do not stand there
// together.
void SummonHeroWindow::ClearStage() {
    HideEffects();
    m_Champion->SetActive(false);
    m_Host->SetActive(true);
    for (const auto& card : m_HeroItemList) card->Hide();
}

void SummonHeroWindow::OpenDoor(int door, const Shared<CHeroData>& hero) {
    m_SummonBox->Open(door, hero, TobbleBoxSlot::kOpenSpeed);
    Util::CreatePrefab("Effect/SummonBurst_" + TierOf(*hero), m_SummonBox->Door(door));
}

void SummonHeroWindow::ShowStandingHero(int card, const Shared<CHeroData>& hero, bool isNew) {
    m_HeroItemList.at(card)->SetHero(hero, [this](HeroItem_Simple& clicked) { OnClickCard(clicked); }, isNew);
}

// A card rests at the origin of its place.
Routine SummonHeroWindow::DealCard(int card, int door) {
    Node& node = m_HeroItemList.at(card)->GetNode();
    node.SetWorldPosition(m_SummonBox->Door(door).WorldPosition());
    // Placing the card in world space and reading back its local position gives the door's place
    // relative to the card's own, where the origin is the goal.
    const Vec2 start = node.Position();
    for (float left = 1; left > 0; left -= Time::Delta() / kDealingTime) {
        // The cube makes a fast start and a soft landing: at half time 0.5 cubed leaves 0.125 of
        // the distance.
        node.SetPosition(start * (left * left * left));
        co_await NextFrame();
    }
    // The loop ends without drawing the final position, so the card is put exactly on its place
    // here.
    node.SetPosition({});
}

void SummonHeroWindow::ShowChampion(CHeroData& hero) {
    const auto row = hero.GetHeroCode();
    m_Host->SetActive(false);
    m_Champion->SetActive(true);
    m_ChampionName->SetText(row->hr_name() + " · " + TierOf(hero));
    m_ChampionAnimator->SetLibrary(
        SessionData::GetCharacterPrefabPath(row->hr_type_e(), hero.hr_code_i(), hero.hr_costume_i()));
    m_ChampionAnimator->PlayLooping("Idle_Down");
}

void SummonHeroWindow::OnClickCard(const HeroItem_Simple& card) {
    HideEffects();
    HideWindow();
    // The callback shows this window again, and with it restarts the countdown that hiding ended.
    ShowHeroDetail(card.GetHeroData()->hr_sid_i(), {}, [this] {
        // One of the new heroes may have been absorbed meanwhile.
        for (const auto& item : m_HeroItemList) {
            const auto& hero = item->GetHeroData();
            // A card that was never filled has no hero. Hide keeps the hero, so a card already
            // hidden may be hidden again, which changes nothing.
            if (hero && !SessionData::Instance().GetHeroData(hero->hr_sid_i())) item->Hide();
        }
        ShowWindow();
    });
}

void SummonHeroWindow::HideEffects() {
    m_LastHeroEffect->SetActive(false);
    m_ChargeEffect->SetActive(false);
    for (const auto& card : m_HeroItemList) card->HideEffect();
}
