/*
 * Handles what the player buys, and the dragon: levels and grades are paid through UseCoin and
 * shown on a fading banner, while the dragon waits for a full gauge and then clears the field.
 * UseCoin redraws the labels and saves, so its place among the changes decides what is shown and
 * stored. The hero's attack sound comes from m_hHeroCode, which has to match m_nHero by then.
 */
#include "battle/units/actor/VoiceClips.h"
#include "battle/units/dragon/DragonSkill.h"
#include "battle/units/effects/WeaponArt.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "minigames/idle/AdAppMain.h"
#include "minigames/idle/AdApp_CharacterAnimator.h"
#include "minigames/idle/AdApp_MonsterAnimator.h"
#include "minigames/idle/IdleRules.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"

namespace {

constexpr const char* m_DragonVoice = "Sounds/Effect/DragonSkill_Voice";
constexpr const char* m_DragonFire = "Sounds/Effect/DragonSkill_Fire";
constexpr float kBannerFadeStep = 0.03f;
constexpr int kBannerFadeSteps = 33;

}  // namespace

int AdAppMain::GetDamage() const {
    return IdleRules::Damage(m_nLevel, m_nGrade, m_nHeroIdx);
}

std::string AdAppMain::GetCharacterWeapon() const {
    return WeaponArt::Of(m_hHeroCode->hr_weapon_e()).name;
}

int64_t AdAppMain::GetLevelUpPrice() const {
    return IdleRules::LevelUpPrice(m_nLevel);
}

int64_t AdAppMain::GetGradeUpPrice() const {
    return IdleRules::GradeUpPrice(m_nGradeIdx);
}

// Refuses without changing anything if the price is higher than the coins; exactly enough is
// accepted. With checkOnly it stops there, for a purchase that may still come to nothing.
bool AdAppMain::UseCoin(int64_t price, bool checkOnly) {
    if (m_nCoin < price) return false;
    if (checkOnly) return true;
    m_nCoin -= price;
    UpdateLabel();
    SaveData();
    return true;
}

void AdAppMain::OnLevelUp() {
    if (UseCoin(GetLevelUpPrice(), false)) {
        ++m_nLevel;
        // UseCoin drew and saved the old level, so both are done again for the new one.
        UpdateLabel();
        ShowLevelUpEffect(false);
    }
    SaveData();
}

void AdAppMain::OnGradeUp() {
    const int64_t price = GetGradeUpPrice();
    if (!UseCoin(price, true)) return SaveData();

    // A hero first climbs to hr_costume_max, then the next in m_HeroList takes over at grade 1:
    // 2000 at its top grade becomes 3000. After the last hero's top grade nothing changes and
    // nothing is paid.
    if (m_nGrade < Util::ToInt(m_hHeroCode->hr_costume_max, -1)) {
        ++m_nGrade;
    } else if (HasIndex(m_HeroList, m_nHeroIdx + 1)) {
        m_nHero = m_HeroList[++m_nHeroIdx];
        m_nGrade = 1;
    } else {
        return;
    }
    ++m_nGradeIdx;
    // Paid last, so that the save holds the new hero and grade, and UpdateLabel has fetched the
    // new row before RefreshCharacter asks for its sound.
    UseCoin(price, false);
    RefreshCharacter();
    ShowLevelUpEffect(true);
}

void AdAppMain::RefreshCharacter() {
    m_PreviewCharacter->SetLibrary(m_Character->RefreshCharacter());
    m_PreviewCharacter->Play("Idle_Down");
    InitSound();
}

void AdAppMain::InitSound() {
    m_AttackSoundClip = VoiceClips::Of(*m_hHeroCode).attack;
}

void AdAppMain::ShowLevelUpEffect(bool gradeUp) {
    m_LevelUpEffectBack->SetActive(true);
    m_LevelUpPanel->SetAlpha(1);
    m_LevelUpLabel->SetText(gradeUp ? fmt::format("{} : {}", GetString("LABEL_EVOLUTION_TITLE1"), m_nGrade)
                                    : GetString("MSG_LEVELUP", m_nLevel));
    AudioPlayer::Instance().LevelUpAccount();

    m_LevelUpEffect->SetActive(true);
    m_LevelUpEffect->PlayOnce("LevelUp");
    m_LevelUpEffect->SetOnComplete([this](const std::string&) {
        m_LevelUpEffect->SetActive(false);
        StartRoutine(&AdAppMain::DelayedHideLevelUpBack);
    });
}

Routine AdAppMain::DelayedHideLevelUpBack() {
    co_await Seconds(1.5f);
    // Fades from wherever the banner stands, so that a new level-up shown meanwhile starts again from full.
    m_LevelUpPanel->SetAlpha(1);
    for (int step = 0; step < kBannerFadeSteps; ++step) {
        m_LevelUpPanel->SetAlpha(m_LevelUpPanel->Alpha() - kBannerFadeStep);
        co_await NextFrame();
    }
    // 33 steps of 0.03 take away 0.99, and this clears the rest.
    m_LevelUpPanel->SetAlpha(0);
    m_LevelUpEffectBack->SetActive(false);
}

float AdAppMain::DragonGauge() const {
    return static_cast<float>(m_nDragonPoint) / IdleRules::kFullGauge;
}

void AdAppMain::UpdateDragonButton() {
    m_SkillLabel->SetText(fmt::format("{}%", ToInt32(Clamp01(DragonGauge()) * 100)));
    m_ButtonEffect->SetActive(DragonGauge() >= 1);
}

void AdAppMain::OnDragon() {
    if (DragonGauge() < 1) return;

    const auto dragon = Layouts::Instantiate<DragonSkill>("Character/Dragon", *m_Team);
    dragon->GetNode().SetPosition({-20, -10});
    dragon->GetNode().SetScale({-1.1f, 1.1f});
    // Emptied at once, so a second press does nothing while the dragon is at work.
    m_nDragonPoint = 0;
    AudioPlayer::Instance().PlayEffect(m_DragonVoice);
    dragon->ShowDragonSkill([this] { OnDragonStrike(); }, false, false);
}

void AdAppMain::OnDragonStrike() {
    AudioPlayer::Instance().PlayEffect(m_DragonFire);
    // Only monsters in play are struck: a waiting one would be reported and paid as a kill.
    for (const Ref<AdApp_MonsterAnimator>& monster : m_MonsterList) {
        if (monster->m_bInit) monster->Destory(true, false);
    }
    // The kills above can add points through CountKill, so the gauge is emptied again.
    m_nDragonPoint = 0;
    UpdateDragonButton();
}
