#include "tests/driver/game/TooltipCounts.h"

#include <fmt/ranges.h>

#include <cmath>
#include <optional>

#include "engine/input/TouchArea.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "shell/MainScene.h"
#include "shell/widgets/TooltipLauncher.h"
#include "shell/widgets/TooltipWindow.h"
#include "tests/driver/Phrasebook.h"
#include "tests/driver/ScreenReport.h"

namespace {

/// A count as it is written: "x5", "+1,200", "50K", "1.5M". Counts in units are rounded, so a value within `leeway`
/// is the same count.
struct Amount {
    double value = 0;
    double leeway = 0;
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNumberLetters = "0123456789.,";

double UnitOf(char letter) {
    switch (letter) {
        case 'K': return 1e3;
        case 'M': return 1e6;
        case 'G':
        case 'B': return 1e9;
        default: return 1;
    }
}

/// Reads the number that starts `text`, and says how long it was. Without a unit, separators group thousands in any
/// language; with one, a single separator marks the decimals.
std::optional<Amount> ReadNumber(std::string_view text, size_t& length) {
    length = std::min(text.find_first_not_of(kNumberLetters), text.size());
    while (length > 0 && kDigits.find(text[length - 1]) == kDigits.npos) --length;
    if (length == 0) return std::nullopt;
    const std::string_view number = text.substr(0, length);
    const double unit = length < text.size() ? UnitOf(text[length]) : 1;
    if (unit > 1) ++length;

    std::string digits;
    int decimals = 0;
    bool inDecimals = false;
    for (const char letter : number) {
        if (kDigits.find(letter) != kDigits.npos) {
            digits += letter;
            decimals += inDecimals;
        } else if (unit > 1) {
            inDecimals = true;
        }
    }
    const double value = std::stod(digits) / std::pow(10, decimals) * unit;
    return Amount{value, unit > 1 ? unit * std::pow(10, -decimals) / 2 : 0};
}

/// French and Russian group thousands with a space that does not break, which reads as any other separator.
std::string WithPlainSeparators(std::string text) {
    for (const std::string_view space : {"\u00a0", "\u202f"}) {
        for (size_t at = text.find(space); at != text.npos; at = text.find(space, at))
            text.replace(at, space.size(), ",");
    }
    return text;
}

/// A text that is nothing but a count, with its sign when `needsSign`.
std::optional<Amount> ReadCount(std::string_view rest, bool needsSign) {
    bool hasSign = false;
    for (const std::string_view sign : {"x", "X", "×", "+"}) {
        if (rest.starts_with(sign)) {
            rest.remove_prefix(sign.size());
            hasSign = true;
            break;
        }
    }
    if (needsSign && !hasSign) return std::nullopt;
    size_t length = 0;
    const std::optional<Amount> count = ReadNumber(rest, length);
    return count && length == rest.size() ? count : std::nullopt;
}

/// A label that reads as a count: the count alone, or a name and its count, as "Glowcap +3" or "Oak Plank x5". A
/// name's last word needs its sign to be a count, so that "Stage 5" is none.
std::optional<Amount> SlotCount(const std::string& label) {
    const std::string text = WithPlainSeparators(Phrasebook::WithEnglishNumbers(label));
    if (const std::optional<Amount> count = ReadCount(text, false)) return count;
    const size_t space = text.find_last_of(' ');
    return space == text.npos ? std::nullopt : ReadCount(std::string_view(text).substr(space + 1), true);
}

std::vector<Amount> NumbersIn(std::string_view text) {
    std::vector<Amount> numbers;
    for (size_t start = text.find_first_of(kDigits); start != text.npos; start = text.find_first_of(kDigits, start)) {
        size_t length = 0;
        if (const std::optional<Amount> number = ReadNumber(text.substr(start), length)) numbers.push_back(*number);
        start += std::max<size_t>(length, 1);
    }
    return numbers;
}

std::vector<std::string> TextsBeneath(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : node.GetComponentsInChildren<Label>()) {
        if (label->IsActiveAndEnabled() && !label->GetText().empty()) texts.push_back(label->PlainText());
    }
    return texts;
}

void CollectHeld(const Node& node, std::vector<const TooltipLauncher*>& held) {
    if (!node.IsActiveSelf()) return;
    if (const Ref<TooltipLauncher> launcher = node.GetComponent<TooltipLauncher>(); launcher && launcher->IsEnabled()) {
        const Ref<TouchArea> area = node.GetComponent<TouchArea>();
        if (area && area->IsPressed()) held.push_back(launcher.Get());
    }
    for (const auto& child : node.Children()) CollectHeld(*child, held);
}

}  // namespace

std::vector<std::string> TooltipCounts::Disagreements() {
    if (!MainScene::Exists() || !MainScene::Instance().m_Tooltip.IsBuilt()) return {};
    const Node& tooltip = MainScene::Instance().m_Tooltip->GetNode();
    if (!tooltip.IsActiveInScene()) return {};
    std::vector<std::string> shown = TextsBeneath(tooltip);
    for (std::string& text : shown) text = WithPlainSeparators(Phrasebook::WithEnglishNumbers(text));

    std::vector<const TooltipLauncher*> held;
    CollectHeld(Scene::Instance().World(), held);
    std::vector<std::string> disagreements;
    for (const TooltipLauncher* launcher : held) {
        // A fixed text, such as what a stat means, explains the figure beside it rather than naming a thing that many.
        if (launcher->m_ItemCategory == eItemCategory::None && !launcher->m_ItemSprite) continue;
        // A hero is one of a kind: the figures beside it, such as the experience that a battle gave, count no heroes.
        if (launcher->m_ItemCategory == eItemCategory::HERO) continue;
        for (const std::string& slotText : TextsBeneath(launcher->GetNode())) {
            const std::optional<Amount> count = SlotCount(slotText);
            if (!count) continue;
            const bool agrees = std::ranges::any_of(shown, [&](const std::string& text) {
                return std::ranges::any_of(NumbersIn(text), [&](const Amount& number) {
                    return std::abs(number.value - count->value) <= std::max(number.leeway, count->leeway);
                });
            });
            if (agrees) break;
            disagreements.push_back(fmt::format("{}: the slot reads \"{}\" and its tooltip \"{}\"",
                                                ScreenReport::Path(launcher->GetNode()), slotText,
                                                fmt::join(shown, "\", \"")));
            break;
        }
    }
    return disagreements;
}
