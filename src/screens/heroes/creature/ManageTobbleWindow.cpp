/*
 * Runs the page where the player changes the creature's skin, looks at what it wears and levels
 * its skills. `ShowTobbleWindow` stores the close callback, loads the animation, draws skills and
 * slots, and registers `SetButtonData` to run again on a gold mine change. A skin change goes
 * through `UpdateCostume`, which writes the session and the server and then reloads the animation
 * here and in the lobby. A tapped slot hides the page and opens another window, whose callback
 * returns through `ShowAndUpdateItemInfo`.
 */
#include "screens/heroes/creature/ManageTobbleWindow.h"

#include "battle/flow/creature/TobbleAnimator.h"
#include "data/rules/ShopRules.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "protocol/requests/AccountRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/heroes/creature/LevelUpDragonControl.h"
#include "screens/heroes/creature/TobbleWindowScroller.h"
#include "screens/heroes/detail/CharacterItem.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/inventory/ManageItemWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"

REGISTER_COMPONENT(ManageTobbleWindow);

namespace {

constexpr int kSkins = 2;
constexpr int kLastTutorialStory = 12;

// With no usable number in the setting the fallback 0 applies, which means not in review.
bool IsInReview() {
    return Util::ToInt(SessionData::Instance().CONFIG_DATA->REVIEW_MODE, 0) > 0;
}

}  // namespace

void ManageTobbleWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_LevelUpTobbleControlList, m_LevelUpDragonControl, m_WindowScroller, m_hTobbleAnimator,
                m_CostumeButtonSet, m_CharacterItemList);
    BIND_ACTIONS(layout, OnLeftCostume, OnRightCostume);
}

void ManageTobbleWindow::ShowTobbleWindow(OnClose onClose) {
    m_hDelegate = std::move(onClose);
    LoadTobble();
    SetButtonData();
    ShowWindow();
    m_WindowScroller->ResetScroll();
    GoldMineWindow::SetChangeDelegate(*this, [this] { SetButtonData(); });
    m_CostumeButtonSet->SetActive(!IsInReview());
    UpdateItem();
}

void ManageTobbleWindow::OnCloseWindow() {
    HideWindow();
    Invoke(m_hDelegate, *this);
}

// Each row gets this same method as its redraw callback, so a change in one row redraws them all.
void ManageTobbleWindow::SetButtonData() {
    const Action redraw = [this] { SetButtonData(); };
    m_LevelUpDragonControl->SetSkillData(redraw, false);
    for (const auto& row : m_LevelUpTobbleControlList) row->SetSkillData(redraw, false);
}

// ---- The skin

void ManageTobbleWindow::LoadTobble() {
    // The flag is raised and its old value tested in one step, so repeated openings keep the
    // running animation. Only `ResetTobbleAnimator` lets the next call load again.
    if (std::exchange(m_bLoadTobbleAnimator, true)) return;
    m_nCostumeIndx = TobbleAnimator::WearsFullAutoSkin() ? 1 : 0;
    m_hTobbleAnimator->SetLibrary(TobbleAnimator::LibraryOf(eTeamDir::LEFT));
    m_hTobbleAnimator->PlayLooping("Idle_Down");
}

void ManageTobbleWindow::OnLeftCostume() {
    // The index wraps within 0 and 1, so with two skins left and right both lead to the other one.
    m_nCostumeIndx = (m_nCostumeIndx + 1) % kSkins;
    UpdateCostume();
}

void ManageTobbleWindow::OnRightCostume() {
    // Adding `kSkins` before subtracting keeps the remainder from going negative: from 0 it is (0
    // + 2 - 1) % 2 = 1.
    m_nCostumeIndx = (m_nCostumeIndx + kSkins - 1) % kSkins;
    UpdateCostume();
}

void ManageTobbleWindow::UpdateCostume() {
    SessionData& session = SessionData::Instance();
    // An unreadable setting becomes -1 before the ownership test. Without the package nothing is
    // written or sent, and the shop is offered instead.
    if (!ShopRules::OwnsPackage(Util::ToInt(session.PLAYER_SETTING_INFO->ps_shop_package5_recv, -1)))
        return OfferSkin();

    session.PLAYER_INFO->pl_tobble_skin = ToText(m_nCostumeIndx);
    SetPlayerInfoInfo(ToText(m_nCostumeIndx));
    // The flag must be cleared before `LoadTobble`, which would otherwise return at once and leave
    // the old skin on show. The lobby keeps its own animation and is reset separately.
    ResetTobbleAnimator();
    MainScene::Instance().SCENE_LOBBY->ResetTobbleAnimator();
    LoadTobble();
}

void ManageTobbleWindow::OfferSkin() {
    if (IsInReview()) return;
    MainScene::Instance().Confirm("#MSG_NO_TOBBLE_SKIN", [this] {
        MainScene& scene = MainScene::Instance();
        // Story 12 still gets the tutorial message; from 13 on the shop opens.
        if (Util::ToInt(SessionData::Instance().PLAYER_INFO->pl_story, 0) <= kLastTutorialStory) {
            return scene.ShowSimpleMessage(GetString("MSG_TUTORIAL_ING"));
        }
        // Closing comes first, so the opener's callback has run before the shop is shown.
        OnCloseWindow();
        scene.m_ShopWindow->SetScrollToSkin();
        scene.SCENE_LOBBY->ShowShopWindow();
    });
}

void ManageTobbleWindow::SetPlayerInfoInfo(const std::string& skin) {
    CSetPlayerInfoInfo request;
    request.m_strMode = "COSTUME";
    request.m_strValue = skin;
    Send(&Server::SetPlayerInfo, request, [skin] {
        SessionData::Instance().PLAYER_INFO->pl_tobble_skin = skin;
        SessionData::Instance().m_bFullAuto = true;
    });
}

// ---- The item

void ManageTobbleWindow::UpdateItem() {
    const auto onClick = [this](CharacterItem& slot) { OnClickSlot(slot); };
    for (int index = 0; index < Count(m_CharacterItemList); ++index) {
        // Every slot is emptied before the worn items are put in, so an item taken off since the
        // last draw does not linger. Slot ids start at 1, one above the list index.
        m_CharacterItemList[index]->m_ItemType = eEquipItemType::PellowItem1;
        m_CharacterItemList[index]->SetItem(nullptr, index + 1, onClick, nullptr);
    }
    for (const auto& [serial, item] : SessionData::Instance().ITEM_OBEJCT_INFO) {
        if (item->hr_sid_i() != SessionData::PELLOW_HERO_SID) continue;
        const int index = SessionData::GetItemSlotByItemType(item->ITEM_TYPE());
        if (index >= Count(m_CharacterItemList)) continue;
        m_CharacterItemList[index]->SetItem(item, index + 1, onClick, nullptr);
    }
}

void ManageTobbleWindow::OnClickSlot(CharacterItem& slot) {
    // Only a long press on a filled slot shows the item's details. A plain tap, or any press on an
    // empty slot, opens the list to choose from.
    if (slot.m_ClickMode != eCharacterItemClickMode::LongPress || !slot.GetItemData()) {
        return ShowItemList(slot.m_nSlotID);
    }
    MainScene::Instance().m_ItemInfoWindow->ShowItemInfoWindow(Util::ToLong(slot.GetItemData()->im_sid, 0),
                                                               [this] { ShowAndUpdateItemInfo(); });
    HideWindow();
}

void ManageTobbleWindow::ShowItemList(int slotId) {
    // Takes the id back to a list index: slot 1 reads element 0. `at` throws for an id outside the
    // list.
    const auto worn = m_CharacterItemList.at(slotId - 1)->GetItemData();
    MainScene::Instance().m_ManageItemWindow->ShowManageItemWindow(
        [this](ManageItemWindow&) { ShowAndUpdateItemInfo(); }, eItemObjectListMode::Select, {}, worn, 0,
        eEquipItemType::PellowItem1);
    HideWindow();
}

void ManageTobbleWindow::ShowAndUpdateItemInfo() {
    MainScene& scene = MainScene::Instance();
    // Both the item list and the item details come back here, so the list is hidden only if it is
    // the one showing. Power is recalculated before the skills and slots are drawn again.
    if (scene.m_ManageItemWindow.IsVisible()) scene.m_ManageItemWindow->HideWindow();
    SessionData::Instance().CalcAllCP();
    SetButtonData();
    ShowWindow();
    UpdateItem();
}
