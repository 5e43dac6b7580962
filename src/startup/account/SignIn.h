#pragma once

#include <functional>
#include <string>

#include "startup/account/LoginObject.h"

struct CRegisterInfo;

/// The steps that signing in, registering and linking an account have in common.
namespace SignIn {

/// Has the native host sign the player in; an automatic attempt shows them nothing.
void AskHost(eLoginType type, bool automatic, std::function<void(const LoginObject&)> onAnswer);
/// Tells the player why the provider refused, unless they backed out themselves.
void ShowRefusal(const LoginObject& attempt);

CRegisterInfo Registration(const std::string& id, const std::string& password, const std::string& name);

}  // namespace SignIn
