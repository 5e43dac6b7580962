#pragma once

#include <string>

#include "battle/units/dragon/DragonSkillValue.h"
#include "engine/scene/Component.h"

class SpriteAnimator;

/// The dragon that a full creature gauge calls: it fades in, breathes, flies off and removes itself.
class DragonSkill : public Component {
public:
    DragonSkillValue GetDragonSkillValue(bool deckLimit, bool opponent);
    /// Loads the figure ahead of its show.
    void Preload(bool opponent, bool deckLimit);
    /// `onStrike` runs as it breathes.
    void ShowDragonSkill(Action onStrike, bool opponent, bool deckLimit);
    /// The breath is blocked and does not show; the callback still runs.
    void SetFail() { m_bFail = true; }

    void Bind(Binder& layout) override;

    Ref<SpriteAnimator> m_DragonAnimator;
    DragonSkillValue m_hDragonSkillValue;

private:
    void LoadDragon();
    void OnFrameEvent(const std::string& text);
    void OnClipComplete();
    Routine FadeInProcess();
    Routine FadeOutProcess();
    Routine DelayedDestroy();

    Ref<Node> m_Effect;
    Action m_hDelegate;
    bool m_bComplete = false;
    bool m_bOpponent = false;
    bool m_bDeckLimit = false;
    bool m_bFail = false;
};
