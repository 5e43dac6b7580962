/*
 * Runs a badge from its layout to its lit or dark dot. Being shown starts a poll that waits for
 * sign-in, then `CheckProcess` tests the codes in order until one gives red, once or in a loop.
 * `LEDChecks` answers every code but `DiassemableHero`, whose search is spread over frames here
 * and leaves its result in statics that all badges share.
 */
#include "shell/badges/LEDBox.h"

#include <optional>

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "shell/badges/LEDChecks.h"

REGISTER_COMPONENT(LEDBox);

namespace {

constexpr float kShortestLoop = 0.1f;
constexpr float kLoopJitter = 0.5f;
constexpr float kSignInPoll = 0.1f;
constexpr float kJobDelay = 0.04f;
constexpr int kPowersPerFrame = 30;
constexpr int kComparisonsPerFrame = 50;

int RarityOf(const CHeroData& hero) {
    return Util::ToInt(hero.hr_rare, -1);
}

/// Whether `other` shows that `hero` is spare: a better hero of the same kind, while nothing was put into this one.
/// Empty while `other` says nothing about it.
std::optional<bool> IsSpareBeside(const CHeroData& hero, const CHeroData& other) {
    // Another kind, or a UR hero, gives no verdict, so the caller moves on to the next hero.
    if (other.hr_code != hero.hr_code || other.IsUR()) return std::nullopt;
    if (hero.hr_hidden_poten != "0" && RarityOf(hero) <= RarityOf(other)) return RarityOf(hero) < RarityOf(other);
    if (hero.BP() < other.BP()) return true;
    return std::nullopt;
}

}  // namespace

void LEDBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_RedStatus, m_LoopTime, m_FixedStatus, m_nValue, m_AutoCheck, m_DelayJob);
    const SourceAttribute* codes = layout.Element().Take("code");
    if (!codes) return;
    // Words are appended in layout order, which becomes the order of testing; a word that is no
    // known code is refused.
    for (const std::string_view word : SplitWords(codes->value)) {
        if (!LayoutValue::Parse(word, m_StateList.emplace_back())) LayoutElement::Refuse(*codes);
    }
}

void LEDBox::OnEnable() {
    if (NeedCheckDiassemble()) RestartRoutine(&LEDBox::EnableCheckProcess);
}

void LEDBox::StartCheck() {
    if (IsActiveInScene() && NeedCheckDiassemble()) RestartRoutine(&LEDBox::CheckProcess);
}

void LEDBox::UpdateState(eLEDStatus status) {
    m_RedStatus->SetActive(status == eLEDStatus::Red);
}

eLEDStatus LEDBox::CheckEvent() {
    return LEDChecks::IsLit(eLED_Code::Event) ? eLEDStatus::Red : eLEDStatus::None;
}

void LEDBox::ResetDiassembleCheck() {
    m_DiassemableHeroCheck = false;
    m_LastDiassembleLEDStatus = eLEDStatus::None;
}

void LEDBox::SetDiassembleResult(eLEDStatus status) {
    m_DiassemableHeroCheck = true;
    m_LastDiassembleLEDStatus = status;
}

// Also paints the shared result, so a badge led by `DiassemableHero` is up to date even when this
// returns false and no routine starts.
bool LEDBox::NeedCheckDiassemble() {
    if (m_StateList.empty() || m_StateList.front() != eLED_Code::DiassemableHero) return true;
    UpdateState(m_LastDiassembleLEDStatus);
    return !m_DiassemableHeroCheck;
}

Routine LEDBox::EnableCheckProcess() {
    while (!EnableCheck()) co_await Seconds(kSignInPoll);
}

bool LEDBox::EnableCheck() {
    if (!m_AutoCheck || !SessionData::Instance().m_bIsLogin) return false;
    if (m_FixedStatus == eLEDStatus::None) {
        StartCheck();
    } else {
        UpdateState(m_FixedStatus);
    }
    return true;
}

Routine LEDBox::CheckProcess() {
    while (true) {
        eLEDStatus status = eLEDStatus::None;
        for (int i = 0; i < Count(m_StateList) && status != eLEDStatus::Red; ++i) {
            const eLED_Code code = m_StateList[i];
            // The first pass skips the wait so that the dot is right at once. Later, three unlit
            // codes take about 0.12 seconds.
            if (m_DelayJob && !m_bFirstCheck) co_await Seconds(kJobDelay);
            status = CheckState(code);
        }
        m_bFirstCheck = false;
        UpdateState(status);

        if (m_LoopTime < kShortestLoop) co_return;
        // A loop time of 5 waits 5 to 5.5 seconds, which keeps badges with equal times from
        // checking in step.
        co_await Seconds(m_LoopTime + Random::Cosmetic().Range(0.0f, kLoopJitter));
    }
}

eLEDStatus LEDBox::CheckState(eLED_Code code) {
    if (code != eLED_Code::DiassemableHero) {
        return LEDChecks::IsLit(code, m_nValue) ? eLEDStatus::Red : eLEDStatus::None;
    }
    // The search outlasts this call, so the last known status is returned and the search paints
    // the dot itself when it ends.
    if (!m_DiassemableHeroCheck) RestartRoutine(&LEDBox::CheckDiassemableHero);
    return m_LastDiassembleLEDStatus;
}

// Works on a copy, since the player's heroes may change between its frames.
Routine LEDBox::CheckDiassemableHero() {
    const RecordList<CHeroData> heroes = SessionData::Instance().GetHeroDataList();
    for (int i = 0; i < Count(heroes); ++i) {
        heroes[i]->CalcCP(true, true);
        if ((i + 1) % kPowersPerFrame == 0) co_await NextFrame();
    }

    eLEDStatus status = eLEDStatus::None;
    int comparisons = 0;
    for (const Shared<CHeroData>& hero : heroes) {
        if (hero->hr_level_i() > 1 || hero->hr_grade_i() > 1 || hero->IsUR()) continue;
        bool spare = false;
        for (const Shared<CHeroData>& other : heroes) {
            const std::optional<bool> verdict = IsSpareBeside(*hero, *other);
            // Counts across all heroes, so many short inner loops still yield.
            if (++comparisons % kComparisonsPerFrame == 0) co_await NextFrame();
            if (!verdict) continue;
            spare = *verdict;
            break;
        }
        co_await FixedStep();
        if (!spare || !hero->IsSelectable()) continue;
        status = eLEDStatus::Red;
        break;
    }
    // Stored only at the end: a search cut short leaves the flag unset, and a later check starts
    // over.
    SetDiassembleResult(status);
    UpdateState(status);
}
