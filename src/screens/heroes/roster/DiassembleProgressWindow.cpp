/*
 * Plays back the result of a disassembly in two phases. A routine first walks the stone stacks and
 * adds them to running totals at a growing pace, then lists the gains, lays them out as cells and
 * reveals them one by one. The progress flag is raised before the routine starts and lowered at
 * its end; in between, closing does nothing and the close button stays hidden.
 */
#include "screens/heroes/roster/DiassembleProgressWindow.h"

#include <optional>

#include "data/rules/HeroRules.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/StoneSprite.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/widgets/ScrollList.h"

REGISTER_COMPONENT(DiassembleProgressWindow);

namespace {

constexpr float kFirstCountWait = 0.2f;

struct Gain {
    std::string sprite;
    /// The creature's stones and the insignias show the counter as it is drawn.
    std::optional<int> count;
};

/// More than ten gains, besides the creature's stones, are dealt out faster.
float DealingDelay(int gains) {
    // The gain taken off is the entry that ListGains adds in every case: 11 gains still wait 0.05
    // seconds each, 12 wait 0.02.
    return gains - 1 <= 10 ? 0.05f : 0.02f;
}

/// The count gathers speed.
float NextWait(float wait) {
    // From 0.2 the wait falls by 0.01 at a time to about 0.05, then drops to 0.02 and stays there.
    // The limit lies slightly above 0.05, so that float rounding does not add another step.
    return wait > 0.051f ? wait - 0.01f : 0.02f;
}

// The order of this list is the order of the cells. A stack without stones still gets its entry,
// but one without orbs gets none for them.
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

// Each gain has a cell of its own, its count beneath its icon, in rows as long as the window holds. Rows that do not
// fit scroll; fewer stand in the middle.
std::vector<Ref<StoneSprite>> LayOut(ScrollList& list, const std::vector<Gain>& gains, int inARow) {
    Node& rows = list.Content();
    std::vector<Ref<StoneSprite>> icons;
    Ref<Node> row;
    for (const Gain& gain : gains) {
        // With 4 to a row, gains 0, 4 and 8 each open a new one, and gain 0 makes sure that a row
        // exists before the first cell. The lower limit of 1 keeps the remainder from dividing by
        // zero.
        if (Count(icons) % std::max(inARow, 1) == 0) row = Layouts::Instantiate("UI/StoneRow", rows);
        icons.push_back(Layouts::Instantiate<StoneSprite>("UI/StoneSprite", *row));
        icons.back()->SetStoneInfo(gain.sprite, gain.count);
    }
    // The new cells must be laid out before the rows are measured below.
    Layouts::Reflow(rows);
    const Vec2 room = Layouts::SizeOf(*list.GetNode().Parent());
    // Rows 300 high in a room of 500 give a list of 300; rows of 800 give 500.
    Layouts::Resize(list.GetNode(), {room.x, std::min(room.y, Layouts::SizeOf(rows).y)});
    return icons;
}

}  // namespace

void DiassembleProgressWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_StoneSprite, m_StatusLabel, m_CountLabel, m_CloseButton, m_SpriteListArea, m_nGainsInARow);
}

void DiassembleProgressWindow::ShowDiassmbleProgressWindow(const Shared<CItemObject>& result, Action onClose) {
    m_hDelegate = std::move(onClose);
    ShowWindow();
    m_SpriteListArea->Clear();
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

// The result is taken by value, because the routine goes on after its caller has returned and
// needs a hold of its own.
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
    const std::vector<Ref<StoneSprite>> icons = LayOut(*m_SpriteListArea, gains, m_nGainsInARow);
    const float delay = DealingDelay(Count(gains));
    for (const auto& icon : icons) {
        icon->Reveal();
        co_await Seconds(delay);
    }
    m_CloseButton->SetActive(true);
    m_bProgress = false;
}

void DiassembleProgressWindow::SetStone(int heroCode, int stones, int orbs) {
    const auto row = SessionData::Instance().GetHeroCode(heroCode);
    // An unknown code leaves the display as it is; its stones still count in the totals that the
    // next known stack shows.
    if (!row) return;
    m_StoneSprite->SetSprite("Stone_" + ToText(heroCode));
    m_StatusLabel->SetText(GetString("MSG_DIASSEMBLE_PROGRESS", row->hr_name()));
    std::string totals = "[ffff00]" + GetString("MSG_DIASSEMBLE_COUNT", stones) + "[-]";
    if (orbs > 0) totals += "\n[00ff00]" + GetString("MSG_DIASSEMBLE_COUNT_UR", orbs) + "[-]";
    m_CountLabel->SetText(totals);
}
