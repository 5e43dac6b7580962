#pragma once

#include "startup/bridge/OneStoreAdapter.h"

/// The stand-in for OneStore: the same sheet as the other stores', behind OneStore's own answers.
class HostOneStore : public OneStoreAdapter {
public:
    void RequestPayment(const Payment& payment) override;
    void Request(const Command& command) override;
    void Exit() override {}
};
