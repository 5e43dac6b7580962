/*
 * Runs a treasure box that describes its contents through a tooltip and, if it belongs to a stage
 * area, can be claimed. A press goes through OnOpenBox to a server request; OnReceived then stores
 * the reward and the area record, tells the parent view and shows the result popup. A box set up
 * by SetSpecialDungeon is given no area, and OnOpenBox ignores a box without a positive one.
 */
#include "screens/progress/rewards/StageRewardBox.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/progress/map/DungeonAreaDetailView.h"
#include "screens/progress/rewards/RewardResultWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/widgets/EnabledTint.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(StageRewardBox);

namespace {

// A tutorial step that is played again must go on, though its box was opened the first time.
void OnRefused(const CReceiveStageBonusInfoData& failure) {
    MainScene& scene = MainScene::Instance();
    if (!scene.IsTutorialStep()) return ShowServerError(failure);
    // The cells need no Init here, since SetEmpty hides the reward area that holds earlier
    // rewards.
    scene.m_RewardResultWindow->SetEmpty();
    scene.m_RewardResultWindow->ShowRewardResultWindow();
}

}  // namespace

void StageRewardBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_BoxSprite, m_OpenRewardEffect, m_BoxType);
    BIND_ACTIONS(layout, OnOpenBox);
}

void StageRewardBox::SetDungeonArea(int nArea, int nLevel, int nBoxType) {
    m_nDungeonArea = nArea;
    m_BoxType = nBoxType;
    SetTooltip(eItemCategory::REWARDBOX, nBoxType, nLevel, nArea);
}

// Leaves m_BoxType alone, so the sprite keeps the number bound from the layout.
void StageRewardBox::SetSpecialDungeon(eGameType hDungeonType, int nLevel, int nProgress) {
    SetTooltip(eItemCategory::SPECIAL_REWARDBOX, static_cast<int>(hDungeonType), nLevel, nProgress);
}

// The subject is the slot of a stage box or the type of a special dungeon; the place is the area
// or the step within the round.
void StageRewardBox::SetTooltip(eItemCategory category, int subject, int level, int place) {
    TooltipLauncher& tooltip = *GetComponent<TooltipLauncher>();
    tooltip.m_ItemCategory = category;
    tooltip.m_nSID = subject;
    tooltip.m_nCustom1 = level;
    tooltip.m_nCustom2 = place;
}

void StageRewardBox::SetEnable(bool enable) {
    m_bEnable = enable;
    m_BoxSprite->SetColor(EnabledTint(enable));
    // The box starts out closed again, so a caller that wants it open calls Open afterwards.
    Close();
}

void StageRewardBox::SetOpen(bool open) {
    m_bOpen = open;
    m_BoxSprite->SetSprite((open ? "TreasureBoxOpen" : "TreasureBox") + ToText(m_BoxType));
    // The effect marks a box that can be claimed now: enabled, still closed and in a stage area.
    m_OpenRewardEffect->SetActive(m_bEnable && !open && m_nDungeonArea > 0);
}

void StageRewardBox::OnOpenBox() {
    if (m_nDungeonArea <= 0) return;
    // In the tutorial a disabled or opened box sends the request too; if the server refuses,
    // OnRefused shows the empty popup in place of an error.
    if ((m_bEnable && !m_bOpen) || MainScene::Instance().IsTutorialStep()) ReceiveStageBonusInfo();
}

void StageRewardBox::ReceiveStageBonusInfo() {
    CReceiveStageBonusInfo request;
    request.m_nDungeonArea = ToText(m_nDungeonArea);
    request.m_nSlot = ToText(m_BoxType);
    Send(&Server::ReceiveStageBonus, request,
         [this](const CReceiveStageBonusInfoResultData& reply) { OnReceived(reply); })
        .OnFailure(OnRefused)
        .While(*this);
}

void StageRewardBox::OnReceived(const CReceiveStageBonusInfoResultData& reply) {
    SessionData& session = SessionData::Instance();
    RewardResultWindow& rewards = *MainScene::Instance().m_RewardResultWindow;
    // Cleared before UpdateItem, whose callback adds the rewards to the popup.
    rewards.Init();
    session.UpdateItem(reply.ITEM_RESULT, [&](const CommonItemInfo& reward) { rewards.AddReward(reward); });

    // A reply without area data leaves the stored record as it was.
    if (reply.DUNGEON_AREA_DATA) {
        const int area = Util::ToInt(reply.DUNGEON_AREA_DATA->dn_area_id, -1);
        session.DUNGEON_AREA_INFO[area] = reply.DUNGEON_AREA_DATA;
        session.MakeDungeonStarSumTable(area);
    }
    // Told after the session is updated, so that whatever the parent reads from it is the new
    // record.
    m_hParent->OnBoxClaimed();
    rewards.ShowRewardResultWindow();
    AudioPlayer::Instance().GradeUpItem();
}
