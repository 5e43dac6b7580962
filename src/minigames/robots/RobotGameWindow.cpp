/*
 * Runs the robot puzzle from swipe to prize. CheckSwipe turns a drag into a direction, MoveCell
 * changes m_Board at once, and AnimationProcess then slides the old pictures before UpdateData
 * draws the new board, the counts and the prizes. UpdateData also notices a finished board and
 * either saves the result or goes straight to the closing popup. Two flags hold moves back:
 * m_bMoving during a slide, and bSendToServer during a request or after a completed board.
 */
#include "minigames/robots/RobotGameWindow.h"

#include "data/TimeManager.h"
#include "data/rules/MiniGameRules.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "minigames/robots/RobotGameCell.h"
#include "minigames/robots/RobotGameRewardBox.h"
#include "minigames/robots/RobotGameStartWindow.h"
#include "protocol/requests/MiniGameRequests.h"
#include "shell/AudioPlayer.h"
#include "shell/DeveloperMode.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(RobotGameWindow);

namespace {

using Popup = eRobotGameStartWindowType;

constexpr float kPitch = 92;
constexpr float kSlideSpeed = 960;
// The longest slide is three squares, 276 units, which at 960 a second takes about 0.29 seconds,
// or 18 frames at 60 a second.
constexpr int kLongestSlideFrames = 50;
constexpr float kSwipeLength = 0.1f * kWorldUnit;
constexpr float kSwipeDrift = 0.3f * kWorldUnit;
constexpr int kDeveloperMoveCount = 130;

// Vertical is tested first, so a drag of 0.2 across and 0.2 up, in world units, goes up. One of
// 0.4 across and 0.2 up has drifted too far for that and goes right.
std::optional<eRobotDir> DirectionOf(Vec2 swipe) {
    if (std::abs(swipe.y) > kSwipeLength && std::abs(swipe.x) < kSwipeDrift) {
        return swipe.y > 0 ? eRobotDir::UP : eRobotDir::DOWN;
    }
    if (std::abs(swipe.x) > kSwipeLength && std::abs(swipe.y) < kSwipeDrift) {
        return swipe.x > 0 ? eRobotDir::RIGHT : eRobotDir::LEFT;
    }
    return std::nullopt;
}

void ShowPopup(Popup type, RobotGameStartWindow::OnAnswer onAnswer) {
    MainScene::Instance().m_hRobotGameStartWindow->ShowRobotGameStartWindow(std::move(onAnswer), type);
}

}  // namespace

void RobotGameWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_RobotList, m_RewardBoxList, m_MoveCntLabel, m_RestCntLabel, m_ResetTimeLabel);
}

void RobotGameWindow::ShowRobotGameWindow(OnClose onClose) {
    m_hDelegate = std::move(onClose);
    m_ResetTimeLabel->SetText(GetString("MSG_RESET_TIME", TimeManager::GetLocalHour(0)));
    for (int i = 0; i < Count(m_RewardBoxList); ++i) {
        m_RewardBoxList[i]->SetTier(MiniGameRules::kRobotTiers.at(i), SessionData::Instance().GetEventRatio("MG2"));
    }

    // A slide that was cut short would leave this on, and Move would then refuse to act.
    m_bMoving = false;
    ReArrangeRobots();
    NewGame();
    ShowWindow();
    ShowPopup(Popup::Start, {});
    AudioPlayer::Instance().RobotGameBackground();
}

void RobotGameWindow::OnCloseWindow() {
    ShowPopup(Popup::ReStart, [this](const RobotGameStartWindow& popup) {
        // Start matches neither test, so the game simply goes on.
        if (popup.m_hResult == Popup::ReStart) NewGame();
        if (popup.m_hResult != Popup::Complete) return;
        Invoke(m_hDelegate, *this);
        CWindow::OnCloseWindow();
    });
}

void RobotGameWindow::Update() {
    if (Input::WasKeyReleased(Key::S) && IsDeveloperMode()) {
        m_Board.At(0, 0).m_nValue = m_Board.At(1, 0).m_nValue = RobotBoard::kWinningLevel - 1;
        m_nMoveCnt = kDeveloperMoveCount;
        UpdateData();
    }
    CheckSwipe();
    UpdateWindow();
}

void RobotGameWindow::InitData() {
    m_nMoveCnt = 0;
    m_nShowAdCnt = 0;
    bSendToServer = false;
    m_Board = RobotBoard();
    m_Board.AddRandomCell();
    m_Board.AddRandomCell();
}

void RobotGameWindow::NewGame() {
    InitData();
    UpdateData();
}

void RobotGameWindow::UpdateData() {
    bool merged = false;
    for (const RobotCellData& cell : m_Board.Cells()) {
        RobotGameCell& view = ViewAt(cell.m_nX, cell.m_nY);
        view.SetSprite(cell.m_nValue);
        if (cell.m_bMerge) view.ShowMergeEffect();
        merged |= cell.m_bMerge;
    }
    // Settle wipes the merge marks, so it comes after the loop that shows them.
    m_Board.Settle();
    if (merged) AudioPlayer::Instance().PlayEffect(AudioPlayer::m_RobotMerge);

    m_MoveCntLabel->SetText(ToText(m_nMoveCnt));
    m_RestCntLabel->SetText(ToText(std::max(GetMaxTurnCount() - m_nMoveCnt, 0)));
    const int best = BestToday();
    for (const Ref<RobotGameRewardBox>& box : m_RewardBoxList) {
        // A best of 110 ticks a box of 120 but not one of 100; 0 stands for no result today.
        const bool isWon = best > 0 && best <= box->MOVE_COUNT;
        box->SetArea(isWon ? eRobotGameRewardBoxType::Check : eRobotGameRewardBoxType::Item);
    }

    if (!m_Board.IsComplete()) return;
    // A save is sent for the day's first result or for fewer moves than the best: with 90 on
    // record, 90 or 95 skips it and 89 makes one.
    if (best > 0 && best <= m_nMoveCnt) {
        RestartRoutine(&RobotGameWindow::ShowCompleteView);
    } else {
        RobotGameInfo("SAVE");
    }
}

void RobotGameWindow::ReArrangeRobots() {
    for (const RobotCellData& cell : m_Board.Cells()) {
        RobotGameCell& view = ViewAt(cell.m_nX, cell.m_nY);
        // The y is negated because rows count downwards: square (2, 1) lies at (184, -92).
        view.GetNode().SetPosition(Vec2(cell.m_nX, -cell.m_nY) * kPitch);
        view.SetDefaultPosition();
    }
}

void RobotGameWindow::CheckSwipe() {
    if (bSendToServer || IsMessageBlock(this)) return;
    if (Input::WasPointerPressed()) {
        m_bSwipe = false;
        m_hFirstPressPos = Input::PointerPosition();
    }
    if (!Input::IsPointerHeld() || m_bSwipe) return;

    if (const std::optional<eRobotDir> direction = DirectionOf(Input::PointerPosition() - m_hFirstPressPos)) {
        // The move comes while the pointer is still held. The flag is set even if Move then
        // refuses, so a swipe made during a slide is dropped, not kept for later.
        m_bSwipe = true;
        Move(*direction);
    }
}

void RobotGameWindow::Move(eRobotDir direction) {
    if (m_bMoving) return;
    MoveCell(direction);
    RestartRoutine(&RobotGameWindow::AnimationProcess);
}

void RobotGameWindow::MoveCell(eRobotDir direction) {
    if (IsMaxTurn()) return;
    // Only a slide that moves something costs a move and brings a new robot. Such a slide leaves
    // at least one square empty, so there is room for it. A board that this robot blocks is found
    // stuck only at the next swipe.
    if (m_Board.Slide(direction)) {
        ++m_nMoveCnt;
        m_Board.AddRandomCell();
        AudioPlayer::Instance().PlayEffect(AudioPlayer::m_RobotMove);
    } else if (m_Board.IsStuck()) {
        OfferAid("MSG_ROBOTGAME_MOVE_ERR", "MSG_ROBOTGAME_REMOVE_AD", "MSG_ROBOTGAME_REMOVE_MOONSTONE",
                 [this] { RemoveSmallBlock(); });
    }
}

// The views keep the pictures of the old board while they travel.
Routine RobotGameWindow::AnimationProcess() {
    m_bMoving = true;
    for (int frame = 0; frame < kLongestSlideFrames && SlideViews(); ++frame) co_await NextFrame();
    // Each view belongs to a fixed square, so all go home before UpdateData gives them the new
    // pictures; this also finishes a slide that ran into the frame limit.
    ReArrangeRobots();
    UpdateData();
    m_bMoving = false;
}

bool RobotGameWindow::SlideViews() {
    bool unfinished = false;
    for (const RobotCellData& cell : m_Board.Cells()) {
        if (cell.m_nObjX < 0) continue;
        Node& view = ViewAt(cell.m_nObjX, cell.m_nObjY).GetNode();
        const Vec2 goal = ViewAt(cell.m_nX, cell.m_nY).GetDefaultPosition();
        view.SetPosition(MoveTowards(view.Position(), goal, kSlideSpeed * Time::Delta()));
        unfinished |= view.Position() != goal;
    }
    return unfinished;
}

// Without the player's settings there is no result of today to beat.
int RobotGameWindow::BestToday() {
    const Shared<CPlayerSetting>& setting = SessionData::Instance().PLAYER_SETTING_INFO;
    if (!setting) return 0;
    return MiniGameRules::RobotBestToday(Util::ToInt(setting->ps_robotgamecnt, -1),
                                         Util::ToLong(setting->ps_robotgamedate, 0),
                                         TimeManager::GetCurrentTimestamp());
}

int RobotGameWindow::GetMaxTurnCount() {
    return MiniGameRules::RobotMoveLimit(BestToday());
}

// More than a question: at the limit it also offers an extension, or ends the game once all are
// used, and the swipe that asked moves nothing.
bool RobotGameWindow::IsMaxTurn() {
    if (m_nMoveCnt < GetMaxTurnCount()) return false;
    if (m_nShowAdCnt >= MiniGameRules::kRobotExtensions) {
        GameOver();
    } else {
        OfferAid("MSG_ROBOTGAME_FAIL_CONFIRM", "MSG_ROBOTGAME_AD", "MSG_ROBOTGAME_MOONSTONE", [this] { Add5Turn(); });
    }
    return true;
}

void RobotGameWindow::Add5Turn() {
    ++m_nShowAdCnt;
    // Lowering the count, not raising the limit, gives the extra moves. The same count is shown,
    // compared with today's best and sent by SAVE.
    m_nMoveCnt -= MiniGameRules::kRobotExtensionMoves;
    UpdateData();
}

void RobotGameWindow::GameOver() {
    MainScene::Instance().ShowMessageBox("#MSG_ROBOTGAME_END", eMessageBoxType::OK, "", [this](auto) { NewGame(); });
}

void RobotGameWindow::RemoveSmallBlock() {
    for (RobotCellData& cell : m_Board.Cells()) {
        if (cell.m_nValue > RobotBoard::kSmallLevel) continue;
        cell.m_nValue = 0;
        ViewAt(cell.m_nX, cell.m_nY).ShowMergeEffect();
    }
    // A board of nothing but small robots is empty now, and could never move again.
    if (m_Board.IsStuck()) m_Board.AddRandomCell();
    UpdateData();
}

void RobotGameWindow::OfferAid(const char* problemId, const char* forVideoId, const char* forMoonStonesId, Action aid) {
    // Asked once and captured, so that the player pays in the way the text offered, even if a
    // video becomes ready meanwhile.
    const bool hasVideo = MobileADManager::Instance().IsLoadedRewardAD(false);
    const std::string offer =
        hasVideo ? GetString(forVideoId) : GetString(forMoonStonesId, MiniGameRules::kRobotAidPrice);
    MainScene::Instance().Confirm(GetString(problemId) + "\n" + offer, [this, hasVideo, aid = std::move(aid)] {
        if (hasVideo) {
            MobileADManager::Instance().ShowRewardAds(WhileAlive(aid));
        } else {
            RobotGameInfo("SPENT", aid);
        }
    });
}

void RobotGameWindow::RobotGameInfo(const std::string& mode, Action onPaid) {
    // Tests and raises the flag in one step, so a second request is turned away while one is out.
    if (std::exchange(bSendToServer, true)) return;
    Log::Info("Send RobotGameInfo!");

    CRobotGameInfo request;
    request.m_nValue = ToText(m_nMoveCnt);
    request.m_strMode = mode;
    Send(&Server::RobotGame, request, [this, mode, onPaid = std::move(onPaid)](const CRobotGameInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        if (mode != "SAVE") {
            bSendToServer = false;
            return Invoke(onPaid);
        }
        if (reply.ROBOT_DATA) {
            if (!session.PLAYER_SETTING_INFO) session.PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>();
            session.PLAYER_SETTING_INFO->ps_robotgamecnt = reply.ROBOT_DATA->ps_robotgamecnt;
            session.PLAYER_SETTING_INFO->ps_robotgamedate = reply.ROBOT_DATA->ps_robotgamedate;
        }
        // The board is still complete here. Should the new best not cover this result, UpdateData
        // asks for another SAVE, which the flag, still raised, turns away.
        UpdateData();
        RestartRoutine(&RobotGameWindow::ShowCompleteView);
    }).OnFailure([this](const auto& failure) {
        // With the flag down after a failed save, the next swipe ends in UpdateData, which finds
        // the board complete and can try again.
        bSendToServer = false;
        ShowServerError(failure);
    });
}

Routine RobotGameWindow::ShowCompleteView() {
    // UpdateData can start this routine without a request, so the flag is raised here too; NewGame
    // lowers it after the popup.
    bSendToServer = true;
    co_await Seconds(0.4f);
    ShowPopup(Popup::Complete, [this](const auto&) { NewGame(); });
}
