#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "battle/flow/box/TobbleCommand.h"
#include "engine/core/OptionalList.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Button;
class CharacterTeamManager;
class IngameItemSlot;
class IngameItemSlotIcon;
class Label;
class PlayDungeon;
class Sprite;
class SpriteAnimator;
class TobbleBoxSlot;
class UIButtonHelper;
template <class Payload>
struct Reply;
struct CAddItem;
struct CArenaResultInfoResultData;
struct CArenaRewardInfo;
struct CClanWarResultInfoResultData;
struct CColosseumResultInfoResultData;
struct CGameResultInfoResultData;
struct CSpecialGameResultInfoResultData;

enum class eTobbleBoxStatus { Idle = 0, Opening = 1, Opened = 2, Process = 4, Closing = 5 };
enum class eTobbleBoxMode { None = 0, Ingame = 1, GameResult = 2, ArenaResult = 3, SpecialDungeonResult = 4 };
enum class eTobbleBoxButtonType { None = 0, Open = 1, ReSpin = 2 };

/// The command box, which runs the turns: Open rolls three commands and Go plays them. At the end it holds the rewards.
class TobbleBox : public Component {
public:
    static constexpr int kSlotCount = 3;
    using CommandQueue = std::deque<Shared<TobbleCommand>>;

    void Init();
    /// Also hooks the box up to the two teams, so every new wave needs it again.
    void InitEvents(Action onOpened, Action onReady);
    bool IsInit() const { return m_bInitComplete; }

    /// The Open button.
    void Open();
    /// The Go button.
    void Close();
    void OnRespin();
    /// Marks the units that the queued commands will move.
    void SimulationWorkQueue();
    /// False when the item cannot be used now.
    bool UseItem(eTobbleItemType item, eTobbleCommandType owner);

    eTobbleBoxMode GetMode() const { return m_TobbleBoxMode; }
    void SetMode(eTobbleBoxMode mode) { m_TobbleBoxMode = mode; }
    eTobbleBoxStatus GetTobbleBoxStatus() const { return m_TobbleBoxStatus; }
    Ref<CharacterTeamManager> GetAllyTeam() const;
    Ref<CharacterTeamManager> GetEnemyTeam() const;

    void EnableOpenButton(bool enable);
    /// While Go is enabled, the respin button stands in for Open.
    void EnableGoButton(bool enable);
    void EnableGuideMode();
    bool IsGuideMode() const { return m_bEnableGuideMode; }
    void ShowGuideButton(bool show);

    void ClearSendState() { m_bSendResult = false; }
    /// The victory has been reported: its rewards are on their way or showing. Open stays enabled until they arrive.
    bool HasSentResult() const { return m_bSendResult; }
    void SetClanwarData(const Shared<Reply<CClanWarResultInfoResultData>>& reply) { m_hClanWarResultData = reply; }

    void Bind(Binder& layout) override;

    std::array<Ref<TobbleBoxSlot>, kSlotCount> m_SlotList;
    std::array<Ref<IngameItemSlot>, kSlotCount> m_ItemSlotList;
    std::array<Ref<IngameItemSlot>, kSlotCount> m_ItemSlotList_Opponent;
    Ref<UIButtonHelper> m_OpenBtn;
    Ref<UIButtonHelper> m_GoBtn;
    Ref<Button> m_RespinBtn;

private:
    /// Seconds from one door to the next.
    static constexpr float kDoorInterval = 0.2f;

    using RewardList = OptionalList<Shared<CAddItem>>;
    using Doors = std::array<TobbleCommand, kSlotCount>;

    void OnEnable() override;
    void Update() override;

    // The turn
    Routine OpenProcess();
    bool CheckRespin();
    void ClearWorkList(bool atOnce);
    void AddCommand(const Shared<TobbleCommand>& command) { m_CommandQueue.push_back(command); }
    Shared<TobbleCommand> GetCommand();
    void StartWorkQueue();
    Routine DelayedWorkQueue();
    void EndTurn();
    void HideTurnMarks();
    void ClearPreview();
    CommandQueue StartSimulationMode();
    void EndSimulationMode();
    void SetFirstAttackTeam();
    void OnInitTeamEvent();
    void OnCompleteEvent(CharacterTeamManager& team);
    void StopTurn();
    void OnAllClearAlly();
    void OnAllClearEnemy(CharacterTeamManager& team);
    void DisableButtons();
    bool IsAllyMoving() const;
    void WatchForStall();

    // Rolling
    Routine CalcSlotData_Normal();
    Routine CalcSlotData_Colosseum();
    void FollowTutorial(int slot, TobbleCommand& command) const;
    /// Opens the slot's door and puts the command behind it.
    void ShowCommand(int slot, const TobbleCommand& command);
    /// Shows the command in the slot and queues it, leaving the door as it is.
    void PutCommand(int slot, const TobbleCommand& command);
    eTobbleCommandType GetColosseumCommand();
    void AddColosseumCommandIndex();
    int CheckSlotLevel(eTobbleCommandType type);
    void UpgradeSlot(eTobbleCommandType type, int level);

    // Items
    void InitItems();
    void CheckItems();
    Routine ItemMoveProcess(Ref<IngameItemSlotIcon> icon);
    Routine UseItemAutoProcess_Ally();
    Routine UseItemAutoProcess_Enemy();
    Routine UseItemsOnce(bool ally);
    bool IsWorthUsing(eTobbleItemType item, bool ally) const;
    bool BothSidesLive() const;

    // Results
    void SendResult();
    void SendStoryResult();
    void SendSpecialDungeonResult();
    void SendArenaResult();
    void SendColosseumResult();
    void SetClanwarResult(const Shared<Reply<CClanWarResultInfoResultData>>& reply);
    Routine OpenProcess_GameResult(RewardList rewards);
    Routine OpenProcess_SpecialGameResult(RewardList rewards);
    Routine OpenProcess_ArenaResult(Shared<CArenaRewardInfo> chest);
    Routine OpenProcess_ClanWarResult(Shared<Reply<CClanWarResultInfoResultData>> reply);
    Routine OpenResultDoors(Doors doors);
    void OnResultShown();
    void CheckDungeonResult();

    // Respins
    void UpdateRespinBtn();
    void StartRespin(const std::string& mode);

    Ref<PlayDungeon> m_Battle;
    Ref<SpriteAnimator> m_Commander;
    Ref<Node> m_RespinBtn_EnableArea;
    Ref<Node> m_RespinBtn_DisableArea;
    Ref<Sprite> m_RespinItem_Cash;
    Ref<Sprite> m_RespinItem_Key;
    Ref<Label> m_RespinCashLabel;
    Ref<Node> m_GuideButton_Open;
    Ref<Node> m_GuideButton_Go;

    CommandQueue m_CommandQueue;
    eTobbleBoxStatus m_TobbleBoxStatus = eTobbleBoxStatus::Idle;
    eTobbleBoxMode m_TobbleBoxMode = eTobbleBoxMode::None;
    eTobbleBoxButtonType m_OpenButtonType = eTobbleBoxButtonType::Open;
    Action m_hOpendEvent;
    Action m_hReadyEvent;
    bool m_bInitComplete = false;
    bool m_bSendResult = false;
    bool m_bEnableGuideMode = false;
    /// Turns played in this wave.
    int m_nOpenCount = 0;
    /// Respins made in this battle, as the server counts them.
    int m_nRespinCnt = 20;
    bool m_bUseRespinByKey = false;
    int m_nColosseumCommandIdx = 0;
    int m_nColosseumTeamIdx = 0;
    Ref<CharacterTeamManager> m_hFirstTeam;
    Ref<CharacterTeamManager> m_hSecondTeam;
    // What the preview has found. A side wants fury when one of those who will act is short of skill points.
    int m_nAllyAttackCount = 0;
    int m_nEnemyAttackCount = 0;
    bool m_bAllyFury = false;
    bool m_bEnemyFury = false;
    /// Seconds for which the battle has stood still.
    float m_nIdleCnt = 0;
    /// A developer's switch that throws the rolled commands away.
    bool m_bTest = false;

    Shared<Reply<CGameResultInfoResultData>> m_hDungeonResultData;
    Shared<Reply<CSpecialGameResultInfoResultData>> m_hSpecialDungeonResultData;
    Shared<Reply<CArenaResultInfoResultData>> m_hArenaResultData;
    Shared<Reply<CColosseumResultInfoResultData>> m_hColosseumResultData;
    Shared<Reply<CClanWarResultInfoResultData>> m_hClanWarResultData;
};
