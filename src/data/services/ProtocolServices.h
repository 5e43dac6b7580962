#pragma once

#include "data/services/Service.h"

/// The one request that the session store needs for itself, to confirm stamina and to catch up after a pause.
class ProtocolServices : public Service<ProtocolServices> {
public:
    virtual void SendServerCheck() {}
};
