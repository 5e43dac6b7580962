/*
 * Sets the game up for a journey, launches it, and checks it at the end. It picks the language and
 * one of three servers (the journey's own, a silent one or an outside one), stores a prepared
 * player's credentials and signs in by playing steps. Restarts can damage the saved files between
 * resetting the scene and launching again. At the end the session is compared with the server's
 * state of the same player, unless spoiled replies or a silent server make that comparison
 * meaningless.
 */
#include "tests/driver/game/GameStage.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <random>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/heroes/widgets/HeroTabButton.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/lobby/NoticeTicker.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/ScrollList.h"
#include "tests/driver/Phrasebook.h"
#include "tests/driver/Sighting.h"
#include "tests/driver/game/RecordOnScreen.h"
#include "tests/driver/game/StateDifferences.h"
#include "tests/driver/game/TooltipCounts.h"
#include "tests/driver/game/Translations.h"
#include "tests/driver/game/TutorialCovers.h"

namespace {

// Runs while the program's statics are set up, so the stage is known before a journey asks for
// one.
const bool kRegistered = Stage::Register([](Journey& journey) { return std::make_unique<GameStage>(journey); });

constexpr const char* kSignInSteps[] = {"tap OnLoginGuest", "tap OnOK in MessageBox", "wait MainLobby"};
// Longer than the longest countdown of the offer to send again, which would then send by itself.
constexpr const char* kAnswerRetryStep = "tap OnOK in MessageBox within 70";
// Each answer sends again what waited; with no losses, one should do, but another message may stand in front.
constexpr int kMostAnswersWhileSettling = 10;
// How the frame loop reports an exception that it caught
constexpr std::string_view kSlip = "Uncaught:";

bool HoldsUnsentRequests() {
    // There may be no main scene, as before the game has started, and then nothing is held.
    return MainScene::Exists() && MainScene::Instance().HoldsUnsentRequests();
}

}  // namespace

GameStage::GameStage(Journey& journey) : m_hJourney(journey) {
    // Fixed before the game starts, so what it derives from the device's language does not depend
    // on the machine.
    Device::OverrideLanguage("en_US");
}

void GameStage::Prepare() {
    Game::InstallHooks();

    const std::string& name = m_hJourney.Options().language;
    // The script's own language needs no preparation, and a journey that chooses its language in
    // the game must not find one already saved.
    if (name == JourneyOptions::kScriptLanguage || m_bChoosesLanguage) return;
    const std::optional<LanguageType> language = ParseLanguageType(name);
    if (!language) {
        throw JourneyFailure(fmt::format("there is no language '{}': they are named as in content/strings", name));
    }
    // The phrasebook is shared and outlives this stage, so it is filled only once.
    if (Phrasebook::Instance().IsEmpty()) LearnTranslations(Phrasebook::Instance(), *language);

    SessionData& session = SessionData::Instance();
    // Loaded first so that there is a record to change, then saved for the start to find. The
    // string table comes last, as it depends on the language just set.
    session.LoadLanguage();
    session.LOCAL_LANGUAGE->LANGUAGE = *language;
    session.SaveLanguage();
    session.LoadStringTable();
}

void GameStage::Start() {
    const std::string& outsideServer = m_hJourney.Options().server;
    // The silent server wins over the others. The idle scene gets no address at all, so that no
    // server is made for it. The path must be set before Launch, which sends the first requests.
    if (m_hSilentServer) {
        Settings::Instance().m_strServerPath = m_hSilentServer->Url();
    } else if (m_strScene != Game::kIdleScene) {
        Settings::Instance().m_strServerPath = outsideServer.empty() ? GetServer().Url() : outsideServer;
    }
    Launch(true);
}

std::vector<int> GameStage::Motion() {
    return RecordOnScreen::Motion();
}

std::vector<std::string> GameStage::Disagreements() {
    std::vector<std::string> disagreements =
        RecordOnScreen::Disagreements([this] { return m_hJourney.GetApplication().Capture(); });
    std::ranges::copy(TooltipCounts::Disagreements(), back_inserter(disagreements));
    std::ranges::copy(TutorialCovers::Faults(), back_inserter(disagreements));
    return disagreements;
}

std::vector<std::string> GameStage::HeldFaults() {
    return TooltipCounts::Disagreements();
}

int GameStage::SoundCues() {
    int cues = 0;
    // Button clicks count as nothing: three clicks and two plays of another clip give 2.
    for (const auto& [clip, count] : AudioChannel::OneShotsAsked()) cues += clip == AudioPlayer::m_Click ? 0 : count;
    return cues;
}

int GameStage::MessagesAsked() {
    return MainScene::Exists() ? MainScene::Instance().SimpleMessagesAsked() : 0;
}

bool GameStage::Scrolls(const Node& panel) {
    // The lobby's ticker slides a long message through its strip, end to end.
    if (panel.GetComponentInParents<NoticeTicker>()) return true;
    // A list's view holds the node that moves, and that holds the content.
    const Ref<ScrollList> list = panel.GetComponentInParents<ScrollList>();
    // Only the panel exactly two levels above the content counts as scrolling, so a clipping panel
    // inside one of the list's items, or one around the whole list, is still held to its texts.
    // Without a list the mover is null and the answer is false.
    const Ref<Node> mover = list ? list->Content().Parent() : Ref<Node>();
    return mover && mover->Parent().Get() == &panel;
}

bool GameStage::ShowsWhereItLeads(const Node& node) {
    // A tab is judged by its own state alone, and the checks below are not reached.
    if (const Ref<HeroTabButton> tab = node.GetComponent<HeroTabButton>()) return tab->IsChosen();
    // The side menu's shop entry leaves an open shop as it is, and the menu open over it.
    if (const std::vector<std::string_view> actions = ActionsOf(node);
        std::ranges::find(actions, "OnSideMenu_ShowShopWindow") != actions.end()) {
        return MainScene::Exists() && MainScene::Instance().m_ShopWindow.IsVisible();
    }
    // The moonstone counter takes an open shop to its moonstone packs.
    if (!TopMenu::Exists() || !MainScene::Exists()) return false;
    const Ref<Node> counter = TopMenu::Instance().m_CashArea;
    // The node asked about is the one that directly holds the counter, not the counter itself.
    if (!counter || counter->Parent().Get() != &node) return false;
    MainScene& scene = MainScene::Instance();
    return scene.m_ShopWindow.IsVisible() && scene.m_ShopWindow->IsBoundForMoonStones();
}

std::optional<float> GameStage::ShownFill(Node& node) {
    return RecordOnScreen::ShownFill(node, [this] { return m_hJourney.GetApplication().Capture(); });
}

void GameStage::Finish() {
    // Slips are looked for in each case, even where the agreement below is not checked.
    CheckSlips();
    // A request that hangs at a silent server holds back what the game would have to agree on.
    if (m_hServer && !m_hSilentServer && SessionData::Instance().m_bIsLogin && !m_bSpoiled) CheckAgreement();
}

void GameStage::LoseAtRandom(int oneIn, uint64_t seed) {
    // Without a server of its own this does nothing, so Settle can call it with zeros whatever the
    // journey did before.
    if (m_hServer) m_hServer->LoseAtRandom(oneIn, seed);
}

void GameStage::SpoilAtRandom(int oneIn, uint64_t seed) {
    if (!m_hServer) return;
    m_hServer->SpoilAtRandom(oneIn, seed);
    // The mark stays once replies have been spoiled, even after the spoiling stops, since the game
    // may have kept what a spoiled reply told it. Finish then skips the comparison for good. It
    // also keeps the listener from being set up twice.
    if (oneIn == 0 || m_bSpoiled) return;
    m_bSpoiled = true;
    // It rightly complains of digests, and of codes and serials that name nothing.
    m_hJourney.AllowError("");
    // The listener only collects the messages. The failure is raised later by CheckSlips, outside
    // the logging call, where it can end the journey.
    m_hSlipListener.emplace([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error && message.starts_with(kSlip)) m_hSlips.push_back(message);
    });
}

void GameStage::CheckSlips() {
    if (!m_hSlips.empty()) throw JourneyFailure("a spoiled reply tripped the game: " + m_hSlips.front());
}

void GameStage::Settle() {
    // Losses and spoiling stop before the waiting requests are sent again, or the new attempts
    // could be lost as well.
    LoseAtRandom(0, 0);
    SpoilAtRandom(0, 0);
    for (int answers = 0; HoldsUnsentRequests(); ++answers) {
        // Ten answers are allowed. If requests are still held when the loop looks for the eleventh
        // time, the journey fails instead of going on without end.
        if (answers == kMostAnswersWhileSettling) throw JourneyFailure("the game keeps offering to send again");
        Step step("settling", 0, kAnswerRetryStep);
        m_hJourney.PlayStep(step);
    }
    Finish();
}

TestServer& GameStage::GetServer() {
    if (!m_hJourney.Options().server.empty()) throw JourneyFailure("this needs the journey's own server");
    // Made on first use and kept, so verbs that run before the start can set up the same server
    // that the game will meet.
    if (!m_hServer) m_hServer.emplace(m_hJourney.Options().seed, WallClock::NowSeconds);
    return *m_hServer;
}

void GameStage::PlayAgainstSilentServer() {
    const bool started = m_hJourney.HasStarted();
    // Before the start, a server that a verb has already set up would be left unused, so that is
    // refused. After the start the silent one may take over from it.
    if (m_hSilentServer || (m_hServer && !started)) throw JourneyFailure("the game already has a server");
    m_hSilentServer.emplace();
    m_hSilentServer->Hush();
    // Nothing would end the wait for each reply.
    HttpClient::SetLockstep(false);
    // The requests already on their way are still answered; every later one hangs.
    if (started) Settings::Instance().m_strServerPath = m_hSilentServer->Url();
}

int64_t GameStage::Member() {
    return Util::ToLong(SessionData::Instance().PLAYER_INFO->mb_sid, 0);
}

void GameStage::ChoosePlayer(const std::string& kind, bool withFirstLobbyPopups) {
    // Each kind is prepared once, so choosing it again returns to the same account with what was
    // done in it.
    if (!m_hAccounts.contains(kind)) m_hAccounts[kind] = GetServer().Prepare(kind);
    m_strPlayer = kind;
    m_bFirstLobbyPopups = withFirstLobbyPopups;
}

void GameStage::Restart(bool signIn, const Damage& damage) {
    // The running scene goes first and the files are damaged after it, so the old game is not
    // there to use or rewrite them. The launch then meets them as they are.
    m_hJourney.ResetScene();
    if (damage.m_bCutSettings || damage.m_bEmptySettings) {
        // A prepared player's sign-in would write the file afresh before the game could find it spoilt.
        if (signIn) throw JourneyFailure("a spoilt settings file is met by hand: restart by-hand");
        SpoilSettings(damage);
    }
    if (damage.m_bSpoilSecrets) {
        if (signIn) throw JourneyFailure("a spoilt secret store is met by hand: restart by-hand");
        SpoilSecrets();
    }
    // This path launches by itself, as it has to listen for the warning while the game starts.
    if (damage.m_bCutPreferences) return LaunchWithCutPreferences(signIn);
    Launch(signIn);
}

void GameStage::SpoilSettings(const Damage& damage) {
    std::vector<std::string> files = {"/LOCAL_SETTING.dat"};
    if (damage.m_bCopyToo) files.emplace_back("/LOCAL_SETTING.dat.bak");
    for (const std::string& file : files) {
        const std::string path = Files::DataFolder() + file;
        const std::string whole = Files::Read(path).value_or("");
        // An absent or empty file is refused, because the journey would then prove nothing about a
        // damaged one.
        if (whole.empty()) throw JourneyFailure(fmt::format("there is no {} to spoil", file));
        // A file of 1000 bytes keeps its first 500, or none if it is to be emptied.
        Files::Write(path, std::string_view(whole).substr(0, damage.m_bEmptySettings ? 0 : whole.size() / 2));
    }
}

void GameStage::SpoilSecrets() {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. The second
    // file goes on where the first stopped, and so gets different ones.
    std::mt19937 bytes(300);
    for (const char* name : {"m_strPW_Guest", "m_strDeviceToken"}) {
        const std::string path = Files::DataFolder() + "/secrets/" + name;
        if (!Files::Exists(path)) throw JourneyFailure(fmt::format("there is no secret {} to spoil", name));
        std::string spoilt(300, '\0');
        std::ranges::generate(spoilt, [&bytes] { return static_cast<char>(bytes()); });
        Files::Write(path, spoilt, Files::Access::OwnerOnly);
    }
}

void GameStage::LaunchWithCutPreferences(bool signIn) {
    const std::string path = Files::DataFolder() + "/preferences.json";
    // A missing file counts as "{}", whose half is "{", so even then the game meets JSON that
    // breaks off.
    const std::string whole = Files::Read(path).value_or("{}");
    Files::Write(path, std::string_view(whole).substr(0, whole.size() / 2));
    bool warned = false;
    // Set up before the launch, as the warning may come at any time during it. It writes to a
    // local variable, so it must not outlive this method.
    const Log::Listener listener([&warned](Log::Level level, const std::string& line) {
        warned |= level == Log::Level::Warning && line.starts_with("Ignoring the unreadable preferences");
    });
    Launch(signIn);
    // Asks for the preferences in case the start has not, so that the file has surely been read
    // when the flag is checked.
    Preferences::Instance();
    if (!warned) throw JourneyFailure("the half-written preferences were read without a warning");
}

// Some results are applied only when their animation ends, so the two get a few seconds to agree.
void GameStage::CheckAgreement() {
    // Compares up to six times, with 5 down to 0 seconds left and a second's sleep between. The
    // first match ends it, and the last mismatch lists the differences.
    for (int secondsLeft = 5;; --secondsLeft) {
        // While a reply is on its way, the server may already have changed what the game has yet
        // to hear of, so the comparison waits for it. An empty text means that nothing is due.
        m_hJourney.WaitUntilClear(Journey::kPatience,
                                  [] { return HttpClient::Instance().InFlight() ? "a reply is still due" : ""; });
        const auto differences = StateDifferences(SessionData::Instance(), GetServer().StateOf(Member()));
        if (differences.empty()) return;
        if (secondsLeft == 0) {
            throw JourneyFailure(fmt::format("client and server disagree:\n    {}", fmt::join(differences, "\n    ")));
        }
        m_hJourney.Sleep(1);
    }
}

void GameStage::Launch(bool signIn) {
    // Without a chosen player, or when the journey signs in by hand, the game is only started and
    // left at its first screen.
    const bool isPrepared = signIn && !m_strPlayer.empty();
    // The credentials have to be on disk before the start, as the guest sign-in below uses them. A
    // kind is in the map because ChoosePlayer puts it there before it sets the name.
    if (isPrepared) StoreCredentials(m_hAccounts.at(m_strPlayer));
    // Taken before the start, so that loading and signing in count towards the time played, which
    // FairPlayer measures from here.
    m_fLaunchedAt = m_hJourney.Now();
    Game::Start(m_strScene);
    if (!isPrepared) return;

    // Set on the new game's session before the steps below sign in, as they end in the lobby that
    // the flag is for.
    SessionData::Instance().m_bFirstLobby = m_bFirstLobbyPopups;
    for (const char* line : kSignInSteps) {
        Step step("signing in", 0, line);
        m_hJourney.PlayStep(step);
    }
}

void GameStage::StoreCredentials(const TestAccount& account) const {
    SessionData& session = SessionData::Instance();
    // Loaded first, so that saving changes only the fields set here and keeps the rest of the
    // file.
    session.LoadLocalSetting();
    session.LOCAL_SETTING->AGREE_TERMS_USE = "YES";

    LocalSettings_LoginInfo& login = *session.LOCAL_SETTING->LOGIN_INFO;
    login.m_LoginType = "4";
    login.m_strGuestRegist = "Y";
    login.m_strID_Guest = account.m_strId;
    login.m_strPW_Guest = account.m_strPassword;
    session.SaveLocalSetting();
}
