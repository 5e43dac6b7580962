/*
 * Runs one window as the shop of several battle modes. Opening it stores the shop type, which then
 * selects the goods, the point icon, the price text and whether the rank reward is shown.
 * Purchases go through a confirmation to the session, and reward claims go to the start window of
 * the league. Both pass a callback that closes this window, and closing tells whoever opened it.
 */
#include "screens/economy/shop/points/SpecialShopWindow.h"

#include "battle/flow/start/ColosseumStartWindow.h"
#include "data/rules/ColosseumRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/shop/points/SpecialShopItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/widgets/UIButtonHelper.h"

REGISTER_COMPONENT(SpecialShopWindow);

namespace {

using enum eSpecialShopType;

const char* PointIcon(eSpecialShopType shop) {
    switch (shop) {
        case Colosseum: return "Icon_Colosseumpoint";
        case MinorLeague: return "Icon_MinorLeaguepoint";
        default: return "Icon_BossPoint";
    }
}

/// "needed/held", in red while the player is short.
std::string MaterialText(const ShopGoods::Price& price) {
    // Holding 30 of 50 needed gives "[FF0000]50/30[-]", which is red; holding exactly 50 is enough
    // and gives white.
    const int held = SessionData::Instance().GetConsumableItemCount(price.m_nCode);
    return fmt::format("[{}]{}/{}[-]", held < price.m_nAmount ? "FF0000" : "FFFFFF", price.m_nAmount, held);
}

}  // namespace

void SpecialShopWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ItemList, m_TitleLabel, m_ShopPointArea, m_ShopPointIcon, m_ShopPointLabel, m_MaterialHint,
                m_RewardArea, m_RewardRank, m_RewardPoint, m_RewardIcon, m_ClaimButton);
    BIND_ACTIONS(layout, OnRecvMaxRankReward);
}

// The type must be set before the shelves and the reward area are filled, since both read it from
// the member.
void SpecialShopWindow::ShowSpecialShopWindow(eSpecialShopType hShopType, OnClose hDelegate, int nShopPoint) {
    m_hDelegate = std::move(hDelegate);
    m_SpecialShopType = hShopType;
    m_TitleLabel->SetText(GetString(std::string("LABEL_POINT_SHOP_") + NameOf(hShopType)));
    StockShelves();

    m_MaterialHint->SetActive(hShopType == SpecialDungeon);
    m_ShopPointArea->SetActive(hShopType != SpecialDungeon);
    m_ShopPointIcon->SetSprite(PointIcon(hShopType));
    m_ShopPointLabel->SetText(Util::ToNumber(nShopPoint));
    UpdateRewardArea();
    ShowWindow();
}

void SpecialShopWindow::OnCloseWindow() {
    // The opener is told first, while the window is still open.
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

// Meant for the two leagues: any type other than Colosseum yields the minor league's window.
ColosseumStartWindow& SpecialShopWindow::LeagueWindow(eSpecialShopType shop) {
    MainScene& scene = MainScene::Instance();
    return shop == Colosseum ? *scene.m_ColsseumStartWindow : *scene.m_MinorStartWindow;
}

// Fills the cells in listing order and hides those left over: with 8 cells and 5 listings, the
// last three are switched off and skipped.
void SpecialShopWindow::StockShelves() {
    const auto listings = ShopGoods::PointShop(m_SpecialShopType);
    for (int index = 0; index < std::ssize(m_ItemList); ++index) {
        SpecialShopItem& cell = *m_ItemList[index];
        cell.SetActive(index < std::ssize(listings));
        if (!cell.IsActiveSelf()) continue;

        // Item numbers start at 1, so the cell at index 0 buys item 1.
        cell.SetItem(index + 1, [this](int id) { AskToBuy(id); });
        cell.SetPriceIcon(PointIcon(m_SpecialShopType));
        cell.SetListing(listings[index]);
        // This shop is paid in materials that differ by row, so its price also shows how many the
        // player holds. It has to follow SetListing to replace the text set there.
        if (m_SpecialShopType == SpecialDungeon) cell.m_Price->SetText(MaterialText(listings[index].m_Price));
    }
    if (m_SpecialShopType != Boss) return;

    // The boss shop shows the row of the current boss only: with Hades the Poseidon row is hidden,
    // with any other boss the Hades row. This comes after the loop, which would switch the row on
    // again.
    const bool isHades = SessionData::Instance().m_hBossType == eBossCharacter::Hades;
    m_ItemList[isHades ? ShopGoods::kPoseidonRow : ShopGoods::kHadesRow]->SetActive(false);
}

// The item number is captured by value, as the answer arrives after this call has returned.
void SpecialShopWindow::AskToBuy(int nItemID) {
    MainScene::Instance().Confirm("#MSG_BUY_MATERIAL", [this, nItemID] {
        SessionData::Instance().BuySpecialShopItemInfo(m_SpecialShopType, nItemID,
                                                       WhileAlive([this] { OnCloseWindow(); }));
    });
}

void SpecialShopWindow::UpdateRewardArea() {
    m_RewardArea->SetActive(m_SpecialShopType == Colosseum || m_SpecialShopType == MinorLeague);
    if (!m_RewardArea->IsActiveSelf()) return;

    // Ranks are read from the league's start window, so that window must hold current values
    // before this shop opens.
    const ColosseumStartWindow& league = LeagueWindow(m_SpecialShopType);
    const int rank = league.m_nCurrentRank;
    const int paidRank = league.m_nMaxRank;
    // A rank that the standing could not give as a position counts as none.
    const bool isRanked = rank >= 1 && rank < ColosseumRules::kEntryRank;
    // The text names the rank already paid for only if both ranks lie from 1 to just below
    // kEntryRank; otherwise it names kEntryRank as the starting point.
    const bool wasPaid = isRanked && paidRank >= 1 && paidRank < ColosseumRules::kEntryRank;
    // Kept in a member because the claim checks it again. A player without a rank gets 0, which
    // disables the button.
    m_nRestPoint = isRanked ? ColosseumRules::BestRankPoints(paidRank, rank) : 0;

    m_RewardIcon->SetSprite(PointIcon(m_SpecialShopType));
    m_RewardRank->SetText(wasPaid ? GetString("LABEL_MAXRANK_RECV", paidRank)
                                  : GetString("LABEL_MAXRANK_RECV_N", ColosseumRules::kEntryRank));
    m_RewardPoint->SetText(isRanked ? ToText(m_nRestPoint) : GetString("LABEL_PACKAGE_CLOSED"));
    // A player outside the ranking is owed nothing either.
    m_ClaimButton->SetEnable(m_nRestPoint > 0);
}

void SpecialShopWindow::OnRecvMaxRankReward() {
    if (m_nRestPoint <= 0) return;
    // The league window makes the claim, since it owns the ranks that the reward is based on.
    LeagueWindow(m_SpecialShopType).OnRecvRewardMaxRank(WhileAlive([this] { OnCloseWindow(); }));
}
