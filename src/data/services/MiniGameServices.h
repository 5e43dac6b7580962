#pragma once

#include "data/services/Service.h"

/// What the session store asks of the mini-games.
class MiniGameServices : public Service<MiniGameServices> {
public:
    virtual bool IsArrowGameVisible() { return false; }
};
