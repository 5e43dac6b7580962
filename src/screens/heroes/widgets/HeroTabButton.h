#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A tab that filters a list of heroes, with a count under its title.
class HeroTabButton : public Component {
public:
    void EnableButton(bool enable);
    void SetCounter(const std::string& text);

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_Title;
    Ref<Label> m_Counter;
    Ref<Sprite> m_Icon;
    Ref<Sprite> m_Background;
};
