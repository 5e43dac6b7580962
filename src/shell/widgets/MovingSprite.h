#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Sprite;

/// A reward's icon that flies to where it is counted, sparkles there and destroys itself.
class MovingSprite : public Component {
public:
    /// Makes one icon, or a wobbling handful, in front of every window and sends it off.
    static MovingSprite& Fly(const Node& start, Node& target, const std::string& sprite, Action onArrive = {});
    static MovingSprite& FlyMany(const Node& start, Node& target, const std::string& sprite, Action onArrive = {});

    /// Without a `parent` it flies in front of every window.
    void SetMovingSprite(const Node& start, Node& target, const std::string& sprite, Action onArrive = {},
                         const Ref<Node>& parent = {});
    /// Sizes the pictures against the layout's own size.
    void ScaleBody(float scale);

    void Bind(Binder& layout) override;

private:
    void Update() override;
    void OnDisable() override { m_CompleteEffect->SetActive(false); }

    void Arrive();

    Ref<Node> TARGET_POSITION;
    std::vector<Ref<Sprite>> SPRITE_BODY;
    Ref<Node> m_CompleteEffect;
    Action m_hDelegate;
    /// The share of the remaining way that it would cover in a second.
    float m_fSpeed = 5;
    bool m_bMove = false;
};

/// The layout "UI/MovingMultiSprite" gives the same behaviour several sprites and a slower flight.
using MovingMultiSprite = MovingSprite;
