#include "screens/heroes/roster/DiassembleProgressWindow.h"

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

struct Gain {
    std::string sprite;
    int count;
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
    gains.push_back({"Icon_TobbleStone", Util::ToInt(result.StoneAdd, 0)});
    for (const int code : HeroRules::kInsignias) {
        if (const int count = result.ContainConsumable(code); count > 0)
            gains.push_back({"Items_" + ToText(code), count});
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
    m_SpriteListArea->SetScale(std::min(room / (pace.step * gaps + kIconSize), kLargestRowScale));
    for (int i = 0; i <= gaps; ++i) {
        const auto icon = Layouts::Instantiate<StoneSprite>("UI/StoneSprite", *m_SpriteListArea);
        icon->SetStoneInfo(gains[i].sprite, gains[i].count);
        icon->GetNode().SetPosition({pace.step * (i - gaps / 2.0f), 0});
        co_await Seconds(pace.delay);
    }
    m_CloseButton->SetActive(true);
    m_bProgress = false;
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
