#pragma once

#include <string>

#include "engine/scene/Component.h"

class TouchArea;

/// Names a button that the tutorial can spotlight. Windows are built on first use, so it is looked for when needed.
class TutorialButton : public Component {
public:
    /// Empty unless the button is showing.
    Ref<TouchArea> Find() const;

    void Bind(Binder& layout) override;

private:
    /// The class of an element around the button.
    std::string m_strOwner;
    /// The button's click action or id, as its layout writes it.
    std::string m_strButton;
    /// Which of several such buttons, counted from 0 in the order of the layout.
    int m_nIndex = 0;
};
