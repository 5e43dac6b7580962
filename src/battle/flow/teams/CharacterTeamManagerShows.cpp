// Short scenes that change nothing in the battle.

#include <cmath>
#include <utility>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Math.h"

namespace {

constexpr int kBram = 75;

// A runner crosses from its own side of the field, and does its deed at the mark.
constexpr float kRunStart = 250;
// Like the start and the goal, measured along the team's direction, so one set of numbers serves
// both sides.
constexpr float kRunMark = 100;
constexpr float kRunGoal = -420;
constexpr float kNearMark = 30;
constexpr float kNearGoal = 50;
constexpr float kRunStepTime = 0.02f;
// Ends a run that gets nowhere, for instance while the game's time stands still and the easing
// does not move. At 0.02 real seconds a step, the limit is about 6 seconds.
constexpr int kMostRunSteps = 300;
constexpr int kRunnerSortOrder = 30000;
constexpr float kDeedHeight = 60;

/// The share of the way left that a runner or a fade covers in a second.
constexpr float kEaseRate = 2;
constexpr int kMostFadeFrames = 200;
constexpr float kOpaqueEnough = 0.98f;

/// Only the picture goes: the unit's clips play on, since its turn waits for them.
void ShowFigure(CharacterAnimator& actor, bool show) {
    actor.m_Animator->SetClipRect(show ? Rect{{0, 0}, {1, 1}} : Rect{});
}

}  // namespace

void CharacterTeamManager::ShowCharacterPassingEffect() {
    const auto runner = PlaceRunner(SessionData::GetCharacterPrefabPath(eCharacterType::Monster, kBram, 1));
    StartRoutine(&CharacterTeamManager::ShowCharacterPassingProcess, runner);
}

void CharacterTeamManager::ShowRollansEffect() {
    const auto runner = PlaceRunner(
        SessionData::GetCharacterPrefabPath(eCharacterType::Leader, HeroCodes::kKestrel, HeroCodes::kURCostume));
    StartRoutine(&CharacterTeamManager::ShowRollansDragonAttackProcess, runner);
}

Ref<SpriteAnimator> CharacterTeamManager::PlaceRunner(const std::string& library) {
    Node& node = GetNode().AddChild("Runner");
    // The start is mirrored for the other side: 250 or -250.
    node.SetX(kRunStart * GetDirectionValue());

    auto& runner = node.AddComponent<SpriteAnimator>();
    runner.SetLibrary(library);
    runner.SetFlipX(!IsOpponent());
    runner.SetSortOrder(kRunnerSortOrder);
    runner.Play("Move_Side");
    return runner;
}

// The runner is taken by value, as the routine goes on after the caller has returned.
Routine CharacterTeamManager::ShowCharacterPassingProcess(Ref<SpriteAnimator> runner) {
    co_await RunAcross(runner, [this] { PlaceEffect("Effect/Particle/UpgradeBoxSlot", {0, kDeedHeight}); });
}

Routine CharacterTeamManager::ShowRollansDragonAttackProcess(Ref<SpriteAnimator> runner) {
    // Hides the figure on the field while its double runs past. It is shown again only when the
    // run has ended and the runner is gone.
    ShowRollans(false);
    co_await RunAcross(runner, [this, runner] {
        runner->Play("Attack_Side");
        PlaceEffect("Effect/Particle/DragonBlood", {kRunMark * GetDirectionValue(), kDeedHeight});
    });
    ShowRollans(true);
}

void CharacterTeamManager::ShowRollans(bool show) {
    // Her partner may have replaced her meanwhile.
    for (const Unit& unit : GetCharactersAndPartners()) {
        // Fallen units are included, so a figure hidden at the start is shown again even if it
        // died during the run.
        if (unit->ANIMATOR() && unit->ANIMATOR()->IsRollans()) ShowFigure(*unit->ANIMATOR(), show);
    }
}

Routine CharacterTeamManager::RunAcross(Ref<SpriteAnimator> runner, Action onMark) {
    const float goal = kRunGoal * GetDirectionValue();
    for (int step = 0; step < kMostRunSteps; ++step) {
        Node& node = runner->GetNode();
        // Multiplying by the direction folds both sides into one test: the runner starts at 250
        // and reaches the mark below 130.
        const bool reachedMark = node.Position().x * GetDirectionValue() < kRunMark + kNearMark;
        // The exchange empties the action, so the deed happens once although this test holds on
        // every later step.
        if (reachedMark) Invoke(std::exchange(onMark, {}));

        // Covers a share of the way left: with a delta of 0.02 that is 4 percent, so the first
        // step goes from 250 to 223.2. The steps shrink and would not arrive, so the run ends
        // within 50 of the goal.
        node.SetX(Lerp(node.Position().x, goal, Time::Delta() * kEaseRate));
        if (std::abs(node.Position().x - goal) < kNearGoal) break;
        co_await RealSeconds(kRunStepTime);
    }
    runner->GetNode().Destroy();
}

Routine CharacterTeamManager::ShowSummonCharacterProcess(Ref<SpriteAnimator> figure) {
    float alpha = 0;
    // The figure is tested on each round, since it may be destroyed during the wait for the next
    // frame.
    for (int frame = 0; figure && frame < kMostFadeFrames && alpha <= kOpaqueEnough; ++frame) {
        figure->SetAlpha(alpha);
        co_await NextFrame();
        alpha = Lerp(alpha, 1.0f, Time::Delta() * kEaseRate);
    }
    // The easing stops short of 1, so full opacity is set here, also when the frame limit ended
    // the fade.
    if (figure) figure->SetAlpha(1);
}

void CharacterTeamManager::SetRenderMode(bool render) {
    // Covers the units on the field only; partners in waiting keep their picture as it is.
    for (const Unit& unit : m_hCharacterList) {
        if (unit->ANIMATOR()) ShowFigure(*unit->ANIMATOR(), render);
    }
}
