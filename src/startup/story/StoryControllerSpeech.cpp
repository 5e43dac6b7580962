// Who speaks, and the typing of what they say.

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/skills/SkillTooltip.h"
#include "data/SessionData.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/Layouts.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "startup/story/StoryController.h"
#include "startup/story/StoryObstacles.h"
#include "startup/story/TypedText.h"

namespace {

/// The heroes behind the speaker codes from 1.
constexpr std::array kActorHeroes = {1004, 3000, 2000, 2,    1000, 3,    13,   1001, 18,   14,
                                     2002, 12,   1002, 2003, 3001, 3002, 4001, 4002, 4003, 4004};
constexpr int kCreatureActor = 21;
constexpr int kSalleyActor = 22;

/// How far the header may move in from its side, for a portrait that would hide what lies at the side.
constexpr float kHeaderInset = 56;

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
    m_Portrait = m_PortraitList.at(left ? 0 : 1);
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

Routine StoryController::KeepSpeakerClear() {
    // The box takes the size of its text when the frame is laid out.
    co_await NextFrame();
    PlaceSpeaker(true);
    // A window may slide in at any time while the row plays.
    for (;;) {
        co_await Seconds(kLookSeconds);
        PlaceSpeaker(false);
    }
}

// The portrait, with the name beside it, stands over the box's top edge at the speaker's side, or else where it
// hides nothing: at the bottom edge, nearer the middle, or at the other side.
void StoryController::PlaceSpeaker(bool bFirst) {
    if (!m_MessageLine->IsActiveSelf() || !m_Portrait) return;
    const StoryObstacles seen(GetNode());
    StoryObstacles obstacles = seen;
    if (!bFirst && m_hSpeakerSeen) obstacles.KeepOnlyStill(*m_hSpeakerSeen);
    m_hSpeakerSeen = seen;
    obstacles.AddButtons(GetNode());
    obstacles.Add(TapHintRect());
    if (m_PointLight->IsActiveSelf()) {
        obstacles.Add(m_LightFrame->GetNode().WorldTransform().Apply(m_LightFrame->DrawnBounds()));
        obstacles.Add(ArrowRect());
    }
    const Rect box = SpeechBoxRect();
    const Vec2 size = PortraitRect().Size();
    const Vec2 offset = PortraitOffset();
    std::vector<Rect> places;
    for (const float side : {1.0f, -1.0f}) {
        for (const float inset : {0.0f, kHeaderInset}) {
            for (const float edge : {1.0f, -1.0f}) {
                const float x = box.Center().x + (std::abs(offset.x) - inset) * (offset.x < 0 ? -side : side);
                const Vec2 middle(x, box.Center().y + (box.Size().y / 2 + offset.y) * edge);
                places.push_back({middle - size / 2, middle + size / 2});
            }
        }
    }
    const size_t place = obstacles.Choose(places, bFirst ? std::nullopt : std::optional(m_nHeaderPlace));
    // Where every place would hide something, the name alone says who speaks.
    PutHeader(obstacles.Covered(places[place]) == 0 ? place : kNoPortrait);
}

// The portrait's offset at its own side, above the box.
Vec2 StoryController::PortraitOffset() const {
    const Vec2 offset = m_Portrait->GetComponent<LayoutBox>()->Rules().offset.value_or(Vec2());
    const float side = m_Portrait == m_PortraitList.front() ? -1 : 1;
    return {std::abs(offset.x) * side, std::abs(offset.y)};
}

void StoryController::PutHeader(size_t place) {
    m_nHeaderPlace = place;
    for (const Ref<Node>& portrait : m_PortraitList) portrait->SetActive(place != kNoPortrait);
    if (place == kNoPortrait) place = 0;
    const bool below = place % 2 == 1;
    const bool inset = place / 2 % 2 == 1;
    const bool across = place >= 4;
    for (size_t side = 0; side < m_HeaderList.size(); ++side) {
        LayoutBox& header = *m_HeaderList[side]->GetComponent<LayoutBox>();
        header.Rules().anchor = below ? Vec2(0.5f, 0) : Vec2(0.5f, 1);
        // Towards the middle, away from the portrait's side.
        const float portraitSide = (side == 0 ? -1.0f : 1.0f) * (across ? -1.0f : 1.0f);
        header.Rules().offset = Vec2(inset ? -portraitSide * kHeaderInset : 0, 0);
        // Across, the header is its mirror image, so that the face still looks into the box, but for the name.
        const float mirror = across ? -1.0f : 1.0f;
        header.GetNode().SetScale({mirror, 1});
        for (const Ref<Label>& label : m_HeaderList[side]->GetComponentsInChildren<Label>()) {
            label->GetNode().SetScale({mirror, 1});
        }
        LayoutBox& portrait = *m_PortraitList[side]->GetComponent<LayoutBox>();
        Vec2 offset = portrait.Rules().offset.value_or(Vec2());
        offset.y = below ? -std::abs(offset.y) : std::abs(offset.y);
        portrait.Rules().offset = offset;
    }
    Layouts::Reflow(*m_SpeechBox);
}

Rect StoryController::SpeechBoxRect() const {
    return m_SpeechBox->WorldTransform().Apply(m_SpeechBox->GetComponent<LayoutBox>()->LocalRect());
}

// Where the hint to tap on shows once the text is typed, over the whole of its bob.
Rect StoryController::TapHintRect() const {
    Rect rect = m_TapHint->WorldTransform().Apply(m_TapHint->GetComponent<Sprite>()->DrawnBounds());
    if (const Ref<TweenPosition> bob = m_TapHint->GetComponent<TweenPosition>()) {
        rect.max.y += std::abs(bob->To().y - bob->From().y);
    }
    return rect;
}

Rect StoryController::PortraitRect() const {
    return m_Portrait->WorldTransform().Apply(m_Portrait->GetComponent<LayoutBox>()->LocalRect());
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
