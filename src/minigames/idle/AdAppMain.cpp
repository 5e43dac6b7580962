/*
 * Runs the idle game's stages: it waits for the intro, loads the tables and the save, sends
 * monsters in until enough are killed, and moves on to the next stage. Monsters report their end
 * through OnMonsterKill, which feeds the kill count, the dragon's gauge and the coins.
 * MosterProcess and ShowDelay take turns: the first spawns monsters and notices a finished stage,
 * the second swaps the stage and starts the first again. UpdateLabel must run before the hero's
 * row is used, since it also looks up m_hHeroCode.
 */
#include "minigames/idle/AdAppMain.h"

#include "battle/flow/items/IngameItemSlotIcon.h"
#include "battle/units/actor/VoiceClips.h"
#include "data/Settings.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "minigames/idle/AdApp_CharacterAnimator.h"
#include "minigames/idle/AdApp_IngameItemSlot.h"
#include "minigames/idle/AdApp_IntroWindow.h"
#include "minigames/idle/AdApp_MonsterAnimator.h"
#include "minigames/idle/IdleRules.h"
#include "shell/AudioPlayer.h"
#include "shell/DeveloperMode.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/MiniProgressBar.h"
#include "shell/widgets/MovingSprite.h"

REGISTER_COMPONENT(AdAppMain);

namespace {

constexpr int kBackdrops = 8;
constexpr float kSpawnInterval = 0.7f;
constexpr int kKillsLostToBoss = 5;
constexpr int kDeveloperKillCount = 99;

Ref<AdAppMain> instance;

const bool kRegistered = Scene::Register("idle", [](Node& root) { Layouts::Instantiate("IdleScene", root); });

// Red while the coins fall short; a price equal to the coins stays plain, as UseCoin accepts it.
std::string PriceText(int64_t price, int64_t coins) {
    const std::string text = Util::ToUnit(price, -1);
    return coins < price ? "[FF0000]" + text + "[-]" : text;
}

}  // namespace

AdAppMain::AdAppMain() {
    instance = this;
}

AdAppMain& AdAppMain::Instance() {
    return *instance;
}

void AdAppMain::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_MonsterList, m_Character, m_GuardChar, m_StageLabel, m_ProgressLabel, m_ProgressBar,
                m_CharacterName, m_CoinLabel, m_CoinArea, m_LevelUpPrice, m_GradeUpPrice, m_SkillButton, m_SkillLabel,
                m_ButtonEffect, m_SplashObject, m_StageBack, m_Team, m_PreviewCharacter, m_LevelUpEffect,
                m_LevelUpEffectBack, m_LevelUpLabel, m_LevelUpPanel, m_ItemSlotList);
    BIND_ACTIONS(layout, OnLevelUp, OnGradeUp, OnDragon, OnBanner);
}

void AdAppMain::Start() {
    const auto intro =
        Layouts::Instantiate<AdApp_IntroWindow>("UI/IntroStory_AdApp", *MainScene::Instance().STORY_VIEW);
    intro->Init([this, intro] {
        // The exchange lets only the first call through, so the monster list and the routine are
        // set up once.
        if (std::exchange(m_bStart, true)) return;
        AudioPlayer::Instance().DungeonMusic(1);
        StartJob();
        intro->GetNode().Destroy();
    });
}

void AdAppMain::Update() {
    if (!m_bStart) return;
    if (Input::WasKeyReleased(Key::S) && IsDeveloperMode()) {
        m_nKillCount = kDeveloperKillCount;
    }
    m_SkillButton->SetFillAmount(Lerp(m_SkillButton->FillAmount(), DragonGauge(), Time::Delta() * 4));
}

void AdAppMain::StartJob() {
    // The tables come before LoadData, which reads the hero's row for the highest grade, and
    // before the loop, which looks through the rows for monsters.
    SessionData& session = SessionData::Instance();
    session.LoadLocalSetting();
    session.LoadStringTable();
    session.LoadAllTextAssets();
    // Nobody signs in here, and the dragon takes its look from the creature's main skill.
    session.PLAYER_INFO->pl_tobble_mainskill = "0";
    LoadData();
    for (const auto& [code, row] : session.GetHeroCodeList()) {
        if (row->hr_type_e() == eCharacterType::Monster) m_hHeroCodeList.push_back(code);
    }

    InitGame();
    UpdateDragonButton();
    StartRoutine(&AdAppMain::MosterProcess);
}

void AdAppMain::InitGame() {
    // Comes first because it sets m_hHeroCode, which RefreshCharacter needs for the attack sound.
    UpdateLabel();
    RefreshCharacter();
    // Backdrops run from 1 to 8: stage 7 shows Stage8, and stage 8 starts again at Stage1.
    m_StageBack->SetSprite(fmt::format("Texture/Stage/Stage{}", m_nStage % kBackdrops + 1));

    // The kinds repeat in the same way: with 3 in the list, stage 4 gives index 1. The max keeps
    // the remainder from dividing by zero; an empty list then throws from at().
    const int kind = m_hHeroCodeList.at(m_nStage % std::max(Count(m_hHeroCodeList), 1));
    for (const Ref<AdApp_MonsterAnimator>& monster : m_MonsterList) {
        monster->LoadCharacter(kind);
        monster->Init(false);
    }
    InitMonsterSound(kind);
}

void AdAppMain::InitMonsterSound(int code) {
    const VoiceClips voice = VoiceClips::Of(*SessionData::Instance().GetHeroCode(code));
    m_DamageSoundClip_M = voice.hit;
    m_DieSoundClip_M = voice.die;
}

int AdAppMain::GetMaxKillCount() const {
    return IdleRules::KillQuota(m_nStage);
}

// Every 0.7 seconds this sends in at most one waiting monster. Once the quota is reached it sends
// no more, and a later pass that finds the field empty ends the stage, so the last monsters can
// still walk or be killed.
Routine AdAppMain::MosterProcess() {
    const auto isInPlay = [](const Ref<AdApp_MonsterAnimator>& monster) { return monster->m_bInit; };
    for (bool quotaWasReached = false;;) {
        if (quotaWasReached && std::ranges::none_of(m_MonsterList, isInPlay)) {
            m_nKillCount = 0;
            ResetStage();
            m_Character->Clear();
        }

        quotaWasReached = IsCompleteKill();
        const auto waiting = std::ranges::find_if_not(m_MonsterList, isInPlay);
        if (!quotaWasReached && waiting != m_MonsterList.end()) (*waiting)->Init(true);
        co_await Seconds(kSpawnInterval);
    }
}

void AdAppMain::ResetStage() {
    StartRoutine(&AdAppMain::ShowDelay);
    // m_nStage still has its old value here, so this stores the finished stage with a count of
    // zero; the AddCoin in ShowDelay stores the new stage.
    SaveData();
}

Routine AdAppMain::ShowDelay() {
    m_SplashObject->SetActive(true);
    co_await EndOfFrame();

    // MosterProcess goes on with its pass after ResetStage and may have sent in a monster of the
    // old stage; without a report it leaves uncounted and unpaid.
    for (const Ref<AdApp_MonsterAnimator>& monster : m_MonsterList) monster->Destory(false, false);
    StopRoutine(&AdAppMain::MosterProcess);
    // Raised before InitGame and AddCoin, as the quota, the backdrop, the monsters and the pay all
    // depend on it.
    ++m_nStage;
    InitGame();
    AddCoin(false, IdleRules::kStagePay);
    co_await Seconds(2);

    m_SplashObject->SetActive(false);
    StartRoutine(&AdAppMain::MosterProcess);
}

void AdAppMain::OnMonsterKill(AdApp_MonsterAnimator& monster, bool reachedGuard) {
    AudioPlayer::Instance().PlayEffect(m_DieSoundClip_M);
    MovingSprite::FlyMany(monster.GetNode(), *m_CoinArea, "Icon_Gold");
    if (reachedGuard) {
        m_Character->ShowShieldEffect();
        m_GuardChar->Play("Attack_Side");
        m_GuardChar->SetOnComplete([this](const std::string&) { m_GuardChar->Play("Idle_Side"); });
    }

    // Counted before paying, because AddCoin redraws the count and saves it.
    CountKill(monster.IsBoss(), reachedGuard);
    AddCoin(reachedGuard, monster.IsBoss() ? IdleRules::kBossFactor : 1);
}

// A kill adds one, boss or not, but a monster that reaches the guard takes away one, and a boss
// five: 6 becomes 1, and 3 becomes 0. Either way the dragon gains a point. Once the quota is
// reached the count is held there, so late arrivals at the guard can't undo the stage.
void AdAppMain::CountKill(bool boss, bool reachedGuard) {
    if (IsCompleteKill()) {
        m_nKillCount = GetMaxKillCount();
        return;
    }
    const int lost = boss ? kKillsLostToBoss : 1;
    m_nKillCount = reachedGuard ? std::max(m_nKillCount - lost, 0) : m_nKillCount + 1;
    ++m_nDragonPoint;
    UpdateDragonButton();
}

void AdAppMain::AddCoin(bool reachedGuard, float share) {
    m_nCoin += IdleRules::Coins(m_nStage, reachedGuard, share);
    UpdateLabel();
    SaveData();
}

void AdAppMain::UpdateLabel() {
    m_StageLabel->SetText(GetString("LABEL_IDLE_STAGE", m_nStage));
    const std::string kills = fmt::format("({}/{})", m_nKillCount, GetMaxKillCount());
    m_ProgressLabel->SetText(IsCompleteKill() ? "[00FF00]" + kills + "[-]" : " " + kills);
    m_ProgressBar->SetPercent(100.0f * static_cast<float>(m_nKillCount) / static_cast<float>(GetMaxKillCount()), true);

    m_hHeroCode = SessionData::Instance().GetHeroCode(m_nHero);
    m_CharacterName->SetText(
        fmt::format("Lv.{} {}({}/{})", m_nLevel, m_hHeroCode->hr_name(), m_nGrade, m_hHeroCode->hr_costume_max));
    m_LevelUpPrice->SetText(PriceText(GetLevelUpPrice(), m_nCoin));
    m_GradeUpPrice->SetText(PriceText(GetGradeUpPrice(), m_nCoin));
    m_CoinLabel->SetText(Util::ToUnit(m_nCoin, -1) + " / " + Util::ToNumber(m_nCoin));
}

void AdAppMain::OnBanner() {
    if (Input::TouchCount() > 1) return;
    Device::OpenUrl(Settings::Instance().WebPage("/tobble_promotion.dev?lang=") +
                    NameOf(SessionData::Instance().GetLanguageType()));
}

void AdAppMain::AddItem(const Node& from, eTobbleItemType item) {
    const auto icon = Layouts::Instantiate<IngameItemSlotIcon>("UI/IngameItemSlotIcon", GetNode());
    icon->GetNode().SetScale(0.9f);
    icon->GetNode().SetWorldPosition(from.WorldPosition());
    icon->SetItem(item, eTobbleCommandType::Item_Ally);
    icon->SetAutoDestruct(true);
    StartRoutine(&AdAppMain::ItemMoveProcess, icon);
}

Routine AdAppMain::ItemMoveProcess(Ref<IngameItemSlotIcon> icon) {
    const auto free =
        std::ranges::find(m_ItemSlotList, eTobbleItemType::None, [](auto& slot) { return slot->ITEM_TYPE(); });
    if (free == m_ItemSlotList.end()) {
        co_await Seconds(0.2f);
        icon->Vanish();
        co_return;
    }

    // A copy, as the list may change while the item flies.
    const Ref<AdApp_IngameItemSlot> slot = *free;  // NOLINT(performance-unnecessary-copy-initialization)
    // Reserves the slot at once by setting its type without drawing it, so that another item
    // launched meanwhile takes a different slot.
    slot->SetItem(icon->GetItemType(), icon->GetCommandType(), false);
    Node& flier = icon->GetNode();
    const Vec2 goal = slot->GetNode().WorldPosition();
    while (Distance(flier.WorldPosition(), goal) >= 0.02f * kWorldUnit) {
        flier.SetWorldPosition(MoveTowards(flier.WorldPosition(), goal, 3 * kWorldUnit * Time::Delta()));
        co_await Seconds(0.02f);
    }
    slot->SetItem(icon->GetItemType(), icon->GetCommandType(), true);
    flier.Destroy();
}
