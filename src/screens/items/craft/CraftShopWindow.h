#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/window/CWindow.h"

class CraftShopConsumablePopupWindow;
class CraftShopTable;
class Label;
class Sprite;
struct CCraftShopInfoResultData;

/// The craft shop: three work tables, and a make area that turns out a material in an hour.
class CraftShopWindow : public CWindow {
public:
    /// `applied` is false after a refusal, and for a reply that was unreadable or out of date.
    using OnDone = std::function<void(bool applied)>;
    static constexpr int kAllTables = 0;

    /// `onClose` also runs if the shop cannot be opened.
    void ShowCraftShopWindow(Action onClose);
    /// Refused while a material is flying to the make area.
    void OnCloseWindow() override;
    /// The make area is always redrawn.
    void Refresh(int tableId);

    // CraftShopWindowRequests.cpp
    /// Without `onDone`, everything is redrawn afterwards.
    void CraftShopInfo(const std::string& mode, int workTable, int slotId, OnDone onDone = {});
    /// Stores a successful reply, unless a later one has been stored already.
    bool Accept(const CCraftShopInfoResultData& reply);

    void StartMakeItem(int itemCode);
    void OnCompleteMake() { CompleteMaking("MAKE_COMPLETE"); }
    void OnImmCompleteMake();

    /// Schedules the notification of a work table or of the make area.
    static void NotifyAfter(int id, int64_t seconds);
    /// Sends a collected piece to the top bar's menu.
    static void FlyToBag(const Node& from, const std::string& sprite, Action onArrive = {});

    void Bind(Binder& layout) override;

    std::vector<Ref<CraftShopTable>> m_CraftShopTableList;
    Ref<CraftShopConsumablePopupWindow> m_CraftShopPopup;
    Ref<Node> m_MakeEmptyArea;

private:
    struct Order {
        std::string m_strMode;
        int m_nWorkTable;
        int m_nSlotID;
        OnDone m_OnDone;
    };

    void Open();
    void DrawMakeArea();
    void ShowMakeArea(const Ref<Node>& shown);
    Routine UpdateMakeProcess();
    void CompleteMaking(const std::string& mode);

    // CraftShopWindowRequests.cpp
    void SendFirstOrder();
    void FinishFirstOrder(bool applied);
    void OfferMissingPieces(const CCraftShopInfoResultData& shortage);

    Ref<Node> m_MakeArea;
    Ref<Node> m_MakeCompleteArea;
    Ref<Sprite> m_MakeSprite;
    Ref<Sprite> m_MakeSprite_Complete;
    Ref<Sprite> m_MakeProgress;
    Ref<Label> m_MakeTimeLabel;

    Action m_OnClose;
    /// The first is on its way.
    std::deque<Order> m_Orders;
    /// The sequence number of the last reply that was stored.
    int64_t nPacketSeq = -1;
};
