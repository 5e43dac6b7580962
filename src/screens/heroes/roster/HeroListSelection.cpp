// Multi-select in the roster, and what can be done with the marked heroes.

#include "protocol/Send.h"
#include "protocol/requests/ItemRequests.h"
#include "screens/heroes/SerialList.h"
#include "screens/heroes/roster/Disassembly.h"
#include "screens/heroes/roster/HeroList.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"

namespace {

constexpr const char* kLockHeroes = "11";
constexpr const char* kUnlockHeroes = "10";
constexpr float kSettleTime = 0.1f;
constexpr int kLastCommonRarity = 3;

bool IsLocked(const CHeroData& hero) {
    return Util::ToInt(hero.hr_favorite, 0) > 0;
}

bool IsValuable(const Shared<CHeroData>& hero) {
    // Anything trained past the first grade or level, or of rarity 4 and up, calls for the
    // stronger warning.
    return hero->hr_grade_i() > 1 || hero->hr_level_i() > 1 || Util::ToInt(hero->hr_rare, 0) > kLastCommonRarity;
}

/// Why the hero cannot be disassembled; null when it can.
const char* Objection(const CHeroData& hero) {
    // The order decides which reason is given: a hero both equipped and locked is reported for its
    // items.
    if (SessionData::Instance().IsEquipItems(hero.hr_sid_i())) return "#MSG_ERROR_DIASSEMBLE_HERO_ITEM";
    if (hero.nHeroUseCount > 0) return "#MSG_ERROR_CONTAIN_HERO_ITEM";
    return IsLocked(hero) ? "#MSG_ERROR_LOCK_HERO_ITEM" : nullptr;
}

}  // namespace

RecordList<CHeroData> HeroList::MarkedHeroes() const {
    // Starts from the list on show, so a marked hero that the tab or filter leaves out is not
    // included.
    RecordList<CHeroData> marked = m_ListData;
    std::erase_if(marked, [](const auto& hero) { return !hero->m_bSelect; });
    return marked;
}

int HeroList::CountMarked() const {
    return Count(MarkedHeroes());
}

void HeroList::UnmarkAll() {
    // Covers the whole session and not just the list, so no mark is left on a hero out of sight.
    for (const auto& [serial, hero] : SessionData::Instance().HERO_INFO) hero->m_bSelect = false;
}

bool HeroList::IsFirstMarkedLocked() const {
    // Taking the front of an empty list is undefined, so a hero must be marked before this is
    // called.
    return IsLocked(*MarkedHeroes().front());
}

void HeroList::OnLockItem() {
    // Copied here and captured below, so that the reply applies the state that was requested,
    // whatever the button shows by then.
    const bool lock = m_bLockButtonState;
    RecordList<CHeroData> heroes = MarkedHeroes();
    // Heroes already in the wanted state are left out: when locking five of which three are
    // locked, two are sent.
    std::erase_if(heroes, [&](const auto& hero) { return IsLocked(*hero) == lock; });

    CLockStateInfo request;
    request.m_strTargetList = SerialList(heroes);
    request.m_nType = lock ? kLockHeroes : kUnlockHeroes;
    Send(&Server::LockState, request, [this, heroes, lock] {
        // The local records change only with the reply, so until then the list keeps the old
        // state.
        for (const auto& hero : heroes) hero->hr_favorite = lock ? "1" : "0";
        OnReleaseSelectMode();
        RefreshList();
    }).While(*this);
}

void HeroList::OnDiassembleHero() {
    // A disassembly started from here takes the path with objections and a question, even if the
    // marks came from a summon.
    m_bDiassembleFromSummon = false;
    StartDiassembleHero();
}

bool HeroList::IsFastDiassemble() const {
    return m_bDiassembleFromSummon && MainScene::Instance().m_bHeroFastDiassemble;
}

void HeroList::StartDiassembleHero() {
    MainScene& scene = MainScene::Instance();
    const RecordList<CHeroData> heroes = MarkedHeroes();
    // The fast path skips the objections and the question, and returns to the summon window when
    // done.
    if (IsFastDiassemble()) {
        return Disassembly::Request(heroes, [] {
            MainScene::Instance().ResetLayout();
            MainScene::Instance().OnShowSummonHeroWindow();
        });
    }

    for (const auto& hero : heroes) {
        // A single objection stops the whole batch, and the first one found is the one shown.
        if (const char* objection = Objection(*hero)) {
            scene.ShowMessageBox(objection);
            return;
        }
    }
    const bool valuable = std::ranges::any_of(heroes, IsValuable);
    // The list is captured by value, so what is sent is what was marked when the question came up.
    scene.ShowMessageBox(valuable ? "#MSG_DIASSEMBLE_ALERT" : "#MSG_DIASSEMBLE_CONFIRM",
                         valuable ? eMessageBoxType::OKCANCEL_CHK_CONFIRM : eMessageBoxType::OKCANCEL, "",
                         IfOK([heroes] { Disassembly::Request(heroes); }));
}

void HeroList::SelectSpares(bool fromSummon) {
    m_bDiassembleFromSummon = fromSummon;
    // A call during a running selection changes only the origin, which that routine reads when it
    // finishes.
    if (!IsRoutineRunning(&HeroList::SelectDiassembleHeroProcess)) StartRoutine(&HeroList::SelectDiassembleHeroProcess);
}

Routine HeroList::SelectDiassembleHeroProcess() {
    MainScene::Instance().ShowLoading(true);
    co_await Seconds(kSettleTime);
    m_Window->SortBy(eHeroSort::TP);
    // Marked heroes are gathered from the list on show, so the tab of all heroes is opened first.
    OnFilterAll();
    // A list of its own keeps the walk below steady while the routine is suspended between steps.
    const RecordList<CHeroData> heroes = SessionData::Instance().GetHeroDataList();
    // All heroes are calculated before the first comparison, because each comparison reads the
    // other copies too.
    for (const auto& hero : heroes) {
        hero->CalcCP(true, true);
        hero->CalcCP(false, true);
    }
    co_await FixedStep();

    for (const auto& hero : heroes) {
        // Waits a step only after finding a spare one, which spreads the work without a pause for
        // every hero.
        if (Disassembly::MarkIfSpare(*hero, heroes)) co_await FixedStep();
    }
    MainScene::Instance().ShowLoading(false, 0);
    AddRageValue(true);

    const int count = SetSelectMode(true);
    if (count < 1) {
        ReportNoSpares();
    } else if (IsFastDiassemble()) {
        // Goes straight on to the request, without the message that gives the count.
        StartDiassembleHero();
    } else {
        co_await Seconds(kSettleTime);
        MainScene::Instance().ShowMessageBox(GetString("MSG_SELECTED_DIASSEMBLE", count));
    }
}

// Sorting by potential then offers to reveal the hidden ones, which may turn out to be spare.
void HeroList::ReportNoSpares() {
    // Both the stored result and the badge on show are cleared, so that they agree that nothing is
    // spare.
    LEDBox::SetDiassembleResult(eLEDStatus::None);
    m_DiassemableLED->UpdateState(eLEDStatus::None);
    MainScene::Instance().ShowMessageBox("#MSG_SELECTED_DIASSEMBLE_NONE", eMessageBoxType::OK, "",
                                         WhileAlive([this](auto) { m_Window->SortBy(eHeroSort::PP); }));
}

void HeroList::OnHeroesGone() {
    // Runs once the heroes are out of the session, so the refill lists just those that remain. The
    // earlier check may rest on heroes now gone and is started over.
    OnReleaseSelectMode();
    RefreshList();
    LEDBox::ResetDiassembleCheck();
    m_DiassemableLED->StartCheck();
}
