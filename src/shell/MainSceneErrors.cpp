/*
 * Turns failed requests into something the player can act on. Posts that could not be sent are
 * parked in the retry box, and refusals from the server go through COMMON_ERROR_PROCESS, where the
 * first matching code decides between a restart, a box with a way out and a plain box. The ways
 * out lead to the openers and the lobby.
 */
#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "protocol/InternetData.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "shell/message/MessageBox.h"
#include "shell/message/RetryBox.h"
#include "startup/landing/MaintenanceWindow.h"
#include "startup/landing/RestartGame.h"

void MainScene::SetDisconnectEvent() {
    InternetData::Instance().SetConnectionFailEvent(
        WhileAlive([this](const CRetryObject& post) { m_RetryBox->Park(post); }));
}

bool MainScene::HoldsUnsentRequests() const {
    return m_RetryBox && m_RetryBox->IsHolding();
}

// Returns null for the codes that show no box, so callers must check. The caller's onResult
// reaches only the plain box at the end; codes with their own way out drop it. Text and title go
// to the box as they are, without the "#" lookup of MainScene::ShowMessageBox.
Ref<MessageBox> MainScene::COMMON_ERROR_PROCESS(const Text& code, const Text& text, eMessageBoxType type,
                                                const std::string& title, OnResultMessageBox onResult, bool alignLeft) {
    // Both helpers capture this call's locals by reference, so they must not be stored. The answer
    // callbacks run later and may hold only `this` or nothing.
    const auto show = [&](eMessageBoxType buttons, OnResultMessageBox onAnswer) -> MessageBox& {
        return m_MessageBox->ShowMessageBox(text, buttons, title, std::move(onAnswer), {}, alignLeft);
    };
    const auto offer = [&](Action wayOut) -> MessageBox& {
        return show(eMessageBoxType::OKCANCEL, IfOK(std::move(wayOut)));
    };

    if (code == "ERROR_NONE") {
        Log::Error("ERROR_NONE!");
        return nullptr;
    }
    if (code == "ERROR_CHECK_MAINENANCE") {
        RefreshConfigInfo();
        return nullptr;
    }
    // Several requests can fail this way at once. The first sets the flag and restarts the game; a
    // later one finds it set and falls through to the plain box.
    if (code == "ERROR_SESSION_EXPIRE" && !std::exchange(m_bSessionExpired, true)) {
        Log::Warning("ERROR_SESSION_EXPIRE");
        RestartGame();
        return nullptr;
    }

    if (code == "IDS_ERROR_HERO_INVEN_EXCEED") return ShowHeroBagFull(text, title);
    if (code == "IDS_ERROR_ITEM_FULL") {
        MessageBox& box = show(eMessageBoxType::OKACTION, [](eMessageBoxResultType answer) {
            if (answer == eMessageBoxResultType::OK_ACTION)
                Instance().SCENE_LOBBY->ShowLobby(eContentsView::ManageItem);
        });
        box.SetActionLabel(GetString("LABEL_MSG_BTN_WEAPON_MG"));
        return box;
    }
    if (code == "IDS_ERROR_DUPLICATE_CONN") return show(type, IfOK(RestartGame));
    if (code == "IDS_NOT_ENOUGH_COIN") return offer([this] { OnShowGoldMine(); });
    if (code == "IDS_NOT_ENOUGH_CASH") return offer([this] { OpenMoonStoneShop(); });
    if (code == "IDS_ERROR_NOT_ENOUGH_ST") return offer([this] { OnShowCarrotFarm(); });
    if (code == "IDS_ITEM_UPDATE_REWARD") {
        return show(type, IfOK([this] {
                        ResetLayout();
                        SessionData::Instance().CONFIG_DATA->MAINTENANCE_MODE = "UPDATE";
                        m_MaintenanceWindow->ShowMaintenance(true);
                    }));
    }
    return show(type, std::move(onResult));
}

Ref<MessageBox> MainScene::ShowHeroBagFull(const Text& text, const std::string& title) {
    MessageBox& box = m_MessageBox->ShowMessageBox(text, eMessageBoxType::OKACTION, title, [this](auto answer) {
        // Has to come before ResetLayout, which can hide the summon window and so lose the choice.
        // The choice is kept whatever the answer, and is cleared when the summon window is not
        // showing, since the box then has no check box.
        m_bHeroFastDiassemble = m_SummonHeroWindow.IsVisible() && m_MessageBox->IsChecked();
        if (answer != eMessageBoxResultType::OK_ACTION) return;
        ResetLayout();
        SCENE_LOBBY->ShowLobby(eContentsView::DiassembleHero);
        m_ManageHeroWindow->m_HeroList->SelectDiassembleHeroFromSummon();
    });
    box.SetActionLabel(GetString("LABEL_MSG_BTN_DIASSEMBLE"));
    if (m_SummonHeroWindow.IsVisible()) {
        box.AddCustomCheckBox(GetString("LABEL_DIASSEMBLE_IMM"));
        if (m_bHeroFastDiassemble) box.SetDefaultAsk();
    }
    return box;
}

void MainScene::OpenMoonStoneShop() {
    // In a battle the shop opens over it and the battle is moved aside. Elsewhere, or with the
    // shop already open, the top menu's way is used.
    if (SessionData::Instance().m_eGamePlace == eGamePlace::Ingame && !m_ShopWindow.IsVisible()) {
        OnShowShopIngame();
    } else {
        m_TopMenu->OnSideMenu_ShowShopWindow();
    }
    m_ShopWindow->SetScrollToMoonStone();
}
