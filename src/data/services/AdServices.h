#pragma once

#include "data/services/Service.h"

/// What the session store asks of the ad mediation.
class AdServices : public Service<AdServices> {
public:
    virtual bool IsLoadedRewardAD(bool /*withinDailyLimit*/) { return false; }
};
