// The march from one wave to the next, and to the chest behind the last.

#include "battle/flow/Vibration.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/EndPoint.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/flow/window/StageBackdrop.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/record/CharacterData.h"
#include "data/SessionData.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kPoll = 0.1f;
// With `kPoll` this makes about ten seconds.
constexpr int kMaxIdlePolls = 100;

constexpr float kWaveDistance = 300;
constexpr float kBossDistance = 962.56f;
constexpr float kScrollSpeed = 260;

/// The camera follows the march closely. These are in world units.
constexpr float kMarchCameraSize = 1;
constexpr float kMarchCameraSpeed = 2;
constexpr float kMarchCameraDrop = 0.4f;
constexpr float kReturnSpeed = 10;
constexpr float kNearEnough = 0.03f;

/// Where the chest stands before the last march, and in an arena.
constexpr float kChestAheadX = 430;
constexpr float kChestArenaX = 100;
/// Its height on the field: lower on a tall screen, whose teams stand lower too.
constexpr float kChestY = 130;
constexpr float kChestTallY = 105;
constexpr float kChestScale = 0.8f;

}  // namespace

// The allies are made ready whichever team was cleared, but the march starts only if it was not
// the left one.
void PlayDungeon::MoveingNextArea(const CharacterTeamManager& clearedTeam) {
    if (m_Team_Ally) {
        m_Team_Ally->m_TeamStatus = eTeamStatus::Moving;
        InitCharacterForMoving();
    }
    if (clearedTeam.GetDirection() != eTeamDir::LEFT) RestartRoutine(&PlayDungeon::MovingNextAreaProcess);
}

void PlayDungeon::InitCharacterForMoving() {
    m_Team_Ally->InitDataForMoving();
}

// The next wave is built before anyone walks, so that it already stands ahead on the backdrop and
// scrolls into view. If there is none, the chest takes its place. An arena has no march and
// branches off to FinishPvp.
Routine PlayDungeon::MovingNextAreaProcess() {
    if (!m_Team_Ally) co_return;
    co_await WaitForIdleAllies();
    if (IsPVPMode()) co_return co_await FinishPvp();

    // This call both builds the wave and raises the progress, so it may run only once for each
    // march.
    const bool lastWave = !PrepareNextWave();
    if (lastWave) CreateEndPoint();
    co_await Seconds(0.5f);
    // Fetched after the pause, and without a first unit the march ends here, as the camera would
    // have nobody to follow.
    const auto leader = m_Team_Ally->GetCharacterDataByIndex(0);
    if (!leader) co_return;
    co_await Seconds(0.04f);

    m_Team_Ally->SetMoveAnimation();
    m_Team_Ally->RemoveDurability(eSkillType::None, true);
    if (m_Team_Enemy) m_Team_Enemy->RemoveDurability(eSkillType::None, true);
    // ShowBossLevelUp switched the bar on with an alpha of 0, so it comes into sight only as the
    // march begins.
    m_BossLevelUpAlertBar->SetAlpha(1);
    co_await ScrollToNextWave(leader->ANIMATOR()->GetNode());
    if (lastWave) AudioPlayer::Instance().ArcaneMusic();
    m_Team_Ally->SetIdleAnimation();

    co_await ReturnCameraAfterScroll();
    m_BossLevelUpAlertBar->SetActive(false);
    if (!lastWave) co_return co_await BeginNextWave();
    m_Team_Ally->SetIdleStatus();
    ReadyBox();
}

// Reaching the limit is logged but stops nothing: the caller carries on with the march even if an
// ally is still busy.
Routine PlayDungeon::WaitForIdleAllies() {
    for (int polls = 0; !m_Team_Ally->IsIdle(); ++polls) {
        if (polls == kMaxIdlePolls) co_return Log::Error("Wait Idle Limit Over!!");
        co_await Seconds(kPoll);
    }
}

// True if there is another wave. For a boss, the level bar has to be filled before the team is
// created, because CreateBossTeam raises the progress. That way the bar and the "Lv." label show
// the same number.
bool PlayDungeon::PrepareNextWave() {
    if (SessionData::IsSpecialDungeonMode(m_DungeonType)) return static_cast<bool>(CerateSpecialEnemyTeamWithBack());
    if (!SessionData::IsBossDungeonType(m_DungeonType)) return static_cast<bool>(CreateEnemyTeamWithBack());

    ShowBossLevelUp();
    ReportBossWar(true);
    return static_cast<bool>(CreateBossTeamWithBack());
}

void PlayDungeon::ShowBossLevelUp() {
    const bool poseidon = SessionData::Instance().m_hBossType == eBossCharacter::Poseidon;
    m_BossLevelUpLabel->SetText(GetString(poseidon ? "LABEL_POSEIDON_LEVEL" : "LABEL_HADES_LEVEL", m_nDungeonProgress));
    m_BossLevelUpAlertBar->SetAlpha(0);
    m_BossLevelUpAlertBar->SetActive(true);
}

// Used both to place the next team and to scroll to it. If the two differed, the team would end up
// beside its fighting place.
float PlayDungeon::WaveDistance() const {
    return SessionData::IsBossDungeonType(m_DungeonType) ? kBossDistance : kWaveDistance;
}

// The target counts from the present scroll, so marches add up: one that starts at 300 ends at
// 600. MoveTowards does not overshoot, so the backdrop stops exactly there.
Routine PlayDungeon::ScrollToNextWave(Ref<Node> leader) {
    const float target = m_StageBack->Scroll() + WaveDistance();
    while (m_StageBack->Scroll() < target) {
        const float step = kMarchCameraSpeed * Time::Delta();
        const Vec2 from = m_Camera_Ingame->GetNode().Position();
        // If the leader's node is gone, the camera stays where it is and only its size goes on
        // changing.
        const Vec2 focus =
            leader ? GetNode().ToLocal(leader->WorldPosition()) - Vec2(0, kMarchCameraDrop * kWorldUnit) : from;
        // The size is in world units but the position in those of the field, hence the factor on
        // the second step.
        SetCamera(MoveTowards(CameraSize(), kMarchCameraSize, step), MoveTowards(from, focus, step * kWorldUnit));
        co_await Seconds(kStep);
        m_StageBack->SetScroll(MoveTowards(m_StageBack->Scroll(), target, kScrollSpeed * Time::Delta()));
    }
}

// Each pass covers a share of what is left: at a delta of 0.02 the factor is 0.2, and a gap of 1
// shrinks to 0.8, then to 0.64. Such easing only creeps up on its goal, so the loop ends once the
// size is near enough and ResetCamera does the rest.
Routine PlayDungeon::ReturnCameraAfterScroll() {
    while (std::abs(CameraSize() - m_fBaseCameraSize) >= kNearEnough) {
        const float factor = kReturnSpeed * Time::RealDelta();
        SetCamera(Lerp(CameraSize(), m_fBaseCameraSize, factor),
                  Lerp(m_Camera_Ingame->GetNode().Position(), m_hBaseCameraPosition, factor));
        co_await Seconds(kStep);
    }
    ResetCamera();
}

Routine PlayDungeon::BeginNextWave() {
    InitEnemyTeam();
    m_TobbleBox->EnableGoButton(false);
    if (SessionData::IsBossDungeonType(m_DungeonType)) {
        // PrepareNextWave has sent the boss report. Until it is answered the box stays shut and
        // the allies are not set to idle, and this wait has no limit of its own.
        m_TobbleBox->EnableOpenButton(false);
        while (!m_bBossReportAnswered) co_await Seconds(kPoll);
    }
    m_TobbleBox->EnableOpenButton(true);
    m_Team_Ally->SetIdleStatus();
    OnReadyBox();
}

// Needs an enemy team, which stays in place through both pauses while its statue breaks and its
// creature falls.
Routine PlayDungeon::FinishPvp() {
    if (IsColosseum()) VibrateIfWanted();
    co_await Seconds(0.3f);
    ShowBrokenStatusEffect(m_Team_Enemy->GetStatusCode(), eTeamDir::RIGHT);
    if (m_Team_Enemy->m_TobbleAnimator) m_Team_Enemy->m_TobbleAnimator->SetDie();
    co_await Seconds(1.2f);

    CreateEndPoint()->ShowAppearEffect();
    // Has to be read before the team is destroyed below.
    m_strDieList = m_Team_Enemy->GetDieList();
    m_Team_Enemy->GetNode().Destroy();
    m_Team_Enemy = {};
    m_Team_Ally->SetIdleStatus();
    ReadyBox();
    ResetCamera();
    AudioPlayer::Instance().ArcaneMusic();
}

// The arena is tested first, so it decides the mode whatever the dungeon type says.
void PlayDungeon::ReadyBox() {
    m_TobbleBox->SetMode(IsPVPMode()                                        ? eTobbleBoxMode::ArenaResult
                         : SessionData::IsSpecialDungeonMode(m_DungeonType) ? eTobbleBoxMode::SpecialDungeonResult
                                                                            : eTobbleBoxMode::GameResult);
    m_TobbleBox->EnableOpenButton(true);
    m_TobbleBox->EnableGoButton(false);
    OnReadyBox();
}

Ref<EndPoint> PlayDungeon::CreateEndPoint() {
    m_Team_Ally->ClearDeathCharactersAllTeam();
    if (m_EndPoint) m_EndPoint->GetNode().Destroy();

    // Ahead of a march the chest stands at 430, and the scroll of 300 brings it to 130. In an
    // arena nothing scrolls, so it is put in its final place at once.
    const Vec2 place{IsPVPMode() ? kChestArenaX : kChestAheadX, Screen::IsTall() ? kChestTallY : kChestY};
    Node& chest = Util::CreatePrefab("UI/EndPoint", *m_Field, place, {kChestScale, kChestScale});
    chest.SetParent(m_StageBack->Riders());
    m_EndPoint = chest.GetComponent<EndPoint>();
    m_EndPoint->Close();
    return m_EndPoint;
}

void PlayDungeon::ShowBrokenStatusEffect(const std::string& statusCode, eTeamDir side) {
    Sprite& statue = side == eTeamDir::RIGHT ? *m_StatusRight : *m_StatusLeft;
    // Heard even if the statue is not on show; only the burst is left out then.
    AudioPlayer::Instance().DestroyStatus();
    if (!statue.IsActiveInScene()) return;

    statue.SetActive(false);
    // Switched off while it is moved and given its picture, so that it never shows the old statue
    // or the old place.
    m_StatusExplosionEffect->SetActive(false);
    m_StatusExplosionEffect->GetNode().SetWorldPosition(statue.GetNode().WorldPosition());
    m_StatusExplosionEffect->SetPicture("Texture/StoneStatus/Status_" + statusCode);
    m_StatusExplosionEffect->SetActive(true);
}
