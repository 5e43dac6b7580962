// The spotlight, which leaves one button within the player's reach.

#include "data/Util.h"
#include "data/tables/rows/StoryCode.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/draw/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Sprite.h"
#include "protocol/InternetData.h"
#include "screens/progress/quests/AchieveQuestList.h"
#include "screens/progress/quests/QuestWindow.h"
#include "shell/MainScene.h"
#include "shell/widgets/UIEventTriggerHelper.h"
#include "startup/story/StoryController.h"
#include "startup/story/TutorialButton.h"

namespace {

constexpr int kFirstAchievement = -1;
/// A button is awaited, and then followed, for this many looks: its window may still be opening, or its list gliding.
constexpr int kLooks = 50;
constexpr float kLookSeconds = 0.1f;
constexpr Vec2 kLightMargin{7, 7};
/// The gold rim is centred on the light's edge.
constexpr Vec2 kRimMargin{4, 4};
constexpr float kArrowDistance = 40;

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
}

std::optional<Vec2> StoryController::SetTutorialButton(const StoryCode& hStory, int nActValue, bool bRearrange) {
    if (!bRearrange) m_CurrentActionButton = FindButton(nActValue);
    if (!m_CurrentActionButton || !CanBePressed(*m_CurrentActionButton)) return std::nullopt;
    const std::optional<Rect> place = m_CurrentActionButton->ScreenBounds();
    if (!place) return std::nullopt;

    if (!bRearrange) HookButton(hStory);
    HideBattlePointers();
    FrameButton(*place);
    PointAt(*place, hStory);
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
    const Rect light = Widen(button, kLightMargin);
    Cover(*m_LightFrame, light);
    Cover(*m_LightRim, Widen(light, kRimMargin));

    const std::array blockers = {m_BlockTop, m_BlockBottom, m_BlockLeft, m_BlockRight};
    for (size_t side = 0; side < blockers.size(); ++side) {
        Cover(*blockers[side], Surroundings(button)[side]);
        Cover(*m_ShadeList.at(side), Surroundings(light)[side]);
    }
}

void StoryController::PointAt(const Rect& button, const StoryCode& hStory) {
    const bool fromBelow = hStory.so_arrow_flip == "Y";
    const float y = fromBelow ? button.min.y - kArrowDistance : button.max.y + kArrowDistance;
    m_ArrowArea->SetWorldPosition({button.Center().x, y + static_cast<float>(Util::ToInt(hStory.so_arrow_offset, 0))});
    m_ArrowSprite->SetFlip(false, fromBelow);
    m_ArrowEffectUp->SetActive(fromBelow);
    m_ArrowEffectDown->SetActive(!fromBelow);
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
