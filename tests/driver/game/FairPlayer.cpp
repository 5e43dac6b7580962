/*
 * Plays story battles by sending written steps through the journey, and reads the session's data
 * to choose the next one. Each turn of the main loop fights one battle, at the furthest uncleared
 * stage or, after repeated defeats, at an easier one for practice. Defeats at the furthest stage
 * can also set off a round of summoning and training. Counts of upgrade requests, taken from the
 * test server before the first battle, at the first wall and at victories, tell what fell without
 * an upgrade and what the wall took.
 */
#include "tests/driver/game/FairPlayer.h"

#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "data/rules/ItemRules.h"
#include "data/rules/StageRules.h"
#include "data/rules/SummonRules.h"
#include "data/session/HeroUpgrades.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "screens/progress/map/DungeonAreaDetailView.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Target.h"
#include "tests/driver/game/GameStage.h"

namespace {

// Counted without a victory in between, and needed only until the first wall is known.
constexpr int kLossesOfAWall = 4;
constexpr int kPracticeBattles = 2;
constexpr float kBattlePatience = 600;
constexpr float kMapSettleSeconds = 1;
/// It starts no battle with less time left than this.
constexpr float kLastBattleSeconds = 150;
/// A battle drops up to three pieces of equipment.
constexpr int kBagMargin = 3;
/// What makes a team stronger besides the experience of its battles.
constexpr const char* kUpgradeRequests[] = {"summonhero",    "leveluphero",     "gradeuphero",        "absorbhero",
                                            "evolutionsoul", "urpotenup",       "leveluptobbleskill", "equipitem",
                                            "equipitemlist", "enchantitem",     "enchantjewelitem",   "breaklimititem",
                                            "evolutionitem", "insigniaenahcnat"};

SessionData& Session() {
    return SessionData::Instance();
}

int Carrots() {
    return Util::ToInt(Session().PLAYER_INFO->pl_strength, 0);
}

int DeckSize() {
    return Count(Session().GetHeroDeckList(eGameType::Dungeon, eHeroSort::CP, false, false));
}

// Worn pieces are left out, as only the others are weighed against the size of the bag.
int64_t PiecesInBag() {
    return std::ranges::count_if(Session().ITEM_OBEJCT_INFO,
                                 [](const auto& entry) { return !ItemRules::IsWorn(*entry.second); });
}

std::vector<Sighting> Find(const std::string& words) {
    return Target::Of(words).Find();
}

bool IsShowing(const std::string& words) {
    return !Find(words).empty();
}

}  // namespace

int FairPlayer::Cleared() {
    // The session holds the stage to play next, so a new player at stage 1 has cleared 0.
    return Session().PLAYER_INFO->DUNGEON() - 1;
}

int FairPlayer::Level() {
    return Session().PLAYER_INFO->pl_level_i();
}

// With 30 minutes to play, the last battle starts before 1800 - 150 = 1650 seconds after the
// launch, which leaves time to finish it and go home. Running out of carrots ends the play sooner.
void FairPlayer::PlayFor(float minutes) {
    Begin();
    // The day's play counts from the start of the game: signing in and the day's gift take time too.
    const double opened = m_hJourney.GetStage<GameStage>().LaunchedAt();
    // Wins and losses are those of this call alone, while the wall, the starters' record and any
    // practice still due carry over to the next one.
    m_nWins = m_nLosses = 0;
    while (m_hJourney.Now() + kLastBattleSeconds < opened + minutes * 60 && Carrots() > 0) Advance();
    GoHome();
    const double played = (m_hJourney.Now() - opened) / 60;
    const CPlayerInfoResultData_PlayerInfo& player = *Session().PLAYER_INFO;
    fmt::print(
        "{:.1f} minutes, {} won, {} lost: level {}, stage {} cleared, {} in the deck, {} gold, {} moonstones, "
        "{} carrots, {} cleared by the starters, first wall {}\n",
        played, m_nWins, m_nLosses, Level(), Cleared(), DeckSize(), player.COIN(), player.CASH(), Carrots(),
        m_nClearedByStarters, m_nFirstWall);
    // Checked after the report is printed, so the figures are there to read when a long last
    // battle has overrun the time.
    if (played > minutes) throw JourneyFailure("it has played for too long");
}

void FairPlayer::Begin() {
    // Only the first call gets past this line. It has to come before any battle, as the heroes and
    // the upgrade count noted here are the baseline for PlaysStarters.
    if (std::exchange(m_bBegun, true)) return;
    for (const auto& [serial, hero] : Session().HERO_INFO) m_hStarters.insert(serial);
    m_nUpgradesAtStart = Upgrades();
}

// ---- Stages

void FairPlayer::Advance() {
    // Makes room before the battle, not after it. With 100 places, 97 pieces still leave room for
    // a full drop of three, and 98 do not.
    if (PiecesInBag() + kBagMargin > Session().CURRENT_ITEM_BAG) ClearBag();
    if (m_nPracticeLeft > 0) {
        --m_nPracticeLeft;
        // A practice battle is used up whether won or lost, and a defeat moves the next one a
        // stage down, though never below stage 1. The result is kept from NoteVictory, as a stage
        // won again is no progress.
        if (!Fight(m_nPracticeStage)) m_nPracticeStage = std::max(1, m_nPracticeStage - 1);
        return;
    }

    const int stage = Cleared() + 1;
    if (Fight(stage)) {
        NoteVictory(stage);
        m_nLossesRunning = 0;
        // Practice will start from the last stage that fell at the front, one below the stage that
        // then resists.
        m_nPracticeStage = stage;
        return OpenStarBoxes(StageRules::AreaOf(stage));
    }
    // Only the first wall has to be proved by several tries.
    if (++m_nLossesRunning < kLossesOfAWall && m_nFirstWall == 0) return;
    // The fourth defeat in a row marks the first wall. The upgrade count is taken before
    // Strengthen, so that the upgrades of this very round count towards the wall's fall. Once a
    // wall is known, each defeat at the front leads to Strengthen at once, and from the second in
    // a row practice battles are planned as well.
    if (m_nFirstWall == 0) {
        m_nFirstWall = stage;
        m_nUpgradesAtWall = Upgrades();
    } else if (m_nLossesRunning > 1) {
        m_nPracticeLeft = kPracticeBattles;
    }
    Strengthen();
}

void FairPlayer::NoteVictory(int stage) {
    if (PlaysStarters()) m_nClearedByStarters = stage;
    // If the server had counted 5 upgrades at the wall and counts 12 now, the wall took 7.
    if (stage == m_nFirstWall) m_nUpgradesForWall = Upgrades() - m_nUpgradesAtWall;
}

bool FairPlayer::Fight(int stage) {
    OpenStage(stage);
    // Each battle is fought at the Normal level, so the level is chosen again if the window shows
    // another.
    if (!IsShowing("\"Normal\" in m_StageLevelBtn")) {
        Do("tap OnSelectStageLevel");
        Do("tap SelectLevel(1)");
    }
    // Read before the start is tapped, because a deck with a free slot makes the game ask for
    // confirmation, and that message has to be answered before the battle can load.
    const bool hasEmptySlot = DeckSize() < Session().GetDeckLimit();
    Do("tap m_StartBtn");
    if (hasEmptySlot) Do("tap OnOK in MessageBox");
    Do("wait PlayDungeon");
    if (!PlayDungeon::Instance().m_bAuto) Do("tap OnAuto");

    // Looks once a second for the return button, which ends the wait after a victory and a defeat
    // alike.
    for (const double end = m_hJourney.Now() + kBattlePatience; !IsShowing("OnReturn"); m_hJourney.Sleep(1)) {
        if (m_hJourney.Now() > end) throw JourneyFailure("the battle does not end");
    }
    // The result has to be read before the tap on the return button leaves it behind; only a
    // victory shows this window.
    const bool won = IsShowing("GameResultWindow");
    ++(won ? m_nWins : m_nLosses);
    Do("tap OnReturn");
    Do("wait SelectDungeonWindow");
    return won;
}

void FairPlayer::OpenArea(int area) {
    // Works from the map or from the lobby; elsewhere the lobby's button would not be found.
    if (!IsShowing("SelectDungeonWindow")) {
        Do("tap OnPlayDungeon in MainLobby");
        m_hJourney.Sleep(kMapSettleSeconds);
    }
    Do("wait StageIcon_Small");
    if (Find("DungeonAreaDetailView").at(0).node->GetComponent<DungeonAreaDetailView>()->GetStageNumber() == area)
        return;
    Do(fmt::format("tap \"{}\" in StageIcon", Session().GetDungeonAreaCode(area)->dn_name()));
    m_hJourney.Sleep(kMapSettleSeconds);
}

void FairPlayer::OpenStage(int stage) {
    const int area = StageRules::AreaOf(stage);
    OpenArea(area);
    const int place = StageRules::PlaceInArea(stage);
    // The last place of an area is its boss, which has an icon of its own; the others are found by
    // the number on theirs.
    Do(place == StageRules::kStagesPerArea ? "tap m_BossStageIcon"
                                           : fmt::format("tap \"{}\" in StageIcon_Small", place));
    // For area 2 and place 3 the title must begin with "[2-3]". Waiting for it keeps the next taps
    // from acting on a stage that was open before.
    Do(fmt::format("wait m_DungeonTitle \"[{}-{}]*\"", area, place));
}

void FairPlayer::OpenStarBoxes(int area) {
    for (int box = 1; box <= StageRules::kBoxesPerArea; ++box) {
        // Each further box needs more stars, so the first one out of reach ends the search. A box
        // already opened is only passed over, and the map is not touched unless there is one to
        // open.
        if (Session().GetDungeonStarRateSum(area) < box * StageRules::kStarsPerBox) return;
        if (Session().GetDungeonAreaData(area)->IsReceiveReward(box)) continue;
        OpenArea(area);
        Do(fmt::format("tap OnOpenBox#{}", box));
        Do("tap OnCloseRewardResultWindow");
        Do("wait no RewardResultWindow");
    }
}

void FairPlayer::GoHome() {
    if (!IsShowing("MainLobby")) Do("tap m_BackIcon until MainLobby");
}

// ---- Upgrades

void FairPlayer::Strengthen() {
    // Summoning comes first, so that the automatic choice of the deck below can take in the new
    // heroes.
    Summon();
    // The furthest stage is opened for its deck, not to be fought: Train finds the heroes in the
    // cells of this window.
    OpenStage(Cleared() + 1);
    Do("tap OnAutoSelect");
    for (int slot = 1; slot <= DeckSize(); ++slot) Train(slot);
    Do("back");
    Do("wait SelectDungeonWindow");
}

/// Takes the free summon, and spends the moonstones it has earned only while its deck has room.
void FairPlayer::Summon() {
    GoHome();
    Do("tap OnShowSummonHeroWindow");
    Do("wait m_CubeCountLabel");
    // The blocker has to come and then go before the result counts. Waiting only for its absence
    // could succeed before it has appeared, and the loop below would then read old heroes and
    // moonstones.
    const auto summonBy = [this](const std::string& button) {
        Do("tap " + button);
        Do("wait BlockerWindow");
        Do("wait no BlockerWindow");
    };
    if (IsShowing("OnSummonFree")) summonBy("OnSummonFree");
    while (Count(Session().HERO_INFO) < Session().GetDeckLimit() &&
           Util::ToInt(Session().PLAYER_INFO->pl_cash, 0) >= SummonRules::Price(1, 1)) {
        summonBy("OnSummonOne");
    }
    GoHome();
}

void FairPlayer::Train(int slot) {
    const std::string cell = fmt::format("HeroListItem#{} in StageDetailWindow", slot);
    // The hero is remembered by serial, and its record is looked up again before each upgrade, so
    // that the check sees the state that the last one left.
    const int64_t serial = Find(cell).at(0).node->GetComponent<HeroListItem>()->GetItemData()->hr_sid_i();
    Do("hold " + cell);
    Do("wait CharacterInfoWindow");
    while (HeroUpgrades::CanGradeUp(*Session().GetHeroData(serial))) Do("tap OnGradeUp");
    while (HeroUpgrades::CanLevelUp(*Session().GetHeroData(serial))) Do("tap OnLevelUp");
    if (IsShowing("OnAutoEquip")) Do("tap OnAutoEquip");
    Do("back");
    Do("wait StageDetailWindow");
}

/// Wears the best of its equipment, and disassembles the spare pieces up to rarity A.
void FairPlayer::ClearBag() {
    // The heroes put on better pieces first, as what is worn is no longer spare when the rest is
    // taken apart.
    Strengthen();
    GoHome();
    Do("tap OnShowSideMenu");
    Do("tap OnSideMenu_ManageItem");
    Do("tap OnSortView");
    Do("tap OnSelectA");
    Do("tap OnDiassembleItem");
    Do("wait MessageBox");
    // Not each such message has a check box; where there is one, it is ticked before OK.
    if (IsShowing("m_CheckBox in MessageBox")) Do("tap m_CheckBox in MessageBox");
    Do("tap OnOK in MessageBox");
    Do("tap m_CloseButton in DiassembleItemProgressWindow within 60");
    GoHome();
}

void FairPlayer::Do(const std::string& line) {
    Step step("the fair player", 0, line);
    m_hJourney.PlayStep(step);
}

// Needs the journey's own server, as GetServer throws when the journey plays against an outside
// one.
int FairPlayer::Upgrades() const {
    const TestServer& server = m_hJourney.GetStage<GameStage>().GetServer();
    int count = 0;
    for (const char* type : kUpgradeRequests) count += server.RequestCount(type);
    return count;
}

bool FairPlayer::PlaysStarters() const {
    // One upgrade since the start rules the starters out for good, even if the deck still holds
    // only them. After that, each hero in the deck must be among the serials noted by Begin.
    if (Upgrades() != m_nUpgradesAtStart) return false;
    return std::ranges::all_of(Session().GetHeroDeckList(eGameType::Dungeon, eHeroSort::CP, false, false),
                               [this](const auto& hero) { return m_hStarters.contains(hero->hr_sid_i()); });
}
