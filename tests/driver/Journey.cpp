/*
 * Runs a script step by step against the game on a virtual clock that moves only when Frame is
 * called. Sleeping, waiting and gestures all come down to Frame, which advances the clock, steps
 * the application and then checks the error log. Failures travel as exceptions up to Play, which
 * reports them with the place last noted. The game is started late, by the first verb that needs
 * it or at the script's end, so that earlier steps can still set things up.
 */
#include "tests/driver/Journey.h"

#include <filesystem>
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Device.h"
#include "tests/driver/Monkey.h"
#include "tests/driver/ScreenReport.h"

namespace {

// 15 January 2027, 03:00 UTC: noon of a game day.
constexpr double kStartTime = 1'799'982'000;
constexpr int kUncappedFrameRate = 60;
// While a remote server owes a reply, a frame takes up to this long, so that the virtual clock does not run away.
constexpr int kNetworkWaitMilliseconds = 50;

}  // namespace

Journey::Journey(JourneyOptions options)
    : m_hOptions(std::move(options)),
      m_hListener(
          [this](Log::Level level, const std::string& message) {
              // Messages come from all threads, so the list is shared under this lock; CheckErrors
              // takes the same one.
              const std::lock_guard lock(m_hErrorLock);
              if (level == Log::Level::Error) m_hErrors.push_back(message);
          },
          Log::Listener::Threads::All),
      m_hApplication({.title = "Rollcall journey",
                      .headless = !m_hOptions.stay,
                      .width = m_hOptions.width,
                      .height = m_hOptions.height}),
      m_hScene(std::make_unique<Scene>()),
      m_strPlace(m_hOptions.file) {
    SetStage();
}

// Members go in reverse order of declaration: the scene before the stage, the application before
// the listener, and the error list after the listener that writes to it.
Journey::~Journey() = default;

bool Journey::Play() {
    try {
        PlayFile(m_hOptions.file);
        Start();
        // Signing in may have been the last thing to name a place.
        m_strPlace = m_hOptions.file + ": after the last line";
        Monkey(*this).Play(m_hOptions.monkeySteps, {.lossy = m_hOptions.lossy, .spoiled = m_hOptions.spoiled});
        // After SkipStart alone the game never started, and there is nothing to finish. Errors
        // logged while finishing are caught by the check that follows.
        if (m_bStarted) m_hStage->Finish();
        CheckErrors();
    } catch (const std::exception& failure) {
        Report(failure.what());
        return false;
    }
    fmt::print("{}: passed ({:.0f} s of play)\n", m_hOptions.file, m_fNow);
    if (m_hOptions.stay) {
        WallClock::UseSystem();
        HttpClient::SetLockstep(false);
        m_hApplication.Run();
    }
    return true;
}

void Journey::PlayFile(const std::string& path) {
    for (Step& step : Step::ReadFile(path)) PlayStep(step);
}

void Journey::PlayStep(Step& step) {
    m_strPlace = step.Describe();
    Log::Info("{}", m_strPlace);
    const Verb& verb = Verb::Named(step.Name());
    if (verb.when == Verb::When::AfterStart && !m_bPrepared) {
        Start();
        // Signing in plays steps of its own.
        m_strPlace = step.Describe();
    }
    verb.body(*this, step);
    // A verb's body takes the parts of the step that it knows; anything left over fails the
    // journey instead of being ignored.
    if (!step.AtEnd()) throw JourneyFailure(fmt::format("'{}' makes no sense here", step.Name()));
    CheckErrors();
}

// The clock, seeds, lockstep and data folder are set before the stage is made, so that the stage
// finds them in place. A remote server or a player who stays on needs the real time to start from.
void Journey::SetStage() {
    const bool meetsRealTime = m_hOptions.stay || !m_hOptions.server.empty();
    WallClock::SetVirtual(meetsRealTime ? WallClock::Now() : kStartTime);
    Random::Game().Seed(m_hOptions.seed);
    Random::Cosmetic().Seed(m_hOptions.seed);
    HttpClient::SetLockstep(true);
    Files::UseDataFolder(m_hDataFolder.Path());
    m_bHasBrowser = true;
    Device::OverrideOpenUrl([this](const std::string& url) {
        if (!m_bHasBrowser) return false;
        m_strOpenedUrl = url;
        ++m_nOpenedUrls;
        return true;
    });
    m_hStage = Stage::Make(*this);
}

void Journey::StartOver() {
    if (m_bStarted) m_hStage->Finish();
    ResetScene();
    m_hStage.reset();
    // Checked before the allowed patterns are cleared, so that errors from the old play are judged
    // by what it allowed.
    CheckErrors();

    Files::Remove(m_hDataFolder.Path());
    m_hAllowedErrors.clear();
    m_bPrepared = m_bStarted = false;
    SetStage();
}

void Journey::SkipStart() {
    // The flag is set before Prepare runs, so that a step played from inside it does not start the
    // game again.
    if (!std::exchange(m_bPrepared, true)) m_hStage->Prepare();
}

void Journey::Start() {
    if (m_bPrepared) return;
    SkipStart();
    m_bStarted = true;
    m_hStage->Start();
    Frame();
}

void Journey::ResetScene() {
    // Emptied first, so that the old scene is gone before the new one is built; assigning alone
    // would have both alive for a moment.
    m_hScene.reset();
    m_hScene = std::make_unique<Scene>();
}

void Journey::Frame() {
    const float seconds = 1.0f / (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUncappedFrameRate);
    if (HttpClient::Instance().InFlight() > 0) HttpClient::Instance().Wait(kNetworkWaitMilliseconds);
    m_fNow += seconds;
    WallClock::Advance(seconds);

    // Taken before the step, so that the sleep covers only what the step and the drawing leave of
    // the frame.
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    m_hApplication.Step(seconds);
    if (m_hOptions.stay) {
        m_hApplication.Draw();
        std::this_thread::sleep_until(due);
    }
    CheckErrors();
}

// Plays whole frames: at 60 a second, 0.11 s takes seven, and zero takes none.
void Journey::Sleep(float seconds) {
    for (const double end = m_fNow + seconds; m_fNow < end;) Frame();
}

void Journey::WaitUntilClear(float seconds, const std::function<std::string()>& obstacle) {
    // The obstacle is asked before any frame passes, so a wait of zero seconds still gets one try.
    // Frames that `obstacle` plays itself count towards the time too.
    for (const double end = m_fNow + seconds;; Frame()) {
        const std::string reason = obstacle();
        if (reason.empty()) return;
        if (m_fNow >= end) throw JourneyFailure(fmt::format("after {} s, {}", seconds, reason));
    }
}

void Journey::AllowError(const std::string& pattern) {
    m_hAllowedErrors.push_back("*" + pattern + "*");
}

void Journey::CheckErrors() {
    const std::lock_guard lock(m_hErrorLock);
    // The list is emptied before the loop, so an error is not raised a second time by a later
    // check.
    for (const std::string& error : std::exchange(m_hErrors, {})) {
        const auto allows = [&](const std::string& pattern) { return MatchesPattern(error, pattern); };
        if (std::ranges::none_of(m_hAllowedErrors, allows)) throw JourneyFailure("an error was logged: " + error);
    }
}

void Journey::Report(const std::string& reason) {
    const std::string folder = m_hOptions.shots.empty() ? Files::ProgramFolder() + "/failures" : m_hOptions.shots;
    const std::string name = std::filesystem::path(m_hOptions.file).stem();
    const std::string picture = fmt::format("{}/{}-failure.png", folder, name);
    fmt::print(stderr, "{}\nFAILED {}\n  {}\n", ScreenReport::Listing(), m_strPlace, reason);
    try {
        if (m_hApplication.SaveScreenshot(picture)) fmt::print(stderr, "  picture: {}\n", picture);
    } catch (const std::exception& error) {
        // Most often the very fault that is being reported.
        fmt::print(stderr, "  no picture: {}\n", error.what());
    }
}
