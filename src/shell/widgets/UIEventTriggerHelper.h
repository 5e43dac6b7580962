#pragma once

#include "engine/scene/Component.h"

/// Switches the touch area on its node off, and greys the pictures and the caption with it.
class UIEventTriggerHelper : public Component {
public:
    void SetEnable(bool enable);
};
