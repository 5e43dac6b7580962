#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A tab that filters a list of heroes, with a count under its title.
class HeroTabButton : public Component {
public:
    /// Draws it as the chosen tab or as one of the others.
    void EnableButton(bool enable);
    /// The chosen tab's list is the one showing, so that tapping it again changes nothing.
    bool IsChosen() const { return m_bChosen; }
    void SetCounter(const std::string& text);

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_Title;
    Ref<Label> m_Counter;
    Ref<Sprite> m_Icon;
    Ref<Sprite> m_Background;
    bool m_bChosen = false;
};
