/*
 * Draws one building of the village map from its level and decides which mark floats above it.
 * SetStructure stores the level and the touch callback, redraws the picture and the name, sets the
 * level-up marks and then lets the circus and main tower checks put a reward bubble in their
 * place. ShowLevelUpEffect starts a routine that moves the picture up from below, so the picture
 * for the new level has to be drawn before it is called.
 */
#include "screens/economy/village/VillageStructure.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/CircusRules.h"
#include "data/rules/VillageRules.h"
#include "data/services/CrashServices.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/village/Village.h"
#include "shell/AudioPlayer.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(VillageStructure);

namespace {

constexpr Vec2 kTouchCenter{0, 60};
constexpr Vec2 kTouchSize{120, 100};
constexpr Vec2 kTowerTouchCenter{10, 95};
constexpr Vec2 kTowerTouchSize{130, 185};
/// Over a finished building the level-up mark floats so much higher than over a site.
constexpr float kMarkLift = 70;
constexpr float kEffectHeight = 30;
constexpr float kBuriedDepth = 200;
constexpr float kRiseRate = 3;

int64_t SecondsSince(const Text& date) {
    // A date that reads as 0 gives the whole current timestamp, so it counts as very long ago and
    // passes the waiting times checked below.
    return TimeManager::GetCurrentTimestamp() - Util::ToLong(date, 0);
}

}  // namespace

void VillageStructure::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_nStructureID, m_StructureSprite, m_Construct, m_Message, m_LevelUpIcon, m_LevelUpIconShadow,
                m_LevelUpArrowArea, m_NameLabel, m_TouchArea);
    BIND_ACTIONS(layout, OnClickStructure);
}

void VillageStructure::SetStructure(int level, OnTouch onTouch) {
    m_nLevel = level;
    m_hDelegate = std::move(onTouch);
    DrawPicture();
    DrawName();

    const bool canRise = SessionData::Instance().IsAvailableVillageLevelUp(static_cast<int>(m_nStructureID));
    m_LevelUpArrowArea->SetActive(true);
    m_LevelUpArrowArea->SetY(level > 0 ? kMarkLift : 0);
    m_LevelUpIcon->SetActive(canRise);
    // The shadow belongs to a site only: a building that can rise from level 1 or higher shows the
    // icon without it.
    m_LevelUpIconShadow->SetActive(canRise && level < 1);
    // These two come last because ShowRewardBubble hides the level-up icon, which the lines above
    // may just have switched on.
    CheckCircus();
    CheckMainTower();
}

void VillageStructure::DrawPicture() {
    // A negative level is drawn as a site too, which matters because VillageWindow passes -1 as
    // its fallback.
    const bool isBuilt = m_nLevel > 0;
    const bool isTall = isBuilt && m_nStructureID == eVillageCode::MainTower;
    m_TouchArea->SetCenter(isTall ? kTowerTouchCenter : kTouchCenter);
    m_TouchArea->SetSize(isTall ? kTowerTouchSize : kTouchSize);
    m_Construct->SetActive(!isBuilt);
    m_StructureSprite->SetActive(isBuilt);
    // StandingProcess moves this node, so a redraw puts it back at the origin. A rise still
    // running then finds y above -1 and ends.
    m_StructureSprite->GetNode().SetPosition({});
    if (!isBuilt) return;

    const bool hasSilo = m_nStructureID == eVillageCode::CarrotFarm && Village::HasCarrotStorage();
    m_StructureSprite->SetSprite(Village::PictureOf(m_nStructureID, m_nLevel) + (hasSilo ? "_02" : ""));
}

void VillageStructure::DrawName() {
    // Without a building the name stands alone; at level 3 it is followed by " Lv.3".
    const auto building = m_nLevel > 0 ? Village::Building(m_nStructureID) : nullptr;
    const std::string name = Village::NameOf(m_nStructureID);
    m_NameLabel->SetText(building ? fmt::format("{} Lv.{}", name, building->vl_level) : name);
    m_NameLabel->SetColor(building && Util::ToInt(building->vl_extra, -1) >= 1 ? Color::Green : Color::White);
}

void VillageStructure::OnClickStructure() {
    Invoke(m_hDelegate, *this);
}

void VillageStructure::CheckCircus() {
    m_Message->SetActive(false);
    // Cleared before any return, since VillageWindow reads this flag to choose between the circus
    // window and the ordinary popup.
    m_bCircusRewardExist = false;
    if (m_nStructureID != eVillageCode::Circus || !MobileADManager::Instance().IsLoadedRewardAD(true)) return;
    CrashServices::Get().SetLastLog("C1");
    if (m_nLevel < 1) return;
    CrashServices::Get().SetLastLog("C2");
    // A wait of exactly kCooldown is enough here, while the tower's check needs strictly more than
    // its interval.
    if (SecondsSince(SessionData::Instance().GetVillageData()->vl_circus_date) < CircusRules::kCooldown) return;
    CrashServices::Get().SetLastLog("C3");
    ShowRewardBubble();
    m_bCircusRewardExist = true;
}

void VillageStructure::CheckMainTower() {
    // Returning before m_Message is touched keeps the bubble that CheckCircus may have just shown
    // on the circus.
    if (m_nStructureID != eVillageCode::MainTower) return;
    m_Message->SetActive(false);
    if (IsTowerRewardComplete()) ShowRewardBubble();
}

bool VillageStructure::IsTowerRewardComplete() const {
    return m_nStructureID == eVillageCode::MainTower && m_nLevel > 0 &&
           SecondsSince(SessionData::Instance().GetVillageData()->vl_tower_date) > VillageRules::kTowerRewardInterval;
}

void VillageStructure::ShowRewardBubble() {
    m_Message->SetActive(true);
    m_LevelUpIcon->SetActive(false);
}

void VillageStructure::ShowLevelUpEffect() {
    Layouts::Instantiate("Effect/BuildingLevelUpEffect", GetNode())->SetPosition({0, kEffectHeight});
    RestartRoutine(&VillageStructure::StandingProcess);
}

Routine VillageStructure::StandingProcess() {
    Node& picture = m_StructureSprite->GetNode();
    picture.SetY(-kBuriedDepth);
    AudioPlayer::Instance().Construct();
    // Each step covers a share of the remaining way, so y nears 0 ever more slowly; the loop stops
    // above -1 and the last line sets 0. With a delta of 0.02 the share is 0.06, and the first
    // step goes from -200 to -188.
    for (bool hasCheered = false; picture.Position().y <= -1;) {
        picture.SetY(Lerp(picture.Position().y, 0.0f, Time::Delta() * kRiseRate));
        co_await FixedStep();
        const bool isHalfWay = picture.Position().y > -kBuriedDepth / 2;
        // The exchange lets the second sound play once, on the first step that finds the picture
        // above -100.
        if (isHalfWay && !std::exchange(hasCheered, true)) AudioPlayer::Instance().GradeUpHero();
    }
    picture.SetY(0);
}
