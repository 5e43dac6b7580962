#pragma once

#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class Sprite;
class SpriteAnimator;

/// The picture at the head of a start window: the battle's landscape, and who waits there.
class StagePreview : public Component {
public:
    /// With the monsters of the stage's last wave.
    void ShowStage(int stage);
    void ShowLandscape(const Text& place);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Landscape;
    std::vector<Ref<SpriteAnimator>> m_Monsters;
};
