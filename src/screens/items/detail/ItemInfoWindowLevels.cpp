// Level-ups, limit breaks and the insignia.

#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/widgets/ItemIcon.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"
#include "shell/widgets/CirclePartProgress.h"
#include "shell/widgets/ScrollList.h"

namespace {

/// An insignia's bonus is in percent, and an option's value in tenths of one.
constexpr float kTenths = 10;

}  // namespace

void ItemInfoWindow::BindLevels(Binder& layout) {
    BIND_FIELDS(layout, m_LevelUpItemArea, m_LevelUpCoinLabel, m_LevelUpButtonLabel, m_BreakLimitArea,
                m_BreakLimitBtnLabel, m_LevelupItemStoneCountLabel, m_ItemLevelupStoneLabel, m_BookItemLabel,
                m_LevelupCircleProgress, m_BreakLimitExtraArea, m_ExtraBreakLimitLabel, m_ExtraBreakLimitItemCntLabel);
    BIND_FIELDS(layout, m_InsigniaIcon_Main, m_InsigniaIcon_Need, m_InsigniaIcon_Cnt, m_InsigniaLevel, m_InsigniaValue,
                m_InsigniaItemNeed, m_InsigniaCoinNeed, m_InsigniaItemCnt, m_InsigniaActionArea, m_InsigniaMaxArea);
    BIND_ACTIONS(layout, OnLevelUpItem, OnBreakLimit, OnInsigniaEnchant, OnShowInsigniaHelp);
}

// One number, the limit, counts level-ups first and limit breaks after them. Taking kLevelUps off
// gives the breaks, which are negative while level-ups remain: two past kLevelUps means 2 breaks.
// The sign and kExtraLimit then choose which of the three areas is shown.
void ItemInfoWindow::UpdateLevels() {
    SessionData& session = SessionData::Instance();
    const int limit = ItemRules::LimitOf(*m_ItemData);
    const int breaks = limit - ItemRules::kLevelUps;
    m_LevelUpItemArea->SetActive(breaks < 0);
    m_BreakLimitArea->SetActive(breaks >= 0 && limit < ItemRules::kExtraLimit);
    m_BreakLimitExtraArea->SetActive(limit >= ItemRules::kExtraLimit);

    // The labels below are filled whichever area is visible. An item three short of kLevelUps
    // therefore puts -3 into the break label, which its hidden area keeps out of sight.
    m_LevelUpCoinLabel->SetText(Util::ToNumber(ItemRules::LevelUpPrice(*m_ItemData)));
    m_LevelUpButtonLabel->SetText(
        fmt::format("{} ({}/{})", GetString("BTN_LEVELUP_ITEM"), limit, ItemRules::kLevelUps));

    m_LevelupItemStoneCountLabel->SetText(ToText(ItemRules::BreakLimitStones(*m_ItemData)));
    m_BreakLimitBtnLabel->SetText(fmt::format("{} ({}/{})", GetString("BTN_BREAK_LIMIT"), breaks, GetForgeValue()));
    m_LevelupCircleProgress->SetProgress(breaks);
    m_BookItemLabel->SetText(session.GetItemName(ItemRules::kLimitStone));
    m_ItemLevelupStoneLabel->SetText(Util::ToNumber(session.GetConsumableItemCount(ItemRules::kLimitStone)));
    UpdateExtraBreak();
}

void ItemInfoWindow::UpdateExtraBreak() {
    const auto costs = ItemRules::ExtraBreakCosts(*m_ItemData);
    // The loop runs over the costs, so the layout must hold at least as many count labels as there
    // are costs.
    for (int index = 0; index < Count(costs); ++index) {
        m_ExtraBreakLimitItemCntLabel[index]->SetText(ToText(costs[index].count));
    }
    // A third option code above zero means that the item already has that option, and its name
    // replaces the general caption. The 2 passed below is its index, counted from 0.
    const bool hasThirdOption = Util::ToInt(m_ItemData->im_option_code3, 0) > 0;
    m_ExtraBreakLimitLabel->SetText(hasThirdOption ? SessionData::Instance().GetItemSpecialOptionName(m_ItemData, 2)
                                                   : GetString("LABEL_BREAK_LIMIT_EXTRA"));
}

// The number of breaks the forge allows, found through the village's forge and then the row for
// its level. If either is missing, kBreaksWithoutForge applies; a row whose value cannot be read
// as a number counts as 0.
int ItemInfoWindow::GetForgeValue() {
    constexpr int kForge = static_cast<int>(eVillageCode::Forge);
    const SessionData& session = SessionData::Instance();
    const auto forge = session.GetVillageInfo(kForge);
    const auto row = forge ? session.GetVillageLevelCode(kForge, Util::ToInt(forge->vl_level, 0)) : nullptr;
    return row ? Util::ToInt(row->vl_option_value, 0) : ItemRules::kBreaksWithoutForge;
}

void ItemInfoWindow::OnBreakLimit() {
    const auto send = [this] { BreakLimitItemInfo("LIMITUP"); };
    // The extra limit is tested first, so an item that has reached it is not held back by the
    // forge. Below it, the forge's cap is checked before the usual question is asked.
    if (ItemRules::LimitOf(*m_ItemData) >= ItemRules::kExtraLimit) {
        AskThen(m_bBreakLimitExtraAsk, "#MSG_BREAK_LIMIT_EXTRA", send);
    } else if (m_bBreakLimitAsk && ItemRules::IsCappedByForge(*m_ItemData, GetForgeValue())) {
        // A player who is no longer asked hears this from the server instead.
        MainScene::Instance().ShowMessageBox("#MSG_BREAK_LIMIT_UNABLE");
    } else {
        AskThen(m_bBreakLimitAsk, "#MSG_BREAK_LIMIT_CONFIRM", send);
    }
}

// Sends one step in the given mode and copies the outcome into the item. The page is scrolled to
// the top before sending, as the closing effect is placed on the item's icon.
void ItemInfoWindow::BreakLimitItemInfo(const char* mode) {
    m_Scroller->ScrollToTop();
    CBreakLimitItemInfo request;
    request.m_nItemSID = ToText(m_nItemSID);
    request.m_strMode = mode;
    Send(&Server::BreakLimitItem, request, [this](const CBreakLimitItemInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        CItemData& item = *m_ItemData;
        // This must be read before the fields below are overwritten, because it asks about the
        // limit before this step. An item at kLevelUps - 1 has just taken its last level-up, and
        // the player is told so.
        if (ItemRules::LimitOf(item) == ItemRules::kLevelUps - 1) {
            MainScene::Instance().ShowMessageBox("#MSG_BREAK_LIMIT_ALERT");
        }
        item.im_limit = reply.im_limit;
        item.im_poten = reply.im_poten;
        item.im_level = reply.im_level;
        item.im_option_value = reply.im_option_value;
        item.im_option_value_extra = reply.im_option_value_extra;
        item.im_option_code3 = reply.im_option_code3;
        item.im_option_value3 = reply.im_option_value3;
        // Redraws after all the fields are in place; an earlier call would mix old and new values.
        ShowUpgrade();
        AudioPlayer::Instance().LevelUpHero();
        Util::CreatePrefab("Effect/EnchantEffect", m_Icon->GetNode());
    });
}

// With no insignia there is no row, so type 1 stands in: its icon and name are shown with level
// "0", a bonus of 0 and grey text. Once there is a row, all of these come from it.
void ItemInfoWindow::UpdateInsignia() {
    SessionData& session = SessionData::Instance();
    const int code = Util::ToInt(m_ItemData->im_insignia, 0);
    const Shared<InsigniaCode> row = code > 0 ? session.GetInsigniaCode(code) : nullptr;
    const int stone = ItemRules::kInsigniaBase + (row ? Util::ToInt(row->is_type, 1) : 1);
    const std::string level = fmt::format("{} {}/5", session.GetItemName(stone), row ? row->is_level.Str() : "0");
    // GetItemOptionName is given the value in tenths, so a bonus of 1.5 percent is passed as 15.
    const std::string bonus = session.GetItemOptionName(Util::ToInt(Row().im_base_avail, 0),
                                                        row ? Util::ToFloat(row->is_avail, 0) * kTenths : 0);

    m_InsigniaIcon_Main->SetSprite(session.GetItemIcon(stone));
    m_InsigniaLevel->SetText(row ? level : "[CCCCCC]" + level + "[-]");
    m_InsigniaValue->SetText(row ? GetString("LABEL_LAST_ABILITY", bonus) : bonus);
    m_InsigniaActionArea->SetActive(code < ItemRules::kMaxInsignia);
    m_InsigniaMaxArea->SetActive(code >= ItemRules::kMaxInsignia);
    // Asks for the price of the next code: none yet gives 1. At kMaxInsignia the clamp holds the
    // code at the maximum, so the lookup stays in range although the action area is hidden.
    UpdateInsigniaNeeds(std::clamp(code + 1, 1, ItemRules::kMaxInsignia));
}

void ItemInfoWindow::UpdateInsigniaNeeds(int nextCode) {
    SessionData& session = SessionData::Instance();
    const Shared<InsigniaCode> next = session.GetInsigniaCode(nextCode);
    // Without a row for the next code, the labels and icons keep what they showed before.
    if (!next) return;
    // The stones' code picks both icons and the owned count, so what is needed and what is in
    // stock always refer to the same stone.
    const ItemRules::Cost stones = ItemRules::InsigniaStones(*m_ItemData, *next);
    m_InsigniaCoinNeed->SetText("x" + Util::ToUnit(ItemRules::InsigniaCoins(*m_ItemData, *next)));
    m_InsigniaItemNeed->SetText("x" + ToText(stones.count));
    m_InsigniaIcon_Need->SetSprite(session.GetItemIcon(stones.code));
    m_InsigniaIcon_Cnt->SetSprite(session.GetItemIcon(stones.code));
    m_InsigniaItemCnt->SetText(Util::ToNumber(session.GetConsumableItemCount(stones.code)));
}

void ItemInfoWindow::OnInsigniaEnchant() {
    CInsigniaEnahcnatInfo request;
    request.m_nItemSID = ToText(m_nItemSID);
    request.m_strMode = "LEVELUP";
    Send(&Server::InsigniaEnahcnat, request, [this](const CInsigniaEnahcnatInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        // Storing the code is enough, since UpdateInsignia works out level, bonus and next price
        // from it.
        m_ItemData->im_insignia = reply.im_insignia;
        Util::CreatePrefab("Effect/EnchantEffect", m_InsigniaIcon_Main->GetNode());
        ShowUpgrade();
    });
}

void ItemInfoWindow::OnShowInsigniaHelp() {
    MainScene::Instance().m_HelpWindow->ShowHelpWindowWithID("LABEL_INSIGNIA_CARVING", "LABEL_INSIGNIA_DESC");
}
