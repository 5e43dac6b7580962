// Who wears the item: binding it to them, taking it off, and parting with it.

#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/creature/ManageTobbleWindow.h"
#include "screens/items/ItemActions.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"

void ItemInfoWindow::BindOwner(Binder& layout) {
    BIND_FIELDS(layout, m_HeroArea, m_HeroEmptyArea, m_PellowArea, m_PellowEmptyArea, m_ItemOwnerHeroSprite,
                m_ItemOwnerHeroName, m_UnEquipButton, m_BelongButton_Set, m_BelongButton_UnSet, m_DiassembleButton);
    BIND_ACTIONS(layout, OnGotoHero, OnGotoPellow, OnManageItem, OnItemUnEquip, OnSetBelongItem, OnUnSetBelongItem,
                 OnDiassembleItem);
}

// The four areas exclude one another: a creature's item shows one of the Pellow pair, and any
// other item one of the hero pair. The hero is not looked up for a creature's item, so its hero
// area stays hidden. If the wearer's id matches no hero in the session, the empty hero area is
// shown, while the unequip button still follows IsWorn.
void ItemInfoWindow::UpdateOwner() {
    const CItemData& item = *m_ItemData;
    const bool creature = item.IsPellowItem();
    const bool worn = ItemRules::IsWorn(item);
    const Shared<CHeroData> hero = creature ? nullptr : SessionData::Instance().GetHeroData(item.hr_sid_i());
    m_PellowArea->SetActive(creature && worn);
    m_PellowEmptyArea->SetActive(creature && !worn);
    m_HeroArea->SetActive(hero != nullptr);
    m_HeroEmptyArea->SetActive(!creature && !hero);
    if (hero) {
        m_ItemOwnerHeroName->SetText(GetString("LABEL_ITEM_OWNER", WearerName()));
        m_ItemOwnerHeroSprite->SetSprite(SessionData::GetCharacterSpriteName(hero->hr_code_i(), hero->hr_costume_i()));
    }

    m_UnEquipButton->SetActive(worn);
    // A bound item offers release and neither binding nor disassembly; an unbound one offers the
    // opposite.
    m_BelongButton_Set->SetActive(!item.IsBound());
    m_BelongButton_UnSet->SetActive(item.IsBound());
    m_DiassembleButton->SetActive(!item.IsBound());
}

// The creature's id has a fixed name and is tested before the heroes are searched. An empty result
// means that no wearer was found, and OnSetBelongItem relies on that.
std::string ItemInfoWindow::WearerName() const {
    if (m_ItemData->hr_sid_i() == SessionData::PELLOW_HERO_SID) return GetString("LABEL_ITEM_CREATURE");
    const Shared<CHeroData> hero = SessionData::Instance().GetHeroData(m_ItemData->hr_sid_i());
    return hero ? hero->GetHeroCode()->hr_name().Str() : "";
}

void ItemInfoWindow::OnGotoHero() {
    HideWindow();
    // The hero's window may open this one again, for another item and with a close action of its own.
    const auto comeBack = [this, itemSid = m_nItemSID, onClose = m_CloseDelegate] {
        // The item may be gone by the time the player comes back. Then this window stays closed
        // and its close action runs at once, so whoever opened it still gets control back.
        SessionData::Instance().GetItemData(itemSid) ? ShowItemInfoWindow(itemSid, onClose) : Invoke(onClose);
    };
    ShowHeroDetail(m_ItemData->hr_sid_i(), {}, WhileAlive(comeBack));
}

void ItemInfoWindow::OnGotoPellow() {
    HideWindow();
    MainScene::Instance().ResetLayout();
    MainScene::Instance().SCENE_LOBBY->ShowTobbleWindow();
}

void ItemInfoWindow::OnManageItem() {
    TopMenu::Instance().OnSideMenu_ManageItem();
}

void ItemInfoWindow::OnItemUnEquip() {
    const auto leave = [this] {
        // The item is fetched again before closing, so that the close action does not work with
        // the data from before it was taken off.
        m_ItemData = SessionData::Instance().GetItemData(m_nItemSID);
        OnCloseWindow();
        auto& creaturePage = MainScene::Instance().m_ManageTobbleWindow;
        // The creature page is refreshed only if it has been built already; otherwise there is
        // nothing on screen to update.
        if (creaturePage.IsBuilt()) creaturePage->UpdateItem();
    };
    ItemActions::SendEquipItemInfo(m_nItemSID, m_ItemData->hr_sid_i(), eItemPreviewCardMode::UnEqup, WhileAlive(leave));
}

void ItemInfoWindow::OnSetBelongItem() {
    MainScene& scene = MainScene::Instance();
    const std::string wearer = WearerName();
    // Binding ties the item to its wearer, so with nobody wearing it no question is asked and
    // nothing is sent.
    if (wearer.empty()) {
        scene.ShowMessageBox("#MSG_BELONG_NEEDS_WEARER");
        return;
    }
    // The two stat labels are quoted as they stand in the window, so they must be filled before
    // this. A label reading "Attack" becomes "Attack +15%".
    const std::string question = fmt::format("{}{} +15%\n{} +15%", GetString("MSG_BELONG_ITEM_SET", wearer),
                                             m_StatLabel[0]->GetText(), m_StatLabel[1]->GetText());
    scene.ShowMessageBox(question, eMessageBoxType::OKCANCEL, "", IfOK([this] { BelongItemInfo("SET"); }), {}, true);
}

// Release costs cash, so the box carries the price on its button, whereas binding uses a plain OK
// and Cancel box.
void ItemInfoWindow::OnUnSetBelongItem() {
    const MessageBox_ItemOption price{static_cast<int>(eItemType::Cash), ItemRules::kUnbindPrice,
                                      "#BTN_RELEASE_BELONG_ITEM"};
    MainScene::Instance().ShowMessageBox("#MSG_BELONG_ITEM_UNSET", eMessageBoxType::OK_USE_ITEM, "",
                                         IfOK([this] { BelongItemInfo("UNSET"); }), price);
}

void ItemInfoWindow::BelongItemInfo(const char* mode) {
    CBelongItemInfo request;
    request.m_nItemSID = ToText(m_nItemSID);
    request.m_strMode = mode;
    Send(&Server::BelongItem, request, [this](const CBelongItemInfoResultData& reply) {
        m_ItemData->im_belong = reply.im_belong;
        // The binding itself is stored above in any case; the session's items are updated only if
        // the reply brings some.
        if (reply.ITEM_RESULT) SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        ShowUpgrade();
    });
}

void ItemInfoWindow::OnDiassembleItem() {
    // A refusal ends the matter before the player is asked to confirm.
    if (ItemActions::RefuseDisassembly({m_ItemData})) return;
    MainScene::Instance().Confirm("#MSG_DIASSEMBLE_ITEM_CONFIRM", [this] {
        // On success the player is taken to the item management page, because the item this window
        // was showing no longer exists.
        ItemActions::DiassembleItemInfo({m_ItemData}, {}, WhileAlive([this] { OnManageItem(); }));
    });
}
