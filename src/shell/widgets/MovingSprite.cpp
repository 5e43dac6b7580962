/*
 * Flies icons from one node to another and reports the arrival. Fly and FlyMany build a layout and
 * pass it to SetMovingSprite, which sets the start and the target and releases Update. Update
 * eases towards the target until Arrive starts the effect, hides the icons, schedules the
 * destruction and calls the callback.
 */
#include "shell/widgets/MovingSprite.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(MovingSprite);

namespace {

constexpr float kArrivalDistance = 0.03f * kWorldUnit;
constexpr float kSparkleSeconds = 1;

Ref<MovingSprite> Make(const char* layout) {
    return Layouts::Instantiate<MovingSprite>(layout, *MainScene::Instance().m_CommonViewTransform);
}

}  // namespace

MovingSprite& MovingSprite::Fly(const Node& start, Node& target, const std::string& sprite, Action onArrive) {
    MovingSprite& flight = *Make("UI/MovingSprite");
    flight.SetMovingSprite(start, target, sprite, std::move(onArrive));
    return flight;
}

MovingSprite& MovingSprite::FlyMany(const Node& start, Node& target, const std::string& sprite, Action onArrive) {
    MovingSprite& flight = *Make("UI/MovingMultiSprite");
    flight.SetMovingSprite(start, target, sprite, std::move(onArrive));
    return flight;
}

void MovingSprite::Bind(Binder& layout) {
    BIND_FIELDS(layout, SPRITE_BODY, m_CompleteEffect, m_fSpeed);
}

void MovingSprite::SetMovingSprite(const Node& start, Node& target, const std::string& sprite, Action onArrive,
                                   const Ref<Node>& parent) {
    TARGET_POSITION = target;
    m_hDelegate = std::move(onArrive);
    GetNode().SetParent(parent ? *parent : *MainScene::Instance().m_CommonViewTransform);
    // Set after the parent, so that the start holds in the world whichever parent was chosen.
    GetNode().SetWorldPosition(start.WorldPosition());
    for (const Ref<Sprite>& body : SPRITE_BODY) body->SetSprite(sprite);
    m_bMove = true;
}

void MovingSprite::ScaleBody(float scale) {
    for (const Ref<Sprite>& body : SPRITE_BODY) body->GetNode().SetScale(scale);
}

void MovingSprite::Update() {
    if (!m_bMove) return;
    // When the target is gone the flight ends where it is, so the callback still runs.
    if (!TARGET_POSITION) return Arrive();
    // Read anew each frame, so the icon follows a target that moves.
    const Vec2 target = TARGET_POSITION->WorldPosition();
    const Vec2 position = Lerp(GetNode().WorldPosition(), target, Time::Delta() * m_fSpeed);
    // Each step covers only a share of the way left, so the icon would creep without end; within
    // this distance it snaps to the target.
    const bool arrived = Distance(position, target) < kArrivalDistance;
    GetNode().SetWorldPosition(arrived ? target : position);
    if (arrived) Arrive();
}

void MovingSprite::Arrive() {
    // The node lives on for another second, and without this Update would arrive again and repeat
    // the callback.
    m_bMove = false;
    m_CompleteEffect->SetActive(true);
    for (const Ref<Sprite>& body : SPRITE_BODY) body->SetEnabled(false);
    GetNode().Destroy(kSparkleSeconds);
    Invoke(m_hDelegate);
}
