/*
 * Walks the live scene for bars, player counters and hero cards, and holds what each shows against
 * the value or record behind it. Every entry point gathers its widgets anew. Bars are measured
 * from a captured picture, and then judged by whether they are at rest or still moving; counters
 * and cards are compared through their widgets' own state, without a picture. What cannot be
 * judged yet, such as a counter that is still counting, gives no disagreement.
 */
#include "tests/driver/game/RecordOnScreen.h"

#include <fmt/format.h>

#include <optional>

#include "battle/flow/creature/TobbleSkillButton.h"
#include "data/SessionData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/HeroListItem.h"
#include "screens/heroes/widgets/StarArea.h"
#include "shell/GetString.h"
#include "shell/widgets/GameDataLabel.h"
#include "shell/widgets/MiniProgressBar.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "tests/driver/Fills.h"
#include "tests/driver/ScreenReport.h"

namespace {

/// In layout units along the bar: a pixel at either end, and the soft edge between.
constexpr float kLeeway = 2.5f;
/// A bar that eases towards its value is taken to be there once it is this close, in layout units.
constexpr float kArrived = 0.5f;
/// A grade of this or more may be shown by one sign.
constexpr int kTenStars = 10;

/// A bar and the share that it stands for.
struct Bar {
    // Only used to name the bar in a message; the measuring goes by `fill`.
    const Component* owner;
    Ref<Sprite> fill;
    // From 0 for empty to 1 for full, the same scale as the sprite's fill amount and the reading.
    float share;
    /// Whether it has finished moving to its share; until then it is held to the share it is drawn to.
    std::optional<bool> resting;
};

// Holds plain pointers into the scene, so it must not outlive the call that gathered it: a widget
// may be gone by the next frame.
struct Showing {
    std::vector<Bar> bars;
    std::vector<const GameDataLabel*> counters;
    std::vector<const HeroListItem*> heroCards;
};

// An inactive node hides everything beneath it, so the walk stops there, while a disabled
// component is passed over alone. A node's own components come before those of its children, which
// decides what counts as the first bar in `ShownFill`.
void Collect(const Node& node, Showing& showing) {
    if (!node.IsActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* bar = dynamic_cast<const SimpleProgressBar*>(component.get())) {
            // This bar can say for itself whether it is sliding. The two kinds below cannot, so
            // they leave `resting` empty and `BarDisagreement` works it out.
            showing.bars.push_back({bar, bar->m_FrontBar, bar->Share(), !bar->IsSliding()});
        } else if (const auto* bar = dynamic_cast<const MiniProgressBar*>(component.get())) {
            // Progress is kept as a percentage, so 45 becomes a share of 0.45; values out of range
            // are held to 0 or 1.
            showing.bars.push_back({bar, bar->m_ProgressSprite, Clamp01(bar->m_fProgress / 100), std::nullopt});
        } else if (const auto* gauge = dynamic_cast<const TobbleSkillButton*>(component.get())) {
            showing.bars.push_back({gauge, gauge->Gauge(), Clamp01(gauge->Progress() / 100.0f), std::nullopt});
        } else if (const auto* counter = dynamic_cast<const GameDataLabel*>(component.get())) {
            showing.counters.push_back(counter);
        } else if (const auto* card = dynamic_cast<const HeroListItem*>(component.get())) {
            showing.heroCards.push_back(card);
        }
    }
    for (const auto& child : node.Children()) Collect(*child, showing);
}

Showing CollectShowing(const Node& from = Scene::Instance().World()) {
    Showing showing;
    Collect(from, showing);
    // Later code uses `fill` without checking it, so bars that have no sprite are dropped here.
    std::erase_if(showing.bars, [](const Bar& bar) { return !bar.fill; });
    return showing;
}

std::string Percent(float share) {
    return fmt::format("{:.0f}%", share * 100);
}

std::optional<std::string> BarDisagreement(const Bar& bar, const std::optional<Fills::Reading>& reading) {
    // A bar that could not be measured, or has no length, is no evidence either way.
    if (!reading || reading->length <= 0) return std::nullopt;
    const float amount = bar.fill->FillAmount();
    // Shares are multiplied by the bar's length to compare in layout units. On a bar 200 long, an
    // amount of 0.498 for a share of 0.5 is 0.4 away and counts as arrived; 0.49 is 2 away and
    // counts as moving.
    const bool resting = bar.resting.value_or(std::abs(amount - bar.share) * reading->length <= kArrived);
    const float expected = resting ? bar.share : amount;
    // On a bar 200 long, a drawn share of 0.51 against 0.5 is 2 units off and passes, while 0.52
    // is 4 off and is reported.
    if (std::abs(reading->share - expected) * reading->length <= kLeeway) return std::nullopt;
    const std::string path = ScreenReport::Path(bar.owner->GetNode());
    if (resting)
        return fmt::format("{}: drawn at {} where its value is {}", path, Percent(reading->share), Percent(expected));
    return fmt::format("{}: drawn at {} where it is filled to {} on its way to {}", path, Percent(reading->share),
                       Percent(expected), Percent(bar.share));
}

// Indexed by the value of the counter's type, so the order must follow that enum, and a new type
// that has a reading needs its name here.
constexpr const char* kCounterNames[] = {"", "moonstone", "coin", "stamina", "", "level", "stone", "level-up stone"};

std::optional<std::string> CounterDisagreement(const GameDataLabel& counter) {
    const Ref<Label> label = counter.GetNode().GetComponentInChildren<Label>();
    // While it counts, the label shows numbers on the way to the record, which would be reported
    // wrongly.
    if (!label || counter.IsUpdating()) return std::nullopt;
    const SessionData& session = SessionData::Instance();
    // Before login there is no player's record to compare with.
    if (!session.m_bIsLogin || !session.PLAYER_INFO) return std::nullopt;
    const std::optional<std::string> record = GameDataLabel::Reading(counter.m_GameDataType, *session.PLAYER_INFO);
    // A type for which `Reading` gives nothing is not compared. Otherwise the texts must be equal
    // to the letter.
    if (!record || label->GetText() == *record) return std::nullopt;
    return fmt::format("{}: the {} counter reads \"{}\" where the record has \"{}\"",
                       ScreenReport::Path(counter.GetNode()), kCounterNames[static_cast<int>(counter.m_GameDataType)],
                       label->GetText(), *record);
}

/// A hero's card shows the grade and level of the hero it was given, as that hero's record now stands.
std::vector<std::string> HeroCardDisagreements(const HeroListItem& card) {
    if (!card.IsShowingHero()) return {};
    const CHeroData& hero = *card.GetItemData();
    std::vector<std::string> disagreements;
    const std::string path = ScreenReport::Path(card.GetNode());
    const StarArea& stars = card.Stars();
    const int shown = stars.ShownCount();
    const int grade = hero.hr_grade_i();
    // `kTenOrMore` is a marker and not a count: with it, grade 12 agrees and grade 9 does not. Any
    // other count must equal the grade.
    const bool starsAgree = shown == StarArea::kTenOrMore ? grade >= kTenStars : shown == grade;
    // Stars that are switched off show nothing, so only visible ones are held to the grade.
    if (stars.IsActiveInScene() && !starsAgree) {
        disagreements.push_back(fmt::format("{}: shows {} stars where hero {} has grade {}", path,
                                            shown == StarArea::kTenOrMore ? "ten or more" : ToText(shown), hero.hr_sid,
                                            grade));
    }
    const Ref<Label>& level = card.LevelLabel();
    if (level && level->IsActiveInScene()) {
        // Built from the localized pattern and the hero's level, so the whole text is compared and
        // not just the number.
        const std::string record = GetString("LABEL_HERO_CELL_LV", hero.hr_level);
        if (level->GetText() != record) {
            disagreements.push_back(
                fmt::format("{}: reads \"{}\" where hero {} has \"{}\"", path, level->GetText(), hero.hr_sid, record));
        }
    }
    return disagreements;
}

}  // namespace

std::vector<int> RecordOnScreen::Motion() {
    std::vector<int> numbers;
    const Showing showing = CollectShowing();
    // Amounts are rounded to thousandths, so 0.4567 becomes 457 and smaller movements do not
    // register as motion.
    for (const Bar& bar : showing.bars) numbers.push_back(ToInt32(std::round(bar.fill->FillAmount() * 1000)));
    // Adds 1 while the counter is counting and 0 once it has stopped.
    for (const GameDataLabel* counter : showing.counters) numbers.push_back(counter->IsUpdating());
    return numbers;
}

std::vector<std::string> RecordOnScreen::Disagreements(const std::function<Image()>& capture) {
    std::vector<std::string> disagreements;
    const Showing showing = CollectShowing();
    std::vector<Sprite*> fills;
    for (const Bar& bar : showing.bars) fills.push_back(bar.fill.Get());
    // All fills are read in one call. The readings are matched to the bars by index below, so
    // `fills` must keep the order and length of `showing.bars`.
    const std::vector<std::optional<Fills::Reading>> readings = Fills::Read(fills, capture);
    for (size_t i = 0; i < showing.bars.size(); ++i) {
        if (auto disagreement = BarDisagreement(showing.bars[i], readings[i])) {
            disagreements.push_back(std::move(*disagreement));
        }
    }
    for (const GameDataLabel* counter : showing.counters) {
        if (auto disagreement = CounterDisagreement(*counter)) disagreements.push_back(std::move(*disagreement));
    }
    for (const HeroListItem* card : showing.heroCards)
        std::ranges::copy(HeroCardDisagreements(*card), back_inserter(disagreements));
    return disagreements;
}

std::optional<float> RecordOnScreen::ShownFill(Node& node, const std::function<Image()>& capture) {
    const Showing showing = CollectShowing(node);
    if (showing.bars.empty()) return std::nullopt;
    // Returns the share as drawn, not the bar's value. An empty result means that there is no bar
    // here or that it could not be measured, which differs from a share of 0.
    const std::optional<Fills::Reading> reading = Fills::Read({showing.bars.front().fill.Get()}, capture).front();
    return reading ? std::optional(reading->share) : std::nullopt;
}
