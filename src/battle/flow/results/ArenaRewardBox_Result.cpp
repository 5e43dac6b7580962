/*
 * Shows either a won chest or the empty slot, never both, and picks sprite and texts by the
 * chest's grade.
 */
#include "battle/flow/results/ArenaRewardBox_Result.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(ArenaRewardBox_Result);

void ArenaRewardBox_Result::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_BoxSprite, m_EmptySprite, m_BoxTitleLabel, m_BoxDescLabel);
}

void ArenaRewardBox_Result::SetRewardBox(int grade, int league) {
    // The caller's fallback of -1 for a grade also lands on the empty side, just as 0 does.
    const bool won = grade >= 1;
    m_BoxSprite->SetActive(won);
    m_EmptySprite->SetActive(!won);
    if (!won) {
        m_BoxTitleLabel->SetText(GetString("LABEL_ARENA_HERO_TITLE_0"));
        m_BoxDescLabel->SetText(GetString("LABEL_ARENA_HERO_DESC_0"));
        return;
    }
    // The grade is appended as text: grade 3 gives "Items_10953", "LABEL_ARENA_CUBE_3" and
    // "LABEL_ARENA_HERO_DESC_3", so a new grade needs all three.
    m_BoxSprite->SetSprite("Items_1095" + ToText(grade));
    m_BoxTitleLabel->SetText("[" + GetString("LABEL_LEAGUE_NUMBER", league) + "] " +
                             GetString("LABEL_ARENA_CUBE_" + ToText(grade)));
    m_BoxDescLabel->SetText(GetString("LABEL_ARENA_HERO_DESC_" + ToText(grade)));
}
