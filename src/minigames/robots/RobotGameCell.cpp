/*
 * Shows a robot's picture for its level and remembers the square's resting place, which
 * RobotGameWindow uses as the goal of slides.
 */
#include "minigames/robots/RobotGameCell.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Sprite.h"
#include "minigames/robots/RobotBoard.h"

REGISTER_COMPONENT(RobotGameCell);

void RobotGameCell::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Robot);
}

void RobotGameCell::SetSprite(int level) {
    // Levels past 8 keep the picture Robot8.
    m_Robot->SetSprite(level < 1 ? "" : fmt::format("Robot{}", std::min(level, RobotBoard::kWinningLevel)));
}

void RobotGameCell::ShowMergeEffect() {
    Layouts::Instantiate("Effect/RobotMerge", GetNode())->SetPosition({0, 8.9f});
}
