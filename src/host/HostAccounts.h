#pragma once

#include <string>
#include <vector>

#include "host/HostFile.h"
#include "startup/account/eLoginType.h"
#include "startup/bridge/SignInWithApple.h"

struct LoginInterface;

/// The stand-in phone's accounts: one made-up identity for each provider, the same for as long as the data folder.
class HostAccounts : public SignInWithApple {
public:
    /// An automatic attempt succeeds only with a provider that the player has agreed to since the last log-out.
    void SignIn(const LoginInterface& request);
    void Login(std::function<void(const Answer&)> onAnswer) override;
    void SignOut();

private:
    bool IsSignedIn(eLoginType type);
    void AskPlayer(eLoginType type, std::function<void(bool accepted)> onAnswer);

    HostFile<std::vector<std::string>> m_hSignedIn{"signed-in"};
};
