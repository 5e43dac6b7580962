#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "protocol/transport/CRetryObject.h"
#include "shell/message/eMessageBoxType.h"

/// Keeps the requests that got no reply, and offers to send them again until they do.
class RetryBox : public Component {
public:
    void Park(const CRetryObject& post);
    /// Whether a request waits to be sent again.
    bool IsHolding() const { return !m_hParked.empty(); }

private:
    void Update() override;
    void Show();
    void Retry(eMessageBoxResultType answer);

    std::vector<CRetryObject> m_hParked;
};
