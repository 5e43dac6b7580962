// The verbs that prepare and restart the game, move its clock and disturb its server.

#include "data/SessionData.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "tests/driver/game/GameStage.h"

namespace {

GameStage& StageOf(Journey& journey) {
    return journey.GetStage<GameStage>();
}

// Serves both the `player` verb and the `as` part of `restart`: the account's kind comes first,
// then the optional `with-popups`.
void ChoosePlayer(Journey& journey, Step& step) {
    const std::string kind = step.Name();
    StageOf(journey).ChoosePlayer(kind, step.Accept("with-popups"));
}

void Restart(Journey& journey, Step& step) {
    // The player has to be chosen before the restart at the end, because the start that follows
    // signs in to whichever account was chosen last.
    if (step.Accept("as")) ChoosePlayer(journey, step);
    const bool signIn = !step.Accept("by-hand");
    GameStage::Damage damage;
    damage.m_bCutPreferences = step.Accept("cutting-preferences");
    damage.m_bCutSettings = step.Accept("cutting-settings");
    // Emptying is only asked about when cutting was not, so the two flags are never set together.
    // `and-copy` is likewise only asked about once one of them is set, since the copy is spoiled
    // in the same way as the file.
    damage.m_bEmptySettings = !damage.m_bCutSettings && step.Accept("emptying-settings");
    damage.m_bCopyToo = (damage.m_bCutSettings || damage.m_bEmptySettings) && step.Accept("and-copy");
    damage.m_bSpoilSecrets = step.Accept("spoiling-secrets");
    StageOf(journey).Restart(signIn, damage);
}

// The amount is multiplied into seconds, so `2 minutes` moves the clock by 120 and a fraction such
// as 1.5 hours by 5400. A looked-up unit of 0 means that the name is not in the table, so no entry
// may have the value 0.
void MoveClock(Journey&, Step& step) {
    const std::map<std::string, int> units = {{"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}};
    const double amount = step.Number();
    const int unit = Lookup(units, step.Name());
    if (unit == 0) throw JourneyFailure("the clock moves by seconds, minutes, hours or days");
    WallClock::Advance(amount * unit);
}

void SetConfig(TestServer& server, Step& step) {
    const std::string key = step.Name();
    const std::string value = step.Name();
    server.Configure([&](server::Configuration& config) {
        // The pointer leads into the published configuration itself, so the assignment below
        // changes the setting in place. A key that is not there fails the journey and is not
        // added.
        Text* setting = Json::FindText(config.m_Published, key);
        if (!setting) throw JourneyFailure(fmt::format("the configuration has no '{}'", key));
        *setting = value;
    });
}

// The number comes before the request's name, and the count must match exactly: one request too
// many fails just as one too few does.
void ExpectRequests(const TestServer& server, Step& step) {
    const int expected = ToInt32(step.Number());
    const int received = server.RequestCount(step.Name());
    if (received != expected) throw JourneyFailure(fmt::format("the server received {}", received));
}

void CommandServer(Journey& journey, Step& step) {
    // Has to come before `GetServer()`, which would start a real server on its first use.
    if (step.Accept("silent")) return StageOf(journey).PlayAgainstSilentServer();
    TestServer& server = StageOf(journey).GetServer();
    if (step.Accept("stop")) return server.Stop();
    if (step.Accept("start")) return server.Start();
    if (step.Accept("expire")) return server.ExpireSessions();
    if (step.Accept("drop")) return server.DropReplies(ToInt32(step.Number()));
    // The sign is turned round, so `lag 30` advances the server by -30.
    if (step.Accept("lag")) return server.Advance(-ToInt32(step.Number()));
    if (step.Accept("config")) return SetConfig(server, step);
    if (step.Accept("received")) return ExpectRequests(server, step);
    if (step.Accept("agrees")) return StageOf(journey).CheckAgreement();

    if (step.Accept("calendar")) return server.Configure([](auto& config) { config.m_bRunsCalendar = true; });

    // The last form: a step that matched nothing above must read `event`, followed by the effect
    // and a number.
    step.Require("event");
    const std::string effect = step.Name();
    server.StartEvent(effect, ToInt32(step.Number()));
}

const Verb kPlayer("player", ChoosePlayer, Verb::When::BeforeStart);
const Verb kScene(
    "scene", [](Journey& journey, Step& step) { StageOf(journey).ChooseScene(step.Name()); }, Verb::When::BeforeStart);
const Verb kDeveloperMode("developer-mode",
                          [](Journey&, Step&) { SessionData::Instance().LOCAL_SETTING->KESTRANE_MODE = "TURN_ON"; });
// Unlike `player`, `scene`, `clock` and `server`, this verb is not registered for use before the
// start.
const Verb kRestart("restart", Restart);
const Verb kClock("clock", MoveClock, Verb::When::BeforeStart);
const Verb kServer("server", CommandServer, Verb::When::BeforeStart);

}  // namespace
