#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// A toast: a short notice that removes itself.
class SimpleMessage : public Component {
public:
    void ShowSimpleMessage(const std::string& text);
    void OnCompleteAnimation() { GetNode().Destroy(); }

    void Bind(Binder& layout) override;

private:
    void OnDisable() override { GetNode().Destroy(); }

    Ref<Label> m_MessageLabel;
};
