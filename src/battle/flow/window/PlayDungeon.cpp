// Opening and closing a battle, and what its header shows.

#include "battle/flow/window/PlayDungeon.h"

#include "battle/flow/Trace.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/EndPoint.h"
#include "battle/flow/window/StageBackdrop.h"
#include "battle/units/damage/DamageProcessor.h"
#include "battle/units/dragon/DragonSkill.h"
#include "battle/units/skills/SkillTooltip.h"
#include "data/SessionData.h"
#include "data/rules/BattleRules.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/progress/stage/StageColor.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/DotProgress.h"
#include "shell/widgets/TooltipLauncher.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(PlayDungeon);

namespace {

constexpr float kSplashTime = 0.5f;
constexpr Color kDoubleDamageColor = Color::FromRgb(0x74E843);
constexpr Color kHeavyDamageColor = Color::FromRgb(0xFF6A5A);
/// From where the layout puts the statues in every other arena.
constexpr Vec2 kMainLeagueLeftStatue{15, 30};
// The right statue moves inwards by 22 and the left one by 15; both go up by 30.
constexpr Vec2 kMainLeagueRightStatue{-22, 30};

/// Moves a laid-out node by `shift` instead of the shift it was given last, keeping the layout's own place.
void ShiftFromLayout(Node& node, Vec2 shift, Vec2& applied) {
    node.SetPosition(node.Position() + shift - applied);
    applied = shift;
}

// Only the default case uses the league number; the three named modes ignore it.
std::string LeagueName(eGameType type, int64_t league) {
    switch (type) {
        case eGameType::CLAN_WAR_ATTACK: return GetString("LABEL_CLAN_WAR");
        case eGameType::MinorPVP: return GetString("LABEL_MINORLEAGUE");
        case eGameType::ColosseumPVP: return GetString("LABEL_COLOSSEUM");
        default: return GetString("LABEL_LEAGUE_NUMBER", league);
    }
}

}  // namespace

// Requires the main scene to have its battle window, as the reference is taken without a check.
PlayDungeon& PlayDungeon::Instance() {
    return *MainScene::Instance().SCENE_PLAYDUNGEON;
}

void PlayDungeon::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_Field, m_StageBack, m_TobbleBox, m_TobbleSkillButton_Ally, m_TobbleSkillButton_Enemy,
                m_SkillTooltip, m_SplashWindow, m_WarningIcon, m_EyeButton);
    BIND_FIELDS(layout, m_DungeonHeader, m_StageNameArea_Normal, m_StageName, m_StageLevel, m_StageName_Special,
                m_DungeonProgressCtrl, m_DamageLabel, m_PVP_Area, m_PVPLeague, m_OpponentName, m_TurnArea, m_TurnCount);
    BIND_FIELDS(layout, m_StatusLeft, m_StatusRight, m_StatusLeftObj, m_StatusRightObj, m_StatusExplosionEffect,
                m_BossLevelUpAlertBar, m_BossLevelUpLabel);
    BIND_FIELDS(layout, m_ButtonArea, m_AutoArea, m_AutoLabelObject, m_AutoSprite, m_AutoTweenScale, m_AutoTweenColor,
                m_SpeedUpSprite, m_SpeedUpTweenScale, m_SpeedUpTweenColor);
    BIND_FIELDS(layout, m_ContinuePlayButton, m_LoopIcon, m_LoopIconRotation, m_ContinueIcon, m_ContinueIcon2,
                m_ContinueIconPosition);
    BIND_ACTIONS(layout, OnAuto, OnSpeedUp, OnToggleContinuePlay, OnPause, OnShowSleepWindow);
    // The battle camera is not part of the layout but made here, on the layer where m_Field lies.
    m_Camera_Ingame = GetNode().AddChild("Camera").AddComponent<Camera>(Layer::Ingame);
}

// Resets the state of the last battle, shows the window and leaves the building of the teams to a
// routine that waits for the splash. Because it clears the friendly and empty clan flags,
// SetFriendlyMode and SetEmptyClanMode must be called after it; the wait leaves them time to take
// effect before the teams are made.
void PlayDungeon::Init(eGameType type, int64_t code, int level, std::optional<MonsterList> monsters) {
    m_DungeonType = type;
    m_bFailDungeonIng = false;
    m_bClanEmptyMode = false;
    m_bFriendly = false;
    m_bPause = false;
    m_nTeamCreateCnt = 0;
    m_strDieList.clear();

    // The field is drawn behind every window.
    auto& lobby = MainScene::Instance().SCENE_LOBBY;
    if (lobby.IsVisible()) lobby->HideWindow();
    GetNode().SetPosition({});
    ShowWindow();
    TopMenu::Instance().Show(false);

    m_StatusLeftObj->SetActive(false);
    m_StatusRightObj->SetActive(false);
    m_BossLevelUpAlertBar->SetActive(false);
    m_TobbleSkillButton_Ally->Clear();
    m_TobbleSkillButton_Enemy->Clear();
    RestartRoutine(&PlayDungeon::ShowIngameSplash, type, code, level, std::move(monsters));
    ShowDeckWarning();
}

// An empty warning text hides the icon.
void PlayDungeon::ShowDeckWarning() {
    m_WarningIcon->m_strText = HeroDeckControl::WARNING_MESSAGE;
    m_WarningIcon->SetActive(!m_WarningIcon->m_strText.empty());
}

// The parameters are taken by value because the routine goes on after Init has returned; a
// reference to the caller's monsters would no longer be valid after the wait.
Routine PlayDungeon::ShowIngameSplash(eGameType type, int64_t code, int level, std::optional<MonsterList> monsters) {
    m_SplashWindow->SetActive(true);
    co_await Seconds(kSplashTime);
    ShowPlayDungeon(type, code, level, monsters);
}

// Prepares the view, creates the player's team and then lets the mode set up its opponent. The
// order matters: PrepareView resets level and progress, which the mode's own setup then
// overwrites.
void PlayDungeon::ShowPlayDungeon(eGameType type, int64_t code, int level, const std::optional<MonsterList>& monsters) {
    PrepareView();
    Trace("Step5");
    CreateAllyTeam();

    Trace("Step6");
    // The meaning of code depends on the branch: a league, a boss level or a stage. A special
    // dungeon does not use it here.
    if (IsPVPMode()) {
        SetUpPvp(code);
    } else if (SessionData::IsSpecialDungeonMode(type)) {
        SetUpSpecialDungeon(level, monsters);
    } else if (SessionData::IsBossDungeonType(type)) {
        SetUpBoss(code);
    } else {
        SetUpStory(ToInt32(code), level);
    }

    // The enemy team is the sign of success: a setup that finds no row leaves it empty. This
    // relies on CloseDungeon having let go of the last battle's team.
    if (m_Team_Enemy) return BeginBattle();
    MainScene::Instance().ShowMessageBox("#IDS_INVALID_DUNGEON", eMessageBoxType::OK, "",
                                         [this](eMessageBoxResultType) { OnFailDungeon(); });
}

void PlayDungeon::PrepareView() {
    SessionData& session = SessionData::Instance();
    session.m_bIgnorePauseSplash = false;
    m_nSummonDragonCnt = 0;

    Trace("Step1");
    m_IsZooming = false;
    m_hZoomCharacterInfoList.clear();
    SetStageBackColor(Color::White);
    m_SkillTooltip->SetActive(false);
    // A battle that follows straight on another keeps its music.
    if (session.m_eGamePlace != eGamePlace::Ingame) {
        IsPVPMode() ? AudioPlayer::Instance().ArenaMusic() : AudioPlayer::Instance().DungeonMusic(1);
    }

    Trace("Step2");
    // Must follow the music check above, which needs to know where the player was before.
    session.m_eGamePlace = eGamePlace::Ingame;
    m_StatusExplosionEffect->SetActive(false);
    m_EyeButton->SetActive(!IsPVPMode());
    m_PVP_Area->SetActive(IsPVPMode());
    m_DungeonHeader->SetActive(!IsPVPMode());
    const bool special = SessionData::IsSpecialDungeonMode(m_DungeonType);
    const bool boss = SessionData::IsBossDungeonType(m_DungeonType);
    m_StageNameArea_Normal->SetActive(!special);
    m_StageName_Special->SetActive(special);
    m_DamageLabel->SetActive(boss);
    m_DungeonProgressCtrl->SetActive(!boss);
    m_StageName->SetColor(Color::White);
    m_StageLevel->SetColor(Color::White);

    Trace("Step3");
    // The ratio is static and would otherwise carry over from the last battle into this one's
    // damage and turn display.
    DamageProcessor::DAMAGE_RATIO = 1;
    // Defaults for the modes that have no level of their own; SetDungeonSettting and SetUpBoss put
    // in theirs later.
    m_nDungeonLevel = 1;
    m_nDungeonProgress = 0;
    CheckResolution();
    SessionData::ClearMemory();

    Trace("Step4");
    ResetCamera();
}

// Reads m_DungeonType, so Init must have set it. The teams' top is 160 on an ordinary screen; on a
// tall one it is 120 in PVP and 140 elsewhere.
void PlayDungeon::CheckResolution() {
    // The layout places everything else.
    m_fTeamTop = !Screen::IsTall() ? 160 : IsPVPMode() ? 120 : 140;
    // The main league's statues stand higher and a little closer together.
    const bool mainLeague = m_DungeonType == eGameType::MainPVP;
    ShiftFromLayout(*m_StatusLeftObj, mainLeague ? kMainLeagueLeftStatue : Vec2{}, m_hStatusLeftShift);
    ShiftFromLayout(*m_StatusRightObj, mainLeague ? kMainLeagueRightStatue : Vec2{}, m_hStatusRightShift);
}

void PlayDungeon::SetUpStory(int stage, int level) {
    Trace("Step7");
    SetDungeonSettting(stage, level);
    CreateEnemyTeam();
}

// Stores the stage and its waves and fills the header from them. For an unknown stage it stops
// early with an empty wave list, so monsters of the previous stage cannot turn up.
void PlayDungeon::SetDungeonSettting(int stage, int level) {
    SessionData& session = SessionData::Instance();
    m_nDungeonCode = stage;
    m_nDungeonLevel = level;
    m_DungeonCode = session.GetDungeonCode(stage);
    m_arrDungeonMonster.clear();
    if (!m_DungeonCode) return;

    m_arrDungeonMonster = session.GetDungeonMonsterCode(stage);
    m_StageLevel->SetSprite("Level" + ToText(level));
    m_StageName->SetText(fmt::format("{}-{}", m_DungeonCode->dn_area, m_DungeonCode->dn_no));
    // The colour of the difficulty appears only if the stage's own record has a level other than
    // 0; otherwise the white set by PrepareView stays.
    if (Util::ToInt(session.GetDungeonData(stage)->dn_level, 0) != 0) {
        m_StageName->SetColor(StageColor::GetColor(level));
        m_StageLevel->SetColor(StageColor::GetColor(level));
    }
    if (const auto area = session.GetDungeonAreaCode(Util::ToInt(m_DungeonCode->dn_area, -1))) {
        SetStageBackTexture(area->dn_place);
    }
    m_DungeonProgressCtrl->Init(Count(m_arrDungeonMonster));
}

// The name is set before the opponent's team is built; the backdrop depends on the mode alone, not
// on the league.
void PlayDungeon::SetUpPvp(int64_t league) {
    Trace("Step8");
    m_PVPLeague->SetText(LeagueName(m_DungeonType, league));
    CreateOpponentTeam();
    SetPvpBackTexture();
}

void PlayDungeon::SetUpSpecialDungeon(int level, const std::optional<MonsterList>& monsters) {
    Trace("Step9");
    SessionData& session = SessionData::Instance();
    // The special dungeons lie in a row in eGameType, so the distance from the base is the
    // dungeon's number: a type two above the base is dungeon 2.
    const int dungeon = static_cast<int>(m_DungeonType) - GameModeRules::kSpecialDungeonBase;
    const auto row = session.GetDungeonLimitCode(dungeon);
    // Without its row the dungeon has no waves to offer.
    if (!row) return;
    const auto progress = session.GetSpecialDungeonLevelData(dungeon);
    // Progress is stored from 0 but shown from 1: level 3 with progress 4 reads 3-5.
    m_StageName_Special->SetText(fmt::format("{} {}-{}", row->dn_limit_name(), progress->sd_level_level,
                                             Util::ToInt(progress->sd_level_progress, 0) + 1));
    SetStageBackTexture(row->dn_area);

    // CreateSpecialEnemyTeam takes no arguments, so the monsters and the number of waves go into
    // members first.
    m_SpecialMonsterList = monsters;
    m_nSpecialMonsterSetCount = BattleRules::SpecialDungeonWaves(level);
    m_DungeonProgressCtrl->Init(m_nSpecialMonsterSetCount);
    CreateSpecialEnemyTeam();
}

void PlayDungeon::SetUpBoss(int64_t bossLevel) {
    // The progress field carries the boss's level in this mode, and has to be set before the
    // damage display and the team are made.
    m_nDungeonProgress = bossLevel;
    UpdateBossDamage();
    CreateBossTeam();
    // Poseidon has a backdrop of his own; every other boss shares the second one.
    SetStageBackTexture(SessionData::Instance().m_hBossType == eBossCharacter::Poseidon ? "10" : "9");
}

// Runs once both teams exist, as linking them and choosing their statues needs both. The box is
// initialised before its events are installed, and auto play is checked last, when everything it
// may set going is ready.
void PlayDungeon::BeginBattle() {
    Trace("Step10");
    LinkTeams();
    m_TobbleBox->Init();
    InstallBoxEvents();
    CheckSpeedUp();
    m_ContinuePlayType = SessionData::Instance().m_ContinuePlayType;
    EnableContinuePlayControl(true);
    SetStatusTexture();

    Trace("Step11");
    CheckAuto(false);
}

// The id is the end of the file name: 10 gives Texture/Stage/Stage10, and _PVP gives
// Texture/Stage/Stage_PVP.
void PlayDungeon::SetStageBackTexture(const std::string& id) {
    m_StageBack->Show("Texture/Stage/Stage" + id);
}

std::string PlayDungeon::GetStageBackTexture() const {
    return m_StageBack->Picture();
}

void PlayDungeon::SetPvpBackTexture() {
    switch (m_DungeonType) {
        case eGameType::MainPVP: return SetStageBackTexture("_MainPVP");
        case eGameType::MinorPVP: return SetStageBackTexture("_MinorLeague");
        case eGameType::ColosseumPVP: return SetStageBackTexture("_Colosseum");
        // The clan war has no backdrop of its own and ends up here.
        default: return SetStageBackTexture("_PVP");
    }
}

void PlayDungeon::SetStageBackColor(Color color) {
    m_StageBack->SetColor(color);
}

Color PlayDungeon::GetStageBackColor() const {
    return m_StageBack->GetColor();
}

// Reads both teams without a check, so it may run only after they have been created. The nodes
// m_StatusLeftObj and m_StatusRightObj, which Init hides, are not shown here.
void PlayDungeon::SetStatusTexture() {
    m_StatusLeft->SetSprite("Texture/StoneStatus/Status_" + m_Team_Ally->GetStatusCode());
    m_StatusRight->SetSprite("Texture/StoneStatus/Status_" + m_Team_Enemy->GetStatusCode());
    m_StatusLeft->SetActive(true);
    m_StatusRight->SetActive(true);
}

// The three start replies are separate types with the same field names, so one template serves
// them all. The arena adds the opponent's points as a suffix; the others add nothing.
template <class Start>
void PlayDungeon::ShowOpponent(const Start& start, const std::string& suffix) {
    m_OpponentName->SetText(GetString("LABEL_ITEM_PLAYER_LV", start.pl_level, start.pl_name) + suffix);
    // The font follows the opponent's language, since the name may need letters that the player's
    // own font lacks. Without a profile the label keeps the font it has.
    if (const auto& profile = start.PLAYER_INFO_OPPONENT) {
        m_OpponentName->SetFont(SessionData::GetFontByLanguage(profile->pl_language));
    }
    m_nTargetSID = Util::ToLong(start.mb_sid, -1);
    m_nTargetServer = Util::ToInt(start.sv_sid, -1);
}

void PlayDungeon::SetOpponentInfo(const CStartArenaInfoResultData& start) {
    ShowOpponent(start, fmt::format(" ({})", start.ap_point_opponent));
}

void PlayDungeon::SetOpponentInfo_Colosseum(const CStartColosseumInfoResultData& start) {
    ShowOpponent(start, "");
}

void PlayDungeon::SetOpponentInfo_Clanwar(const CStartClanWarInfoResultData& start) {
    ShowOpponent(start, "");
}

// A negative count is shown as turn 1, while 0 means no count at all. With a ratio of 1 a count of
// 0 hides the whole area; with a ratio of 2 it shows just the multiplier.
void PlayDungeon::SetTurnCount(int count) {
    if (count < 0) count = 1;
    const int multiplier = ToInt32(DamageProcessor::DAMAGE_RATIO);
    std::string text = count > 0 ? GetString("LABEL_TURN_COUNT", count) : "";
    // Between waves the count is gone, but the multiplier stays on show until the next turn sets it anew.
    if (multiplier >= 2) text += fmt::format(" ({})", GetString("LABEL_TURN_DAMAGE", multiplier));
    m_TurnArea->SetActive(!text.empty());
    m_TurnCount->SetText(text);
    // White below a multiplier of 2, green at exactly 2 and red from 3 on.
    m_TurnCount->SetColor(multiplier < 2 ? Color::White : multiplier == 2 ? kDoubleDamageColor : kHeavyDamageColor);
}

bool PlayDungeon::IsPVPMode() const {
    return SessionData::IsPVPMode(m_DungeonType);
}

bool PlayDungeon::IsColosseum() const {
    return m_DungeonType == eGameType::ColosseumPVP || m_DungeonType == eGameType::MinorPVP;
}

bool PlayDungeon::IsForcedAuto() const {
    return IsColosseum() || m_DungeonType == eGameType::CLAN_WAR_ATTACK;
}

// While the enemy team exists it is asked directly; after that the copy kept in m_strDieList
// answers.
std::string PlayDungeon::GetDieList() const {
    return m_Team_Enemy ? m_Team_Enemy->GetDieList() : m_strDieList;
}

// At most one preloaded dragon is kept, so an earlier one is destroyed before its reference is
// overwritten. CloseDungeon removes the last.
void PlayDungeon::PreLoadDaragon(bool deckLimit, bool opponent) {
    if (m_hPreloadedDragon) m_hPreloadedDragon->Destroy();
    m_hPreloadedDragon = Util::CreatePrefab("Character/Dragon", GetNode(), {}, {0, 0}, false);
    m_hPreloadedDragon->GetComponentInChildren<DragonSkill>()->Preload(opponent, deckLimit);
}

void PlayDungeon::PlayWalkEffectSound() {
    AudioPlayer::Instance().PlayEffect(m_Walk);
}

void PlayDungeon::PlayDragonVoice() {
    AudioPlayer::Instance().PlayEffect(m_DragonVoice);
}

void PlayDungeon::PlayDragonFire() {
    AudioPlayer::Instance().PlayEffect(m_DragonFire);
}

// Undoes what a battle has set up: speed, window, field, teams and preloaded dragon. It reports no
// result.
void PlayDungeon::CloseDungeon() {
    SessionData::Instance().BASE_TIME_SCALE = 1;
    // While a popup ad is up the running time scale is left alone; only the base scale goes back
    // to 1.
    if (!MobileADManager::Instance().IsShowPopupAD()) Time::SetScale(1);
    m_SplashWindow->SetActive(false);
    HideWindow();

    // Teams, the chest and stray effects
    m_StageBack->Clear();
    m_Field->DestroyChildren();
    if (m_hPreloadedDragon) m_hPreloadedDragon->Destroy();
    m_hPreloadedDragon = {};
    // The nodes are already destroyed with the field, so the references are emptied too.
    // ShowPlayDungeon later takes a filled m_Team_Enemy as proof that a new team was built.
    m_Team_Ally = {};
    m_Team_Enemy = {};
    m_EndPoint = {};
    // IsZooming goes by this list, so an entry left behind would make it report a zoom after the
    // battle is over.
    m_hZoomCharacterInfoList.clear();

    SessionData::ClearMemory();
    MobileADManager::Instance().HideAdmobBanner();
    CheckAutoArea();
}
