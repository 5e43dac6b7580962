// The spotlight, which leaves one button within the player's reach.

#include <numbers>

#include "data/Util.h"
#include "data/tables/rows/StoryCode.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/draw/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "protocol/InternetData.h"
#include "screens/progress/quests/AchieveQuestList.h"
#include "screens/progress/quests/QuestWindow.h"
#include "shell/MainScene.h"
#include "shell/widgets/UIEventTriggerHelper.h"
#include "startup/story/StoryController.h"
#include "startup/story/StoryObstacles.h"
#include "startup/story/TutorialButton.h"

namespace {

constexpr int kFirstAchievement = -1;
constexpr Vec2 kLightMargin{7, 7};
/// The gold rim is centred on the light's edge.
constexpr Vec2 kRimMargin{4, 4};
constexpr float kArrowDistance = 40;
/// The pointer's picture points down; turned this far, it points right.
constexpr float kPointingRight = 90;
constexpr float kSmallArrow = 0.6f;

/// A place for the pointer, from which it points at the button.
struct Aim {
    Vec2 position;
    float degrees = 0;
    bool fromBelow = false;
    float scale = 1;
};

/// The row's own place first: above the button, or below it, moved by the row's offset. Then, along a wide button,
/// nearer its ends, the other side, and from the left and from the right, level with its middle, its top or its
/// bottom; from its upper corners, and last, on the button.
std::vector<Aim> Aims(const Rect& button, const StoryCode& row, Vec2 half) {
    const bool fromBelow = row.so_arrow_flip == "Y";
    const float offset = static_cast<float>(Util::ToInt(row.so_arrow_offset, 0));
    const float thickness = std::min(half.x, half.y);
    const Vec2 along(std::max(0.0f, button.Size().x / 2 - thickness), std::max(0.0f, button.Size().y / 2 - thickness));
    std::vector<Aim> aims;
    // The row's side, moved by its offset and then, where that brings it onto a long caption, not moved.
    std::vector<std::pair<bool, float>> sides = {{fromBelow, offset}};
    if (offset != 0) sides.emplace_back(fromBelow, 0.0f);
    sides.emplace_back(!fromBelow, 0.0f);
    for (const auto& [below, moved] : sides) {
        const float y = below ? button.min.y - kArrowDistance : button.max.y + kArrowDistance;
        for (const float shift : {0.0f, -along.x, along.x}) {
            aims.push_back({{button.Center().x + shift, y + moved}, 0, below});
        }
    }
    for (const float shift : {0.0f, along.y, -along.y}) {
        aims.push_back({{button.min.x - kArrowDistance, button.Center().y + shift}, kPointingRight});
        aims.push_back({{button.max.x + kArrowDistance, button.Center().y + shift}, -kPointingRight});
    }
    // From a corner above, aslant; last, on the button itself, over an end of it that has no text, such as its icon.
    const float aslant = kArrowDistance * std::numbers::sqrt2_v<float> / 2;
    aims.push_back({{button.min.x - aslant, button.max.y + aslant}, kPointingRight / 2});
    aims.push_back({{button.max.x + aslant, button.max.y + aslant}, -kPointingRight / 2});
    // Smaller, above the ends of a button whose long caption and the texts above it leave no room for the pointer.
    const float smallAlong = std::max(0.0f, button.Size().x / 2 - thickness * kSmallArrow);
    for (const float shift : {smallAlong, -smallAlong}) {
        aims.push_back(
            {{button.Center().x + shift, button.max.y + kArrowDistance * kSmallArrow}, 0, false, kSmallArrow});
    }
    for (const float shift : {-along.x, along.x}) aims.push_back({button.Center() + Vec2(shift, 0)});
    // A small button's own text leaves room for a smaller pointer above it, over its icon.
    for (const float shift : {0.0f, -along.x, along.x}) {
        aims.push_back({{button.Center().x + shift, button.max.y - half.y * kSmallArrow}, 0, false, kSmallArrow});
    }
    return aims;
}

/// The rest of the screen: above, below, left and right.
std::array<Rect, 4> Surroundings(const Rect& hole) {
    const Rect all = Screen::Bounds();
    return {Rect{{all.min.x, hole.max.y}, all.max}, Rect{all.min, {all.max.x, hole.min.y}},
            Rect{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
            Rect{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
}

Rect Widen(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

template <typename Box>
void Cover(Box& box, const Rect& place) {
    box.GetNode().SetWorldPosition(place.Center());
    box.SetSize(place.Size());
}

bool CanBePressed(const TouchArea& area) {
    const Ref<Button> button = area.GetComponent<Button>();
    return !button || button->IsEnabled();
}

}  // namespace

Routine StoryController::SetTutorialButtonProcess(TutorialButtonProcessArgs hButtonArgs) {
    const auto& [row, number] = hButtonArgs;
    if (number != kFirstAchievement && !HasIndex(m_ActionButtonList, number - 1)) {
        Log::Error("Action Overflow!");
        co_return GoOn();
    }
    for (int look = 0; !SetTutorialButton(*row, number, false); ++look) {
        // Nothing is drawn behind the sleep screen, so no button can be found until the player is back.
        if (MainScene::Instance().m_SleepWindow.IsVisible()) look = 0;
        if (look == kLooks) {
            Log::Error("Action is null!");
            co_return GoOn();
        }
        co_await Seconds(kLookSeconds);
    }
    for (int look = 0; look < kLooks; ++look) {
        co_await Seconds(kLookSeconds);
        SetTutorialButton(*row, number, true);
        // A hero can be carried about the lobby, and must be followed back to its place.
        if (m_CurrentActionButton && m_CurrentActionButton->IsPressed()) look = 0;
    }
    // The light stays where it is now, but a window that slides in later may come beneath the pointer.
    while (m_PointLight->IsActiveSelf()) {
        co_await Seconds(kLookSeconds);
        PointAt(m_hLitButton, *row, false);
    }
}

std::optional<Vec2> StoryController::SetTutorialButton(const StoryCode& hStory, int nActValue, bool bRearrange) {
    if (!bRearrange) m_CurrentActionButton = FindButton(nActValue);
    if (!m_CurrentActionButton || !CanBePressed(*m_CurrentActionButton)) return std::nullopt;
    const std::optional<Rect> place = m_CurrentActionButton->ScreenBounds();
    if (!place) return std::nullopt;

    if (!bRearrange) HookButton(hStory);
    HideBattlePointers();
    FrameButton(*place);
    PointAt(*place, hStory, !bRearrange);
    return place->Center();
}

Ref<TouchArea> StoryController::FindButton(int nActValue) const {
    if (nActValue != kFirstAchievement) return m_ActionButtonList[nActValue - 1]->Find();
    const auto claim = MainScene::Instance().m_QuestWindow->m_AchieveQuestList->GetFirstButton();
    return claim ? claim->GetComponent<TouchArea>() : Ref<TouchArea>();
}

void StoryController::HookButton(const StoryCode& hStory) {
    m_bWaitPacket = hStory.so_check_packet == "Y";
    m_hActionDelegate = std::make_shared<Action>([this] { OnActionDelegate(); });
    m_CurrentActionButton->onClick.Add([hook = std::weak_ptr(m_hActionDelegate)] {
        if (const auto action = hook.lock()) Invoke(*action);
    });
    m_Blocker->SetActive(false);
    m_PointLight->SetActive(true);
}

void StoryController::FrameButton(const Rect& button) {
    m_hLitButton = button;
    const Rect light = Widen(button, kLightMargin);
    Cover(*m_LightFrame, light);
    Cover(*m_LightRim, Widen(light, kRimMargin));

    const std::array blockers = {m_BlockTop, m_BlockBottom, m_BlockLeft, m_BlockRight};
    for (size_t side = 0; side < blockers.size(); ++side) {
        Cover(*blockers[side], Surroundings(button)[side]);
        Cover(*m_ShadeList.at(side), Surroundings(light)[side]);
    }
}

// The pointer keeps off the texts around the button, and out from under the speech, which is drawn over it.
void StoryController::PointAt(const Rect& button, const StoryCode& hStory, bool bFirst) {
    const StoryObstacles seen(GetNode());
    StoryObstacles obstacles = seen;
    if (!bFirst && m_hPointerSeen) obstacles.KeepOnlyStill(*m_hPointerSeen);
    m_hPointerSeen = seen;
    if (m_MessageLine->IsActiveSelf()) {
        obstacles.Add(SpeechBoxRect());
        if (m_Portrait && m_Portrait->IsActiveSelf()) obstacles.Add(PortraitRect());
    }
    const Vec2 half = ArrowReach();
    const std::vector<Aim> aims = Aims(button, hStory, half);
    std::vector<Rect> places;
    for (const Aim& aim : aims) {
        const Affine turn = Affine::From(aim.position, aim.degrees, {aim.scale, aim.scale});
        places.push_back(turn.Apply(Rect{-half, half}));
    }
    m_nArrowPlace = obstacles.Choose(places, bFirst ? std::nullopt : m_nArrowPlace);
    const Aim& aim = aims[*m_nArrowPlace];
    m_ArrowArea->SetWorldPosition(aim.position);
    m_ArrowArea->SetRotation(aim.degrees);
    m_ArrowArea->SetScale(aim.scale);
    m_ArrowSprite->SetFlip(false, aim.fromBelow);
    m_ArrowEffectUp->SetActive(aim.fromBelow);
    m_ArrowEffectDown->SetActive(!aim.fromBelow);
}

// Where the pointer is, over the whole of its bob.
Rect StoryController::ArrowRect() const {
    const Vec2 half = ArrowReach();
    return Affine::From(m_ArrowArea->WorldPosition(), m_ArrowArea->Rotation(), m_ArrowArea->Scale())
        .Apply(Rect{-half, half});
}

// Half the pointer's size, upright and at full size, over the whole of its bob.
Vec2 StoryController::ArrowReach() const {
    float bob = 0;
    if (const Ref<TweenPosition> tween = m_ArrowSprite->GetNode().Parent()->GetComponent<TweenPosition>()) {
        bob = std::abs(tween->To().y - tween->From().y) / 2;
    }
    return m_ArrowSprite->DrawnBounds().Size() / 2 + Vec2(0, bob);
}

void StoryController::ReplayTapEffect() {
    if (!m_ArrowArea->IsActiveInScene()) return;
    m_ArrowEffectClick->GetNode().SetWorldPosition(m_LightFrame->GetNode().WorldPosition());
    m_ArrowEffectClick->SetActive(true);
    m_ArrowEffectClick->Rewind();
    m_ArrowEffectClick->Play();
}

void StoryController::OnActionDelegate() {
    StopRoutine(&StoryController::SetTutorialButtonProcess);
    m_hActionDelegate.reset();
    if (!m_bWaitPacket) return GoOn();

    // A second press would send a second request.
    m_Blocker->SetActive(true);
    m_PointLight->SetActive(false);
    InternetData::Instance().m_ExternalLoadCompleteDelegate = WhileAlive([this](const std::string&) {
        InternetData::Instance().m_ExternalLoadCompleteDelegate = nullptr;
        GoOn();
        Log::Info("Packet Check Complete!");
    });
}
