#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// A number that the running event of one effect scales.
class EventValueLabel : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void OnEnable() override;

    Ref<Label> m_EventLabel;
    std::string m_EventCode;
    std::string m_strPrefix;
    int m_nDefaultValue = 100;
};
