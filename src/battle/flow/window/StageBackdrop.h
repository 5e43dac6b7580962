#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Sprite;

/// The landscape behind a battle: one picture, repeated sideways without end.
class StageBackdrop : public Component {
public:
    /// Starts again at the picture's beginning.
    void Show(const std::string& picture);
    std::string Picture() const;
    /// Also removes whatever rides on it.
    void Clear();

    /// How far the team has marched.
    float Scroll() const { return m_fScroll; }
    void SetScroll(float distance);
    /// What is put under this node moves with the ground.
    Node& Riders() const { return *m_Riders; }

    Color GetColor() const;
    void SetColor(Color color);

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<Sprite>> m_Tiles;
    Ref<Node> m_Riders;
    float m_fScroll = 0;
};
