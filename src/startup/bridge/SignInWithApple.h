#pragma once

#include <functional>
#include <string>

#include "data/services/Service.h"

/// Apple's sign-in sheet, which is called directly and not over the bridge.
class SignInWithApple : public Service<SignInWithApple> {
public:
    /// The user id is empty when nobody signed in.
    struct Answer {
        std::string credentialState;
        std::string userId;
        std::string email;
        std::string displayName;
        std::string idToken;
        std::string error;
    };

    // The host keeps the callback, so it is taken by value.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void Login(std::function<void(const Answer&)> onAnswer) { onAnswer({.error = "Not supported"}); }
};
