#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class OneStoreAdapter;

/// The application that the game runs inside. It answers, in a later frame, through `ExternalInterface`.
class NativeHost : public Component {
public:
    /// Takes one request, as JSON text.
    virtual void OnExternalInterface(const std::string& json) = 0;
    /// Null where there is no OneStore.
    virtual std::shared_ptr<OneStoreAdapter> CreateOneStoreAdapter(bool debug) = 0;
};
