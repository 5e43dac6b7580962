/*
 * Draws the popup of one building from session data and tables. ShowVillagePopupWindow stores the
 * building and the delegate, and UpdateData then works out the cost of the next step and passes it
 * to the drawing methods. Without such a cost, an alert or the main tower's coin exchange takes
 * its place. For the main tower a routine counts down to the reward and updates m_nTowerRestTime,
 * which decides whether a claim is sent. The outcome of an action is left in m_eResult for the
 * delegate to read.
 */
#include "screens/economy/village/VillagePopupWindow.h"

#include "data/TimeManager.h"
#include "data/rules/ShopRules.h"
#include "data/tables/rows/VillageCode.h"
#include "data/tables/rows/VillageLevelCode.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/shop/widgets/ConsumableItem_Counter.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/economy/village/Village.h"
#include "screens/economy/village/VillageStructure.h"
#include "shell/GetString.h"
#include "shell/labels/PriceLabel.h"

REGISTER_COMPONENT(VillagePopupWindow);

namespace {

/// The values of `vl_type` that add a button.
constexpr int kTypeWithEnter = 1;
constexpr int kTypeWithClaim = 2;
/// The main tower is taller than the popup's picture.
constexpr float kTowerScale = 0.78f;

// Green marks a requirement that is met and red one that is not. The closing [-] ends the colour,
// so that it does not run on into the separator.
std::string GetBuildingName(const VillageRules::Requirement& need) {
    const bool isMet = SessionData::Instance().CheckBuildRequire(need.building, need.level);
    const std::string name = GetString("LABEL_STRUCT_LV", Village::NameOf(eVillageCode{need.building}), need.level);
    return fmt::format("[{}]{}[-]", isMet ? "00FF00" : "FF0000", name);
}

}  // namespace

void VillagePopupWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_StructureSprite, m_StructureName, m_StructureOption, m_ConsumableArea, m_ConsumableList,
                m_ConsumableNone, m_CoinPrice, m_RequireStructure, m_MaxLevelAlert, m_MainTowerCoinExchangeArea,
                m_ExchangePrice, m_ExchangeGain);
    BIND_FIELDS(layout, m_ActionButton, m_ActionLabel, m_EnterButton, m_ClaimButton, m_TowerRewardTimeLabel,
                m_RewardLED, m_ExpandButton, m_CircusButton);
    BIND_ACTIONS(layout, OnLevelUp, BuyBuildingMaterial, OnRecvTowerReward, OnExchangeTowerCoin, OnEnterStructure,
                 OnExpand, OnFreeMoonsStoneView);
}

void VillagePopupWindow::ShowVillagePopupWindow(const VillageStructure& structure, OnResult onResult) {
    // The window is used again for other buildings, so the last visit's result must not reach the
    // new delegate.
    m_eResult = eVillagePopupResult::None;
    m_hDelegate = std::move(onResult);
    m_nStructureID = structure.m_nStructureID;
    UpdateData(true);
    // A dig changes the coins that the prices here are compared with, so the popup asks to be
    // redrawn after one.
    GoldMineWindow::SetChangeDelegate(*this, [this] { UpdateData(true); });
}

void VillagePopupWindow::OnCloseWindow() {
    // The delegate runs before the base class closes the window, so m_eResult has to be set before
    // this method is called.
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

void VillagePopupWindow::UpdateData(bool show) {
    const auto cost = VillageRules::NextWorkCost(SessionData::Instance(), static_cast<int>(m_nStructureID),
                                                 Village::Building(m_nStructureID));
    // Set before DrawButtons, which takes the label and colour from it. OnLevelUp reads it later
    // to decide whether to ask first.
    m_bReasearchMode = cost && cost->isResearch;
    DrawBuilding();
    ExpandWindow(cost.has_value());
    if (cost) DrawCost(*cost);
    DrawButtons(cost.has_value());

    if (show) ShowWindow();
    // Stopping first keeps repeated updates from running several countdowns, and ends the tower's
    // when another building is shown. ShowWindow has to come earlier, because the countdown starts
    // only in a visible window.
    StopRoutine(&VillagePopupWindow::CheckTowerReward);
    if (m_nStructureID == eVillageCode::MainTower && IsVisible()) StartRoutine(&VillagePopupWindow::CheckTowerReward);
}

void VillagePopupWindow::DrawBuilding() {
    const SessionData& session = SessionData::Instance();
    const int code = static_cast<int>(m_nStructureID);
    const auto row = session.GetVillageCode(code);
    const auto built = Village::Building(m_nStructureID);
    // A building site is drawn as level 1, a preview of what it will give. A built level is capped
    // by the table: 12 with a maximum of 10 shows 10.
    const int level = built ? std::min(Util::ToInt(built->vl_level, -1), Util::ToInt(row->vl_maxlevel, -1)) : 1;
    const int research = built ? Util::ToInt(built->vl_extra, -1) : 0;

    const std::string name = Village::NameOf(m_nStructureID);
    std::string title = built ? GetString("LABEL_STRUCT_LV", name, level) : GetString("LABEL_STRUCT_BUILD", name);
    if (research > 0) title += fmt::format("[00FF00] [SUP]+{}[-] [-]", research);
    m_StructureName->SetText(title);

    const auto levelRow = session.GetVillageLevelCode(code, level);
    // The level's value and the building's extra are added up, so 50 and 5 show 55. A missing
    // level row counts as 0.
    const int value = (levelRow ? Util::ToInt(levelRow->vl_option_value, -1) : 0) + (built ? built->EXTRA_VALUE() : 0);
    m_StructureOption->SetText(Util::Format(row->vl_option(), value));

    m_StructureSprite->SetSprite(Village::PictureOf(m_nStructureID, level));
    // Set for each building, as the sprite would otherwise keep the tower's scale after the tower
    // was shown.
    m_StructureSprite->GetNode().SetScale(m_nStructureID == eVillageCode::MainTower ? kTowerScale : 1);
}

void VillagePopupWindow::ExpandWindow(bool expand) {
    const bool isMainTower = m_nStructureID == eVillageCode::MainTower;
    // Exactly one of these three areas is active, whatever the building and the cost.
    m_ConsumableArea->SetActive(expand);
    m_MaxLevelAlert->SetActive(!expand && !isMainTower);
    m_MainTowerCoinExchangeArea->SetActive(!expand && isMainTower);
    PriceLabel::Show(*m_ExchangePrice, VillageRules::kExchangeCoins, SessionData::Instance().PLAYER_INFO->COIN());
    m_ExchangeGain->SetText(ToText(VillageRules::kExchangeCash));
}

void VillagePopupWindow::DrawCost(const VillageRules::WorkCost& cost) {
    PriceLabel::Show(*m_CoinPrice, cost.coins, SessionData::Instance().PLAYER_INFO->COIN());

    // The second condition keeps its separator when it stands alone.
    std::string required;
    // Slot 1 alone gives "A", both slots give "A / B", and slot 2 alone gives " / B".
    for (const auto& need : cost.requirements) required += (need.slot > 1 ? " / " : "") + GetBuildingName(need);
    m_RequireStructure->SetActive(!required.empty());
    m_RequireStructure->SetText(GetString("LABEL_BUILD_REQUIRE", required));

    // Each material keeps its own counter, so a gap in the table is a gap on screen.
    for (int slot = 1; slot <= Count(m_ConsumableList); ++slot) {
        // With materials in slots 1 and 3, the second counter gets a default Material and is
        // hidden by SetItem.
        const auto found = std::ranges::find(cost.materials, slot, &VillageRules::Material::slot);
        const auto material = found == cost.materials.end() ? VillageRules::Material{} : *found;
        m_ConsumableList[slot - 1]->SetItem(material.code, material.count);
    }
    m_ConsumableNone->SetActive(cost.materials.empty());
}

void VillagePopupWindow::DrawButtons(bool canGrow) {
    const bool isBuilt = static_cast<bool>(Village::Building(m_nStructureID));
    const char* action = isBuilt ? "LABEL_VILLAGE_LEVELUP" : "LABEL_VILLAGE_BUILD";
    m_ActionButton->SetActive(canGrow);
    m_ActionLabel->SetText(GetString(m_bReasearchMode ? "LABEL_VILLAGE_RESEARCH" : action));
    m_ActionLabel->SetColor(m_bReasearchMode ? Color::Green : Color::White);

    const int type = Util::ToInt(SessionData::Instance().GetVillageCode(static_cast<int>(m_nStructureID))->vl_type, -1);
    m_EnterButton->SetActive(type == kTypeWithEnter);
    // Claiming needs a finished building, whereas entering is offered on a building site too.
    m_ClaimButton->SetActive(type == kTypeWithClaim && isBuilt);
    m_ExpandButton->SetActive(CanExpand());
    m_CircusButton->SetActive(m_nStructureID == eVillageCode::Circus);
}

bool VillagePopupWindow::CanExpand() const {
    // The farm's button goes away once the carrot storage is owned. Storage and motel share one
    // package, so owning it removes the button from both.
    if (m_nStructureID == eVillageCode::CarrotFarm) return !Village::HasCarrotStorage();
    if (m_nStructureID != eVillageCode::Storage && m_nStructureID != eVillageCode::Motel) return false;
    return !ShopRules::OwnsPackage(Util::ToInt(SessionData::Instance().PLAYER_SETTING_INFO->ps_shop_package3_recv, -1));
}

Routine VillagePopupWindow::CheckTowerReward() {
    // Worked out once per run, so a new tower date takes effect only when UpdateData restarts the
    // routine.
    const int64_t dueAt =
        Util::ToLong(SessionData::Instance().GetVillageData()->vl_tower_date, 0) + VillageRules::kTowerRewardInterval;
    m_RewardLED->SetActive(false);
    while (true) {
        m_nTowerRestTime = dueAt - TimeManager::GetCurrentTimestamp();
        // The time is shown down to 0, the ready text from -1 to -3, and -4 ends the loop. A
        // reward long overdue leaves on the first pass, without waiting.
        if (m_nTowerRestTime < -kClaimDelay) break;
        m_TowerRewardTimeLabel->SetText(m_nTowerRestTime < 0
                                            ? GetString("LABEL_RECV_REWARD_READY")
                                            : Util::ToTimeFormat(m_nTowerRestTime, "LABEL_TIME_FORMAT1"));
        co_await Seconds(0.1f);
    }
    m_TowerRewardTimeLabel->SetText(GetString("LABEL_RECV_REWARD"));
    m_RewardLED->SetActive(true);
}
