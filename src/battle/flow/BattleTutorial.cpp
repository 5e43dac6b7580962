/*
 * Answers a battle's questions about the tutorial from the story that is running, and gives 0,
 * false or an empty string when there is none.
 */
#include "battle/flow/BattleTutorial.h"

#include "shell/MainScene.h"
#include "startup/story/StoryController.h"

namespace {

/// Empty unless a group is playing.
Ref<StoryController> RunningStory() {
    // Exists is asked first, so that Instance is used only when there is a main scene.
    if (!MainScene::Exists() || !MainScene::Instance().IsTutorialStep()) return {};
    return MainScene::Instance().m_StoryController.Get();
}

}  // namespace

int BattleTutorial::StoryCode() {
    const auto story = RunningStory();
    return story ? story->GetStoryCode() : 0;
}

bool BattleTutorial::IsUnderStory(int group) {
    const auto story = RunningStory();
    return story && story->IsUnderStory(group);
}

std::string BattleTutorial::Command() {
    const auto story = RunningStory();
    return story ? story->CURRENT_COMMAND : "";
}
