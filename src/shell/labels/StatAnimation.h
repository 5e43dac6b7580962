#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Label;

/// The label of one stat change, which shoots up, drifts on as it fades, and destroys itself.
class StatAnimation : public Component {
public:
    void Bind(Binder& layout) override;
    void StartAnimation(const std::string& text);

protected:
    void Update() override;

private:
    enum class Step { Waiting, Rising, Fading, Finished };

    void Rise();
    void Fade();

    Ref<Label> m_Label;
    Step m_nAnimateStep = Step::Waiting;
    Color m_hColor;
};
