#pragma once

#include "engine/scene/Component.h"

class ArrowGameMain;
class SpriteAnimator;

enum class eArrowState { None, Idle, Move, Hit };

/// The archery game's one arrow. It flies straight up, slowing as it goes, and sticks in the target or passes it.
class ArrowObject : public Component {
public:
    /// The score of an arrow this far to the side of the target's centre.
    static int GetPoint(float offCentre);

    eArrowState STATE() const { return m_State; }
    void FireArrow();
    /// Back to the bow.
    void Idle();

    void Bind(Binder& layout) override;

    Ref<SpriteAnimator> m_Animator;
    /// Seconds since the arrow stopped.
    float m_fHitTime = 0;

private:
    void Update() override;
    float OffCentre() const;
    bool IsHit() const;
    bool IsHitOver() const;
    bool IsOver() const;
    void Hit();
    void Over();
    void Land();

    Ref<ArrowGameMain> m_Game;
    eArrowState m_State = eArrowState::Idle;
    /// The arrow has passed the target's height.
    bool m_bHitOver = false;
};
