#include "host/HostAccounts.h"

#include <algorithm>

#include "engine/crypto/Md5.h"
#include "engine/system/SecretStore.h"
#include "host/HostAnswer.h"
#include "host/HostSheet.h"
#include "host/UniqueHex.h"
#include "shell/GetString.h"

namespace {

constexpr const char* kSignInRequired = "4";
constexpr const char* kDisplayName = "Player";
constexpr size_t kIdLength = 16;

std::string ProviderName(eLoginType type) {
    switch (type) {
        case eLoginType::GameCenter: return "GameCenter";
        case eLoginType::Facebook: return "Facebook";
        case eLoginType::Apple: return "Apple";
        default: return "Google";
    }
}

/// The local server takes a provider's token as that account's password, so it never changes.
std::string TokenOf(eLoginType type) {
    const std::string name = "host-" + ProviderName(type);
    if (SecretStore::Read(name).empty()) SecretStore::Write(name, UniqueHex());
    return SecretStore::Read(name);
}

std::string IdOf(eLoginType type) {
    return Md5Hex(TokenOf(type)).substr(0, kIdLength);
}

void Accept(eLoginType type) {
    LoginResult answer;
    answer.m_strLoginType = ToText(type);
    answer.m_strID = IdOf(type);
    answer.m_strTokenID = TokenOf(type);
    answer.m_strNickName = kDisplayName;
    PostAnswer(answer);
}

void Refuse(const char* code) {
    LoginResult answer;
    answer.m_strErrorCode = code;
    PostAnswer(answer);
}

}  // namespace

void HostAccounts::SignIn(const LoginInterface& request) {
    const auto type = static_cast<eLoginType>(Util::ToInt(request.m_strLoginType, 0));
    if (request.m_strAutoLogin == "Y") return IsSignedIn(type) ? Accept(type) : Refuse(kSignInRequired);
    AskPlayer(type, [type](bool accepted) { accepted ? Accept(type) : Refuse(LoginResult::kCancelled); });
}

void HostAccounts::Login(std::function<void(const Answer&)> onAnswer) {
    AskPlayer(eLoginType::Apple, [onAnswer](bool accepted) {
        if (!accepted) return onAnswer({.credentialState = "NotFound", .error = "Canceled"});
        onAnswer({.credentialState = "Authorized",
                  .userId = IdOf(eLoginType::Apple),
                  .displayName = kDisplayName,
                  .idToken = TokenOf(eLoginType::Apple)});
    });
}

void HostAccounts::SignOut() {
    m_hSignedIn->clear();
    m_hSignedIn.Save();
}

bool HostAccounts::IsSignedIn(eLoginType type) {
    return std::ranges::count(*m_hSignedIn, ProviderName(type)) > 0;
}

void HostAccounts::AskPlayer(eLoginType type, std::function<void(bool)> onAnswer) {
    const std::string provider = ProviderName(type);
    const HostSheet::Question question{
        .m_strIcon = "Icon_Account",
        .m_strTitle = GetString("HOST_SIGN_IN_TITLE", GetString("HOST_PROVIDER_" + ToText(type))),
        .m_strDetail = GetString("HOST_SIGN_IN_ACCOUNT"),
        .m_strNote = GetString("HOST_SIGN_IN_NOTE"),
        .m_strAccept = GetString("HOST_SIGN_IN_ACCEPT"),
    };
    HostSheet::Ask(question, [this, type, provider, onAnswer = std::move(onAnswer)](bool accepted) {
        if (accepted && !IsSignedIn(type)) {
            m_hSignedIn->push_back(provider);
            m_hSignedIn.Save();
        }
        onAnswer(accepted);
    });
}
