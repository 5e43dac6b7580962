#pragma once

#include "data/enums/eGameType.h"
#include "data/services/Service.h"
#include "engine/core/Action.h"
#include "engine/scene/Node.h"

class SkillTooltip;
class SpriteAnimator;
class TobbleSkillButton;

/// What the units ask of the battle window. Without one they fight on a bare field, with no camera and no gauges.
class BattleHost : public Service<BattleHost> {
public:
    virtual eGameType GetGameType() { return eGameType::None; }
    /// The stage of a story battle.
    virtual int GetDungeonCode() { return 0; }
    /// Whether the tutorial is playing a step group below this one.
    virtual bool IsUnderStory(int /*group*/) { return false; }
    virtual bool IsTutorialStep() { return false; }
    /// The clan under attack has no defender, so a stand-in team of no strength fights for it.
    virtual bool GetEmptyClanMode() { return false; }
    /// A team cannot be built, and so the battle cannot go on.
    virtual void OnInvalidTeam() {}
    virtual void PreLoadDaragon(bool /*deckLimit*/, bool /*opponent*/) {}

    /// The parent of both teams.
    virtual Ref<Node> GetField() { return {}; }
    virtual Ref<TobbleSkillButton> GetTobbleSkillButton(bool ally);
    virtual Ref<SkillTooltip> GetSkillTooltip();

    virtual void ShakeCamera(bool /*big*/) {}
    virtual void PlayWalkEffectSound() {}
    /// Closes in on a unit, and calls back as the zoom starts, in its middle and at its end.
    virtual void ZoomToCharacter(Ref<Node> unit, Ref<Node> team, float direction, Action onStart, Action onEnd,
                                 float stopMotionTime, Ref<SpriteAnimator> animator, Action onMiddle);
    virtual bool IsZooming() { return false; }
    virtual void AddSummonDragonCount() {}
    /// Works out afresh which units the queued commands will call on.
    virtual void SimulationWorkQueue() {}
};
