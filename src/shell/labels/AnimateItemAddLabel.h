#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// An icon and a signed amount that float up from where something was gained or spent.
class AnimateItemAddLabel : public Component {
public:
    void Bind(Binder& layout) override;
    void SetNumber(const std::string& icon, int number);

private:
    void OnFinish();

    Ref<Label> m_NumberLabel;
    Ref<Sprite> m_Sprite;
};
