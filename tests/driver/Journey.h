#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "tests/driver/JourneyOptions.h"
#include "tests/driver/Stage.h"
#include "tests/driver/Step.h"
#include "tests/driver/Verb.h"
#include "tests/support/engine/TempFolder.h"

/// One run of a script: its scene, its clock, and the means by which verbs let time pass.
class Journey {
public:
    /// Game seconds that a verb waits for its target.
    static constexpr float kPatience = 20;

    explicit Journey(JourneyOptions options);
    ~Journey();

    /// Plays the script, and prints a report if it fails.
    bool Play();
    void PlayFile(const std::string& path);
    void PlayStep(Step& step);

    const JourneyOptions& Options() const { return m_hOptions; }
    Application& GetApplication() { return m_hApplication; }
    Stage& GetStage() const { return *m_hStage; }
    bool HasStarted() const { return m_bStarted; }
    /// The registered stage, for the verbs that belong to it.
    template <typename T>
    T& GetStage() const {
        return dynamic_cast<T&>(*m_hStage);
    }

    /// Readies the stage without starting the game, which then never starts.
    void SkipStart();
    /// Throws the whole scene away, as closing the program would, and makes an empty one.
    void ResetScene();
    /// Ends what has been played, and goes on as a new journey would: with no saves, a new server and the first seed.
    void StartOver();

    /// One frame; fails the journey if an error was logged.
    void Frame();
    void Sleep(float seconds);
    /// Plays frames until `obstacle` gives an empty text; when time runs out, fails with its last answer.
    void WaitUntilClear(float seconds, const std::function<std::string()>& obstacle);
    /// Seconds since the journey began.
    double Now() const { return m_fNow; }

    /// The address that the game has handed to the browser since this was last asked, if any.
    std::string TakeOpenedUrl() { return std::exchange(m_strOpenedUrl, {}); }
    /// How many addresses the game has handed to the browser so far.
    int OpenedUrlCount() const { return m_nOpenedUrls; }
    /// From now on, as on a desktop without a browser, no address can be handed over.
    void LoseBrowser() { m_bHasBrowser = false; }

    void AllowError(const std::string& pattern);

private:
    void SetStage();
    void Start();
    void CheckErrors();
    void Report(const std::string& reason);

    JourneyOptions m_hOptions;
    std::mutex m_hErrorLock;
    std::vector<std::string> m_hErrors;
    std::vector<std::string> m_hAllowedErrors;
    Log::Listener m_hListener;
    TempFolder m_hDataFolder;
    Application m_hApplication;
    std::unique_ptr<Stage> m_hStage;
    std::unique_ptr<Scene> m_hScene;
    std::string m_strPlace;
    std::string m_strOpenedUrl;
    double m_fNow = 0;
    int m_nOpenedUrls = 0;
    bool m_bHasBrowser = true;
    bool m_bPrepared = false;
    bool m_bStarted = false;
};
