#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Label;

/// The button on its node together with that button's caption.
class UIButtonHelper : public Component {
public:
    void SetLabel(const std::string& text);
    void SetEnable(bool enable);

    void Bind(Binder& layout) override;

    Ref<Button> m_Button;
    Ref<Label> m_Label;
};
