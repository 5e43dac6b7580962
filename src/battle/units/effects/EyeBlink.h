#pragma once

#include "engine/scene/Component.h"

/// Shows a face's closed eyes for a moment now and then.
class EyeBlink : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void OnEnable() override { RestartRoutine(&EyeBlink::BlinkProcess); }
    Routine BlinkProcess();

    Ref<Node> m_EyeObject;
};
