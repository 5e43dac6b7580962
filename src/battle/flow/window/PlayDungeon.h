#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/window/ZoomCharacterInfo.h"
#include "data/enums/eContinuePlaySettingWindow.h"
#include "data/enums/eGameType.h"
#include "engine/core/Color.h"
#include "engine/core/OptionalList.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "shell/window/CWindow.h"

class Camera;
class CharacterTeamManager;
class DotProgress;
class EndPoint;
class Label;
class Panel;
class ParticleEmitter;
class SkillTooltip;
class Sprite;
class StageBackdrop;
class TobbleBox;
class TobbleSkillButton;
class TooltipLauncher;
class Tween;
class TweenColor;
enum class eContentsView;
enum class eTeamDir;
struct CArenaResultInfoResultData;
struct CClanWarResultInfoResultData;
struct CColosseumResultInfoResultData;
struct CGameResultInfoResultData;
struct CSpecialGameResultInfoResultData;
struct CStartArenaInfoResultData;
struct CStartClanWarInfoResultData;
struct CStartColosseumInfoResultData;
struct DungeonCode;
struct DungeonMonsterCode;
struct MonsterSetCode;

/// The window in which every battle of every mode is played.
class PlayDungeon : public CWindow {
public:
    using MonsterList = std::vector<Shared<MonsterSetCode>>;

    /// The scene's battle window.
    static PlayDungeon& Instance();

    // ---- Opening and closing

    /// `code` is the stage, the special dungeon's progress, the league, the opponent or the boss level; only a special
    /// dungeon brings its monsters.
    void Init(eGameType type, int64_t code, int level, std::optional<MonsterList> monsters = {});
    // These follow `Init` at once.
    void SetOpponentInfo(const CStartArenaInfoResultData& start);
    void SetOpponentInfo_Colosseum(const CStartColosseumInfoResultData& start);
    void SetOpponentInfo_Clanwar(const CStartClanWarInfoResultData& start);
    void SetFriendlyMode() { m_bFriendly = true; }
    void SetEmptyClanMode() { m_bClanEmptyMode = true; }

    void CloseDungeon();
    /// Gives the battle up without a result, and goes back to where its mode starts.
    void LeaveBattle();
    /// A team cannot be built: says so, then leaves.
    void OnInvalidTeam();

    // ---- The running battle

    eGameType GetGameType() const { return m_DungeonType; }
    Shared<DungeonCode> GetDungeonCode() const { return m_DungeonCode; }
    bool IsPVPMode() const;
    /// The colosseum, the minor league and the clan war play themselves.
    bool IsForcedAuto() const;
    bool IsColosseum() const;
    bool IsFriendlyMode() const { return m_bFriendly; }
    bool GetEmptyClanMode() const { return m_bClanEmptyMode; }
    void AddSummonDragonCount() { ++m_nSummonDragonCnt; }
    int GetSummonDragonCount() const { return m_nSummonDragonCnt; }
    /// The serials of the defeated enemies, joined with commas.
    std::string GetDieList() const;
    void SetTurnCount(int count);
    void SetStageBackColor(Color color);
    Color GetStageBackColor() const;
    std::string GetStageBackTexture() const;
    void PreLoadDaragon(bool deckLimit, bool opponent);
    void PlayWalkEffectSound();
    void PlayDragonVoice();
    void PlayDragonFire();

    // ---- Waves and the end

    void MoveingNextArea(const CharacterTeamManager& clearedTeam);
    /// Empty until the last wave has fallen.
    Ref<EndPoint> GetEndPoint() const { return m_EndPoint; }
    int GetResultRate();
    int GetResultExtraBonusRate() const;
    void OnCompleteDungeon(const Shared<Reply<CGameResultInfoResultData>>& reply);
    void OnCompleteSpecialDungeon(const Shared<Reply<CSpecialGameResultInfoResultData>>& reply);
    void OnCompleteArena(const Shared<Reply<CArenaResultInfoResultData>>& reply);
    void OnCompleteColosseum(const Shared<Reply<CColosseumResultInfoResultData>>& reply);
    void OnCompleteClanWar(const Shared<Reply<CClanWarResultInfoResultData>>& reply);
    void OnFailDungeon();
    void SendClanWarResult(std::function<void(const Shared<Reply<CClanWarResultInfoResultData>>&)> onReply);
    /// After a refused result: leaves the battle once the player has closed the error box.
    void LeaveAfterErrorBox();

    // ---- The boss war

    /// The enciphered state of the heroes and the boss.
    std::string GetHeroStatusText(bool success);
    /// In thousands, at least 1.
    int64_t GetAllDamage() const;
    void UpdateBossDamage();

    // ---- Controls

    void OnAuto();
    /// Unless `immediate`, a mode that plays itself switches auto play back on.
    void CheckAuto(bool immediate);
    void StopAuto(bool immediate);
    void OnSpeedUp();
    void StopSpeedUp();
    void OnToggleContinuePlay();
    void OnPause();
    void SetPauseFlag(bool pause) { m_bPause = pause; }
    bool IsPause() const { return m_bPause; }
    void OnShowSleepWindow();
    void OnCloseWindow() override { OnPause(); }

    // ---- The camera

    /// Closes in on a unit while game time stands still. Zooms are played one after another.
    void ZoomToCharacter(Ref<Node> character, Ref<Node> team, float teamDirection, Action onStart, Action onEnd,
                         float stopMotionTime, Ref<SpriteAnimator> animator, Action onMiddle);
    void ClearCamera();
    void ShakeCamera(bool big);
    /// A zoom is being played, or waits its turn.
    bool IsZooming() const { return !m_hZoomCharacterInfoList.empty(); }

    void Bind(Binder& layout) override;

    eGameType m_DungeonType = eGameType::None;
    int m_nDungeonCode = 0;
    /// A story stage's difficulty; 1 in every other mode.
    int64_t m_nDungeonLevel = 0;
    /// The wave on the field, counted from 1; in a boss battle, the level of the next boss.
    int64_t m_nDungeonProgress = 0;
    int64_t m_nTargetSID = 0;
    int m_nTargetServer = 0;
    /// From a defeat until the next battle.
    bool m_bFailDungeonIng = false;
    bool m_bAuto = false;
    bool m_bSpeedUp = true;

    /// Holds the teams and their effects; it is on the layer that the battle camera looks at.
    Ref<Node> m_Field;
    Ref<CharacterTeamManager> m_Team_Ally;
    Ref<CharacterTeamManager> m_Team_Enemy;
    Ref<TobbleBox> m_TobbleBox;
    Ref<TobbleSkillButton> m_TobbleSkillButton_Ally;
    Ref<TobbleSkillButton> m_TobbleSkillButton_Enemy;
    Ref<SkillTooltip> m_SkillTooltip;
    Ref<Camera> m_Camera_Ingame;

private:
    // Opening
    Routine ShowIngameSplash(eGameType type, int64_t code, int level, std::optional<MonsterList> monsters);
    void ShowPlayDungeon(eGameType type, int64_t code, int level, const std::optional<MonsterList>& monsters);
    void PrepareView();
    void SetUpStory(int stage, int level);
    void SetDungeonSettting(int stage, int level);
    void SetUpPvp(int64_t league);
    void SetUpSpecialDungeon(int level, const std::optional<MonsterList>& monsters);
    void SetUpBoss(int64_t bossLevel);
    void BeginBattle();
    void CheckResolution();
    void SetStageBackTexture(const std::string& id);
    void SetPvpBackTexture();
    void SetStatusTexture();
    void ShowDeckWarning();
    template <class Start>
    void ShowOpponent(const Start& start, const std::string& suffix);

    // Teams
    CharacterTeamManager& CreateTeamObject(eTeamDir side);
    void CreateAllyTeam();
    void BuildEnemyTeam(const OptionalList<Shared<MonsterSetCode>>& monsters, eGameType type, int area);
    void CreateOpponentTeam();
    Ref<CharacterTeamManager> CreateEnemyTeam();
    Ref<CharacterTeamManager> CreateSpecialEnemyTeam();
    Ref<CharacterTeamManager> CreateBossTeam();
    std::optional<MonsterList> GetMonsterSet() const;
    void RetireEnemyTeam();
    void AdvanceWave();
    Ref<CharacterTeamManager> CreateEnemyTeamWithBack();
    Ref<CharacterTeamManager> CerateSpecialEnemyTeamWithBack();
    Ref<CharacterTeamManager> CreateBossTeamWithBack();
    Ref<CharacterTeamManager> PlaceOnBackdrop(Ref<CharacterTeamManager> team);
    void LinkTeams();
    void InstallBoxEvents();
    void InitEnemyTeam();
    void OnCompleteCreateTeam();

    // Waves
    void InitCharacterForMoving();
    Routine MovingNextAreaProcess();
    Routine WaitForIdleAllies();
    bool PrepareNextWave();
    Routine FinishPvp();
    Routine ScrollToNextWave(Ref<Node> leader);
    Routine ReturnCameraAfterScroll();
    Routine BeginNextWave();
    float WaveDistance() const;
    void ReadyBox();
    Ref<EndPoint> CreateEndPoint();
    void ShowBrokenStatusEffect(const std::string& statusCode, eTeamDir side);
    void ShowBossLevelUp();

    // Victory and defeat
    void CompletePlay(bool levelFinished);
    void OnResultWindowClosed(bool levelFinished);
    void ShowSpecialLevelFinished();
    void ReturnToLobby(eContentsView view);
    Routine FailDungeonProcess(int stars);
    void ShowDefeatWindow(int stars);
    void OnDefeatWindowClosed();
    Routine LeaveAfterErrorBoxProcess();

    // The boss war
    void ReportBossWar(bool beaten);
    void ClearDamage();

    // Controls
    void CheckAutoArea();
    void ShowAutoButton();
    void OnReadyBox();
    void OnBoxOpened();
    void CheckSpeedUp();
    void EnableContinuePlayControl(bool enable);

    // The camera
    float CameraSize() const;
    void SetCamera(float size, Vec2 position);
    void ResetCamera();
    Routine ZoomToCharacterProcess();
    Routine CloseIn(Shared<ZoomCharacterInfo> zoom);
    Routine ZoomOut(Shared<ZoomCharacterInfo> zoom);
    void StepZoom(ZoomCharacterInfo& zoom, float size, Vec2 position, Color tint, float speed);
    Routine ShakeCameraProcess(bool big);

    static constexpr const char* m_SkillStartSound = "Sounds/Effect/SkillStart";
    static constexpr const char* m_DragonVoice = "Sounds/Effect/DragonSkill_Voice";
    static constexpr const char* m_DragonFire = "Sounds/Effect/DragonSkill_Fire";
    static constexpr const char* m_Walk = "Sounds/Effect/WalkEffect";

    /// Half the height in view, in world units, on an ordinary screen; a tall one shows the same width.
    static constexpr float m_fBaseCameraSize = 427 / kWorldUnit;
    static constexpr Vec2 m_hBaseCameraPosition{0, 0};

    Shared<DungeonCode> m_DungeonCode;
    std::vector<Shared<DungeonMonsterCode>> m_arrDungeonMonster;
    std::optional<MonsterList> m_SpecialMonsterList;
    int m_nSpecialMonsterSetCount = 3;
    int m_nSummonDragonCnt = 0;
    int m_nTeamCreateCnt = 0;
    float m_fTeamTop = 160;
    Vec2 m_hStatusLeftShift;
    Vec2 m_hStatusRightShift;
    bool m_bClanEmptyMode = false;
    bool m_bFriendly = false;
    bool m_bBossReportAnswered = false;
    /// Kept from the opponent's team, which is gone by the time that a victory is reported.
    std::string m_strDieList;
    eContinuePlaySettingWindow m_ContinuePlayType = eContinuePlaySettingWindow::None;
    bool m_bContinePlay = false;
    bool m_bPause = false;
    std::vector<Shared<ZoomCharacterInfo>> m_hZoomCharacterInfoList;
    bool m_IsZooming = false;
    Ref<Node> m_hPreloadedDragon;
    Ref<EndPoint> m_EndPoint;

    Ref<StageBackdrop> m_StageBack;
    Ref<Node> m_SplashWindow;
    Ref<Node> m_DungeonHeader;
    Ref<Node> m_StageNameArea_Normal;
    Ref<Label> m_StageName;
    Ref<Sprite> m_StageLevel;
    Ref<Label> m_StageName_Special;
    Ref<DotProgress> m_DungeonProgressCtrl;
    Ref<Label> m_DamageLabel;
    Ref<Node> m_PVP_Area;
    Ref<Label> m_PVPLeague;
    Ref<Label> m_OpponentName;
    Ref<Node> m_TurnArea;
    Ref<Label> m_TurnCount;
    Ref<Sprite> m_StatusLeft;
    Ref<Sprite> m_StatusRight;
    Ref<Node> m_StatusLeftObj;
    Ref<Node> m_StatusRightObj;
    Ref<ParticleEmitter> m_StatusExplosionEffect;
    Ref<Panel> m_BossLevelUpAlertBar;
    Ref<Label> m_BossLevelUpLabel;
    Ref<TooltipLauncher> m_WarningIcon;
    Ref<Node> m_EyeButton;
    Ref<Node> m_ButtonArea;
    Ref<Node> m_AutoArea;
    Ref<Node> m_AutoLabelObject;
    Ref<Sprite> m_AutoSprite;
    Ref<Tween> m_AutoTweenScale;
    Ref<TweenColor> m_AutoTweenColor;
    Ref<Sprite> m_SpeedUpSprite;
    Ref<Tween> m_SpeedUpTweenScale;
    Ref<Tween> m_SpeedUpTweenColor;
    Ref<Node> m_ContinuePlayButton;
    Ref<Sprite> m_LoopIcon;
    Ref<Tween> m_LoopIconRotation;
    Ref<Sprite> m_ContinueIcon;
    Ref<Sprite> m_ContinueIcon2;
    Ref<Tween> m_ContinueIconPosition;
};
