/*
 * Moves a label through its steps frame by frame: a quick rise that slows down, then a steady
 * drift with a fade, then the end of its node. StartAnimation must be called first, as Update does
 * nothing while the step is Waiting.
 */
#include "shell/labels/StatAnimation.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(StatAnimation);

namespace {

constexpr Vec2 kStart{0, 60};
constexpr Vec2 kRiseTarget{0, 300};
constexpr Vec2 kDriftTarget{0, 360};
constexpr float kRiseRate = 6.5f;
constexpr float kRiseEndDistance = 15;
constexpr float kDriftSpeed = 70;
constexpr float kFadeRate = 1.5f;
constexpr float kInvisibleAlpha = 0.05f;

}  // namespace

void StatAnimation::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Label);
}

void StatAnimation::StartAnimation(const std::string& text) {
    m_Label->SetText(text);
    GetNode().SetPosition(kStart);
    m_nAnimateStep = Step::Rising;
    m_hColor = Color::White;
}

void StatAnimation::Update() {
    if (m_nAnimateStep == Step::Rising) {
        Rise();
    } else if (m_nAnimateStep == Step::Fading) {
        Fade();
    }
}

void StatAnimation::Rise() {
    Node& node = GetNode();
    // Each frame covers a share of the remaining way. At 60 frames a second that is about 11
    // percent, so the first step of the 240 is about 26 and later ones shrink.
    node.SetPosition(Lerp(node.Position(), kRiseTarget, Time::Delta() * kRiseRate));
    // Such a movement only creeps up on its target, so coming within 15 counts as arriving.
    if (Distance(node.Position(), kRiseTarget) < kRiseEndDistance) m_nAnimateStep = Step::Fading;
}

void StatAnimation::Fade() {
    Node& node = GetNode();
    node.SetPosition(MoveTowards(node.Position(), kDriftTarget, Time::Delta() * kDriftSpeed));
    // Each frame rounds down to a whole 8-bit step, which hurries the tail of the fade.
    m_hColor.a = std::floor(Lerp(m_hColor.a, 0.0f, Time::Delta() * kFadeRate) * 255 + 0.001f) / 255;
    m_Label->SetColor(m_hColor);
    // In 8-bit steps, 13 of 255 is still shown and 12 ends the label.
    if (m_hColor.a >= kInvisibleAlpha) return;
    m_nAnimateStep = Step::Finished;
    node.Destroy();
}
