/*
 * Records the calls that the session store makes to the layers above it, so that a test can
 * compare them with a list of expected lines. One object implements four service interfaces and
 * installs itself as each of them when it is built. Most overrides turn their arguments into a
 * line through Note, and Take hands the lines over and starts again from none. The public flags
 * work the other way: a test sets them to choose what the store is told.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/services/AdServices.h"
#include "data/services/BattleServices.h"
#include "data/services/BridgeServices.h"
#include "data/services/ShellServices.h"

/// Stands in for the layers above the session store, and writes down what it asks of them, a line for each call.
class RecordingServices : ShellServices, BridgeServices, BattleServices, AdServices {
public:
    using Calls = std::vector<std::string>;

    // Each call names its base because all four share the name Install, and a bare call would be
    // ambiguous.
    RecordingServices() {
        ShellServices::Install();
        BridgeServices::Install();
        BattleServices::Install();
        AdServices::Install();
    }

    /// The calls since the last time.
    Calls Take() { return std::exchange(m_hCalls, {}); }

    template <class... Values>
    void Note(const Values&... values) {
        // The values are joined from left to right with a space between them, so Note("hero", 7,
        // 1, "of", 3) records "hero 7 1 of 3".
        std::string line;
        ((line += fmt::format("{}{}", line.empty() ? "" : " ", values)), ...);
        m_hCalls.push_back(line);
    }

    bool m_bLoading = false;
    bool m_bInBattle = false;
    bool m_bAdReady = true;
    /// The close handler of the last box or popup.
    Action m_OnClose;

private:
    // Leaves no line, only the latest state, so loading screens don't have to appear in a test's
    // expected calls.
    void ShowLoading(bool show, float) override { m_bLoading = show; }
    void ShowServerError(const Text& code, const Text&, Action onClose) override {
        Note("error", code);
        // The handler is kept and not run. A test calls m_OnClose itself to play the player
        // closing the box, and a later error or hero popup replaces it.
        m_OnClose = std::move(onClose);
    }
    void ShowOkBox(const Text& message) override { Note("box", message); }
    void ShowToast(const Text& message, const Text& style) override { Note(style, message); }
    void ShowPauseSplash() override { Note("show pause"); }
    void HidePauseSplash() override { Note("hide pause"); }
    void RefreshMailViews() override { Note("refresh mail"); }
    void LoadFirstScene() override { Note("first scene"); }
    void ShowLobbyFront() override { Note("lobby"); }
    void ShowShopWindow() override { Note("shop"); }
    void ShowHeroResult(int64_t heroSid, int number, int total, Action onClose) override {
        Note("hero", heroSid, number, "of", total);
        m_OnClose = std::move(onClose);
    }
    void ShowPointShopHero(eSpecialShopType shop, int64_t heroSid) override { Note(NameOf(shop), "hero", heroSid); }
    void ShowPointShopItem(eSpecialShopType shop, int64_t itemSid) override { Note(NameOf(shop), "item", itemSid); }
    void SetLeaguePoints(eSpecialShopType shop, const Text& points) override { Note(NameOf(shop), "points", points); }

    void Track(const Text& event, const std::vector<TrackingValue>& values) override {
        // The number of values varies, so the line is joined here first. Only the value of each
        // entry is recorded, after the event name.
        std::string line = event;
        for (const TrackingValue& value : values) line += " " + value.value;
        Note(line);
    }
    void UnlockAchievement(eAchievementType type, int value) override { Note("achievement", ToText(type), value); }
    void SendLocalPush(int id, int64_t delay, const Text&, const Text&, int set, int) override {
        // One service call both sets and cancels a push, told apart by `set`: 1 gives "notify 3
        // 600" for id 3 and delay 600, and other values give "cancel 3 600".
        Note(set == 1 ? "notify" : "cancel", id, delay);
    }
    void StartPurchase(const Text& sku, const Text&, const Text&) override { Note("purchase", sku); }

    bool IsBattleVisible() override { return m_bInBattle; }
    void StartStoryBattle(int stage, int level) override { Note("battle", stage, level); }
    void ClearSendState() override { Note("clear send state"); }

    bool IsLoadedRewardAD(bool) override { return m_bAdReady; }

    Calls m_hCalls;
};
