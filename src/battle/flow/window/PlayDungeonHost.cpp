/*
 * Passes the calls that units make through BattleHost on to the PlayDungeon component on the same
 * node. It keeps no battle state of its own, only the reference fetched in Awake. The two tutorial
 * questions are answered elsewhere and do not need that reference.
 */
#include "battle/flow/BattleTutorial.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/BattleHost.h"
#include "battle/units/skills/SkillTooltip.h"
#include "engine/layout/Binder.h"
#include "shell/MainScene.h"

/// Lets the units reach the battle window on its node.
class PlayDungeonHost : public Component, public BattleHost {
public:
    eGameType GetGameType() override { return m_hBattle->GetGameType(); }
    int GetDungeonCode() override { return m_hBattle->m_nDungeonCode; }
    bool IsUnderStory(int group) override { return BattleTutorial::IsUnderStory(group); }
    bool IsTutorialStep() override { return MainScene::Instance().IsTutorialStep(); }
    bool GetEmptyClanMode() override { return m_hBattle->GetEmptyClanMode(); }
    void OnInvalidTeam() override { m_hBattle->OnInvalidTeam(); }
    void PreLoadDaragon(bool deckLimit, bool opponent) override { m_hBattle->PreLoadDaragon(deckLimit, opponent); }

    Ref<Node> GetField() override { return m_hBattle->m_Field; }
    Ref<SkillTooltip> GetSkillTooltip() override { return m_hBattle->m_SkillTooltip; }
    Ref<TobbleSkillButton> GetTobbleSkillButton(bool ally) override {
        return ally ? m_hBattle->m_TobbleSkillButton_Ally : m_hBattle->m_TobbleSkillButton_Enemy;
    }

    void ShakeCamera(bool big) override { m_hBattle->ShakeCamera(big); }
    void PlayWalkEffectSound() override { m_hBattle->PlayWalkEffectSound(); }
    void AddSummonDragonCount() override { m_hBattle->AddSummonDragonCount(); }
    // Goes straight to the window's box, so m_TobbleBox must be set by the time a unit calls this.
    void SimulationWorkQueue() override { m_hBattle->m_TobbleBox->SimulationWorkQueue(); }
    bool IsZooming() override { return m_hBattle->IsZooming(); }
    void ZoomToCharacter(Ref<Node> unit, Ref<Node> team, float direction, Action onStart, Action onEnd,
                         float stopMotionTime, Ref<SpriteAnimator> animator, Action onMiddle) override {
        m_hBattle->ZoomToCharacter(unit, team, direction, std::move(onStart), std::move(onEnd), stopMotionTime,
                                   animator, std::move(onMiddle));
    }

private:
    void Awake() override {
        // Fetched before Install, so that the reference is in place before the host is put to use.
        m_hBattle = GetComponent<PlayDungeon>();
        Install();
    }

    // Used without a check in all calls except IsUnderStory and IsTutorialStep, so a node with
    // this component also needs a PlayDungeon.
    Ref<PlayDungeon> m_hBattle;
};

REGISTER_COMPONENT(PlayDungeonHost);
