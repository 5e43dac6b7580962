#include "battle/flow/BattleTutorial.h"

int BattleTutorial::StoryCode() {
    // TODO(tutorial): StoryController's GetStoryCode().
    return 0;
}

bool BattleTutorial::IsUnderStory(int group) {
    const int running = StoryCode();
    return running > 0 && running < group;
}

std::string BattleTutorial::Command() {
    // TODO(tutorial): StoryController's CURRENT_COMMAND.
    return {};
}
