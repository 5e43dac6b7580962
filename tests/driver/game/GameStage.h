#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "tests/driver/Journey.h"
#include "tests/driver/game/FairPlayer.h"
#include "tests/driver/game/WindowCensus.h"
#include "tests/support/engine/StubHttpServer.h"
#include "tests/support/server/TestServer.h"

/// The real game and, unless the command line names another, a real server of the journey's own.
class GameStage : public Stage {
public:
    explicit GameStage(Journey& journey);

    void Prepare() override;
    void Start() override;
    void OnShot() override { NoteWindowsInSight(); }
    std::vector<int> Motion() override;
    std::vector<std::string> Disagreements() override;
    std::optional<float> ShownFill(Node& node) override;
    std::vector<std::string> HeldFaults() override;
    int SoundCues() override;
    int MessagesAsked() override;
    bool Scrolls(const Node& panel) override;
    bool ShowsWhereItLeads(const Node& node) override;
    void Finish() override;
    void LoseAtRandom(int oneIn, uint64_t seed) override;
    void SpoilAtRandom(int oneIn, uint64_t seed) override;
    void Settle() override;

    /// Started on first use.
    TestServer& GetServer();
    /// The game plays against a server that takes its requests and never answers them: from the start, or from now on.
    void PlayAgainstSilentServer();
    /// The signed-in player's serial.
    static int64_t Member();

    FairPlayer& GetFairPlayer() { return m_hFairPlayer; }
    /// The journey's time when the game last started.
    double LaunchedAt() const { return m_fLaunchedAt; }

    void ChooseScene(std::string scene) { m_strScene = std::move(scene); }
    /// The game starts with no language saved, whichever the command line names.
    void LeaveLanguageToScript() { m_bChoosesLanguage = true; }
    /// The next start signs in to the prepared account of this kind, which is made once a journey.
    void ChoosePlayer(const std::string& kind, bool withFirstLobbyPopups);
    /// What a restart spoils in between, as a bad disk would.
    struct Damage {
        /// The idle game's preferences, left half written; the game must say that it ignores them.
        bool m_bCutPreferences = false;
        /// The device's settings file, left half written or empty; with `m_bCopyToo`, its last good copy likewise.
        bool m_bCutSettings = false;
        bool m_bEmptySettings = false;
        bool m_bCopyToo = false;
        /// The guest's password and the device token in the secret store, overwritten with random bytes.
        bool m_bSpoilSecrets = false;
    };
    /// Closes the game and starts it again; with `signIn`, a prepared player goes on to the lobby.
    void Restart(bool signIn, const Damage& damage);
    /// Fails the journey unless the client's store says what the server's database does.
    void CheckAgreement();

private:
    void Launch(bool signIn);
    void LaunchWithCutPreferences(bool signIn);
    static void SpoilSettings(const Damage& damage);
    static void SpoilSecrets();
    void CheckSlips();
    void StoreCredentials(const TestAccount& account) const;

    Journey& m_hJourney;
    FairPlayer m_hFairPlayer{m_hJourney};
    std::optional<TestServer> m_hServer;
    std::optional<StubHttpServer> m_hSilentServer;
    std::map<std::string, TestAccount> m_hAccounts;
    std::string m_strScene = Game::kMainScene;
    std::string m_strPlayer;
    double m_fLaunchedAt = 0;
    bool m_bFirstLobbyPopups = false;
    bool m_bChoosesLanguage = false;
    /// A spoiled reply to a request that was carried out leaves the game behind its server, as it would a phone.
    bool m_bSpoiled = false;
    /// While replies are spoiled, the game may log what it makes of them, but no slip of its own.
    std::optional<Log::Listener> m_hSlipListener;
    std::vector<std::string> m_hSlips;
};
