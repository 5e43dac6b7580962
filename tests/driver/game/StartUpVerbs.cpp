// The verbs that choose the phone, stand in for its browser and store, and give the start-up a bad day.

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Device.h"
#include "server/frame/World.h"
#include "shell/MainScene.h"
#include "startup/ads/MobileADManager.h"
#include "startup/story/ScenarioWindow.h"
#include "tests/driver/game/GameStage.h"

namespace {

TestServer& ServerOf(Journey& journey) {
    return journey.GetStage<GameStage>().GetServer();
}

void ChooseDevice(Journey& journey, Step& step) {
    if (step.Accept("without-browser")) return journey.LoseBrowser();
    if (step.Accept("locale")) {
        journey.GetStage<GameStage>().LeaveLanguageToScript();
        return Device::OverrideLanguage(step.Name());
    }
    Settings& settings = Settings::Instance();
    // Only the exact name "IOS" gives the system "ios"; every other store name counts as
    // "android".
    settings.m_strStore = step.Name();
    settings.m_strSystem = settings.m_strStore == "IOS" ? "ios" : "android";
}

void ExpectPage(Journey& journey, Step& step) {
    // The address is taken once and kept, because the pattern check, the request and the failure
    // message all need the same one.
    const std::string address = journey.TakeOpenedUrl();
    if (!MatchesPattern(address, step.Name())) throw JourneyFailure(fmt::format("the game opened '{}'", address));
    // With the pattern alone the step ends here. A further text means that the page is fetched as
    // well and must contain that text.
    if (step.AtEnd()) return;

    // Shared with the callback, which keeps its own reference, so an answer that comes after the
    // wait has given up still has somewhere to write. Until then the wait reports "no answer".
    const auto page = std::make_shared<std::string>("no answer");
    HttpClient::Instance().Send({.m_strUrl = address}, [page](const HttpResponse& response) {
        *page = response.Succeeded() ? response.m_strBody : response.m_strError;
    });
    const std::string wanted = step.Name();
    // An empty string ends the wait. Anything else is the complaint, made of the address and the
    // body or error that came back.
    journey.WaitUntilClear(1, [&] { return page->find(wanted) == std::string::npos ? address + ": " + *page : ""; });
}

void CloseForMaintenance(Journey& journey, Step& step) {
    TestServer& server = ServerOf(journey);
    // Counted from the server's clock rather than the machine's: at a server time of 1000, the
    // number 60 gives an end of 1060.
    const int64_t end = server.Now() + ToInt32(step.Number());
    server.Configure([end](server::Configuration& config) {
        config.m_Published.MAINTENANCE_MODE = "MAINTENANCE";
        config.m_Published.MAINTENANCE_TIME = ToText(end);
        config.m_Published.MAINTENANCE_DESC = "We are oiling the drawbridge.";
    });
}

void PublishTables(Journey& journey, Step& step) {
    const std::string version = step.Name();
    // Leaving the bundle out still writes an empty name below, so it replaces a bundle that was
    // configured before.
    const std::string bundle = step.AtEnd() ? "" : step.Name();
    ServerOf(journey).Configure([&](server::Configuration& config) {
        config.m_Published.TEXTASSET_VERSION = version;
        config.m_strTableBundle = bundle;
    });
}

void SignInElsewhere(Journey& journey, Step&) {
    // Opens the session directly in the server's world, so the verb itself tells the client
    // nothing. The member is read into the capture before the lambda is handed over.
    ServerOf(journey).Run(
        [member = GameStage::Member()](server::World& world) { world.Accounts().OpenSession(member); });
}

void AskOfHost(Journey&, Step& step) {
    if (step.Accept("store")) return SessionData::Instance().ChargeProcess(step.Name());
    step.Require("ad");
    // The message appears only from the reward callback, so a script can look for it to tell that
    // the reward came through.
    MobileADManager::Instance().ShowRewardAds([] { MainScene::Instance().ShowSimpleMessage("Rewarded"); });
}

void TellTale(Journey&, Step& step) {
    MainScene::Instance().m_ScenarioWindow->ShowScenarioWindow(ToInt32(step.Number()), {});
}

const Verb kDevice("device", ChooseDevice, Verb::When::BeforeStart);
const Verb kOpened("opened", ExpectPage);
const Verb kMaintenance("maintenance", CloseForMaintenance, Verb::When::BeforeStart);
const Verb kTables("tables", PublishTables, Verb::When::BeforeStart);
const Verb kElsewhere("sign-in-elsewhere", SignInElsewhere);
const Verb kHost("host", AskOfHost);
const Verb kTale("tale", TellTale);

}  // namespace
