#include "screens/heroes/roster/DiassembleProgressWindow.h"

#include <cmath>
#include <optional>

#include "data/rules/HeroRules.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/StoneSprite.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(DiassembleProgressWindow);

namespace {

constexpr float kFirstCountWait = 0.2f;
constexpr float kIconSize = 25;
constexpr float kLargestRowScale = 3;
/// On the screen: the room above the row, and the counters' size, which shrinks only when their lanes run out of room.
constexpr float kTopGap = 4;
constexpr float kCounterSize = 13;
constexpr float kSmallestCounterSize = 8;
constexpr float kCounterGap = 3;
constexpr float kLaneGap = 1;

struct Gain {
    std::string sprite;
    /// The creature's stones and the insignias show the counter as it is drawn.
    std::optional<int> count;
};

/// How the row is dealt out.
struct Pace {
    float step;
    float delay;
};

Pace PaceFor(int gaps) {
    if (gaps <= 10) return {25, 0.05f};
    if (gaps <= 20) return {15, 0.02f};
    return {gaps <= 40 ? 7.5f : 3.7f, 0.02f};
}

/// The count gathers speed.
float NextWait(float wait) {
    return wait > 0.051f ? wait - 0.01f : 0.02f;
}

std::vector<Gain> ListGains(const CItemObject& result) {
    std::vector<Gain> gains;
    for (const auto& stack : result.StoneList) {
        gains.push_back({"Stone_" + stack->hr_code.Str(), Util::ToInt(stack->hs_add, 0)});
    }
    for (const auto& stack : result.StoneList) {
        const int orbs = Util::ToInt(stack->hs_add_ur, 0);
        if (orbs > 0) gains.push_back({"Stone_" + stack->hr_code.Str() + "_ur", orbs});
    }
    gains.push_back({"Icon_TobbleStone", std::nullopt});
    for (const int code : HeroRules::kInsignias) {
        if (result.ContainConsumable(code) > 0) gains.push_back({"Items_" + ToText(code), std::nullopt});
    }
    return gains;
}

}  // namespace

void DiassembleProgressWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_StoneSprite, m_StatusLabel, m_CountLabel, m_CloseButton, m_SpriteListArea);
}

void DiassembleProgressWindow::ShowDiassmbleProgressWindow(const Shared<CItemObject>& result, Action onClose) {
    m_hDelegate = std::move(onClose);
    ShowWindow();
    m_SpriteListArea->DestroyChildren();
    m_CountLabel->SetText("");
    m_CloseButton->SetActive(false);
    m_bProgress = true;
    RestartRoutine(&DiassembleProgressWindow::ShowStatusProcess, result);
}

void DiassembleProgressWindow::OnCloseWindow() {
    if (m_bProgress) return;
    Invoke(m_hDelegate);
    HideWindow();
}

Routine DiassembleProgressWindow::ShowStatusProcess(Shared<CItemObject> result) {
    m_StoneSprite->SetActive(true);
    int stones = 0;
    int orbs = 0;
    float wait = kFirstCountWait;
    for (const auto& stack : result->StoneList) {
        stones += Util::ToInt(stack->hs_add, 0);
        orbs += Util::ToInt(stack->hs_add_ur, 0);
        SetStone(Util::ToInt(stack->hr_code, 0), stones, orbs);
        co_await Seconds(wait);
        wait = NextWait(wait);
    }

    m_StatusLabel->SetText(GetString("MSG_DIASSEMBLE_COMPLETE"));
    m_StoneSprite->SetActive(false);
    AudioPlayer::Instance().GetItem();
    const std::vector<Gain> gains = ListGains(*result);
    const int gaps = Count(gains) - 1;
    const Pace pace = PaceFor(gaps);
    const float room = Layouts::SizeOf(*m_SpriteListArea).x;
    const float rowScale = std::min(room / (pace.step * gaps + kIconSize), kLargestRowScale);
    m_SpriteListArea->SetScale(rowScale);
    const float halfHeight = Layouts::SizeOf(*m_SpriteListArea->Parent()).y / 2;
    m_SpriteListArea->SetPosition({0, halfHeight - kTopGap - kIconSize / 2 * rowScale});

    std::vector<Ref<StoneSprite>> icons;
    for (int i = 0; i <= gaps; ++i) {
        const auto icon = Layouts::Instantiate<StoneSprite>("UI/StoneSprite", *m_SpriteListArea);
        icon->SetStoneInfo(gains[i].sprite, gains[i].count);
        icon->GetNode().SetPosition({pace.step * (i - gaps / 2.0f), 0});
        icon->SetActive(false);
        icons.push_back(icon);
    }
    LayCounters(icons, pace.step, rowScale);
    for (const auto& icon : icons) {
        icon->SetActive(true);
        co_await Seconds(pace.delay);
    }
    m_CloseButton->SetActive(true);
    m_bProgress = false;
}

// Where the icons fan over each other, each shows only a strip of itself to the next. Its counter stands beneath that
// strip, in one of as many lanes as a counter needs strips, so that neither an icon nor another counter covers it.
void DiassembleProgressWindow::LayCounters(const std::vector<Ref<StoneSprite>>& icons, float step,
                                           float rowScale) const {
    const float strip = std::min(step, kIconSize);
    // Widths and heights for each unit of font size, measured on the screen.
    float widest = 0;
    float lineHeight = 0;
    for (const auto& icon : icons) {
        const Label& counter = icon->Counter();
        if (counter.GetText().empty()) continue;
        // A counter's box may be larger than its text, and it is the box that the next counter must clear.
        const Vec2 box = counter.Size();
        const Vec2 text = counter.Measure();
        widest = std::max({widest, box.x / counter.FontSize(), text.x / counter.FontSize()});
        lineHeight = std::max({lineHeight, box.y / counter.FontSize(), text.y / counter.FontSize()});
    }
    if (widest == 0) return;

    const float below = Layouts::SizeOf(*m_SpriteListArea->Parent()).y - kTopGap - kIconSize * rowScale;
    float size = kCounterSize;
    int lanes = 1;
    for (;; size -= 1) {
        lanes = std::max(1, static_cast<int>(std::ceil((widest * size + kCounterGap) / (strip * rowScale))));
        if (lanes * (lineHeight * size + kLaneGap) <= below || size <= kSmallestCounterSize) break;
    }
    const float laneHeight = (lineHeight * size + kLaneGap) / rowScale;
    for (int i = 0; i < Count(icons); ++i) {
        const Label& counter = icons[i]->Counter();
        const float x = (strip - kIconSize) / 2;
        const float y = -kIconSize / 2 - laneHeight * (static_cast<float>(i % lanes) + 0.5f);
        icons[i]->PlaceCounter(size / (counter.FontSize() * rowScale), {x, y});
    }
}

void DiassembleProgressWindow::SetStone(int heroCode, int stones, int orbs) {
    const auto row = SessionData::Instance().GetHeroCode(heroCode);
    if (!row) return;
    m_StoneSprite->SetSprite("Stone_" + ToText(heroCode));
    m_StatusLabel->SetText(GetString("MSG_DIASSEMBLE_PROGRESS", row->hr_name()));
    std::string totals = "[ffff00]" + GetString("MSG_DIASSEMBLE_COUNT", stones) + "[-]";
    if (orbs > 0) totals += "\n[00ff00]" + GetString("MSG_DIASSEMBLE_COUNT_UR", orbs) + "[-]";
    m_CountLabel->SetText(totals);
}
