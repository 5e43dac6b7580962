// Who speaks, and the typing of what they say.

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/skills/SkillTooltip.h"
#include "data/SessionData.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/story/StoryController.h"
#include "startup/story/TypedText.h"

namespace {

/// The heroes behind the speaker codes from 1.
constexpr std::array kActorHeroes = {1004, 3000, 2000, 2,    1000, 3,    13,   1001, 18,   14,
                                     2002, 12,   1002, 2003, 3001, 3002, 4001, 4002, 4003, 4004};
constexpr int kCreatureActor = 21;
constexpr int kSalleyActor = 22;

constexpr int kCharactersPerStep = 2;
constexpr float kStepSeconds = 0.04f;
/// After a tap has finished the text, so that a double tap does not skip it unread.
constexpr float kReadingSeconds = 0.5f;

}  // namespace

std::string StoryController::GetActorName(int nActorCode) {
    if (nActorCode == kCreatureActor) return GetString("LABEL_TOBBLE_NAME");
    if (nActorCode == kSalleyActor) return GetString("LABEL_SALLEY_NAME");
    if (!HasIndex(kActorHeroes, nActorCode - 1)) return {};
    const auto hero = SessionData::Instance().GetHeroCode(kActorHeroes[nActorCode - 1]);
    return hero ? hero->hr_name().Str() : "";
}

void StoryController::ChooseSide(bool left) {
    m_LeftArea->SetActive(left);
    m_RightArea->SetActive(!left);
    m_CharacterNameLabel = left ? m_CharacterNameLabel_Left : m_CharacterNameLabel_Right;
    m_MessageLabel = left ? m_MessageLabel_Left : m_MessageLabel_Right;
    m_CharacterSprite = left ? m_CharacterSprite_Left : m_CharacterSprite_Right;
    m_CharacterSprite->SetFlip(left);
}

void StoryController::Speak(int nActorCode, const std::string& message) {
    m_CharacterNameLabel->SetText(GetActorName(nActorCode));
    m_CharacterSprite->SetSprite("Face" + ToText(nActorCode));
    m_CharacterSprite->SizeToPicture();
    m_strCurrentString = message;
    m_MessageLabel->SetText("");
    m_bNarration = true;
    m_bStopNarration = false;
    RestartRoutine(&StoryController::ShowDelayedText);
}

void StoryController::ShowMessageLine(bool bShow) {
    m_MessageLine->SetActive(bShow);
    if (bShow) HideBattlePointers();
}

void StoryController::HideBattlePointers() {
    if (!MainScene::Instance().SCENE_PLAYDUNGEON.IsBuilt()) return;
    PlayDungeon& battle = PlayDungeon::Instance();
    battle.m_TobbleBox->ShowGuideButton(false);
    // A hero's card, raised while the battle was the player's, would lie over the button in the light.
    if (battle.m_SkillTooltip) battle.m_SkillTooltip->OnHideTooltip();
}

Routine StoryController::ShowDelayedText() {
    const TypedText text(m_strCurrentString);
    m_Center_Guide->SetText(text.Whole());
    for (int shown = 0; shown < text.Length(); shown += kCharactersPerStep) {
        co_await Seconds(kStepSeconds);
        if (m_bStopNarration) break;
        shown = text.PastTags(shown);
        m_MessageLabel->SetText(text.First(shown));
    }
    m_MessageLabel->SetText(text.Whole());
    if (std::exchange(m_bStopNarration, false)) co_await Seconds(kReadingSeconds);
    m_bNarration = false;
}
