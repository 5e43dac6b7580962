// Presses a button of the protocol harness and checks what comes back.

#include "data/SessionData.h"
#include "engine/json/Json.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"
#include "tests/driver/Journey.h"

namespace {

std::string StoreContents() {
    const SessionData& session = SessionData::Instance();
    return Json::Write(session.PLAYER_INFO) + Json::Write(session.MEMBER_DATA) + ToText(session.HERO_INFO.size());
}

// "post BuyItemInfo": the transport turns a reply that is unsigned or malformed into a refusal of its own.
const Verb kPost("post", [](Journey& journey, Step& step) {
    const std::string button = step.Name();
    const std::string before = StoreContents();
    std::string refusal;
    const Log::Listener listener([&](Log::Level, const std::string& line) {
        if (line.find("=======================") != line.npos) refusal = line;
    });

    Step tap(step.File(), 0, "tap " + button);
    journey.PlayStep(tap);
    journey.WaitUntilClear(Journey::kPatience, [&] { return refusal.empty() ? "no refusal has come" : ""; });
    if (refusal.starts_with("RECEIVE_DATA_SECURE_ERROR") || refusal.starts_with("PARSING_ERROR")) {
        throw JourneyFailure("the reply was unsigned or malformed: " + refusal);
    }
    if (StoreContents() != before) throw JourneyFailure("the store has changed");

    journey.Sleep(0.1f);
    if (MainScene::Instance().m_MessageBox.IsVisible()) MainScene::Instance().m_MessageBox->HideWindow();
});

}  // namespace
