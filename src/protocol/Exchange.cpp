/*
 * Holds the parts of an exchange that do not depend on the type of reply: showing and logging
 * failures, and the shell's loading overlay, which Depart raises before a request and Arrive
 * lowers when its reply is handled.
 */
#include "protocol/Exchange.h"

#include "data/services/ShellServices.h"
#include "engine/core/Log.h"
#include "protocol/wire/Credentials.h"

void ShowServerError(const ReplyError& error, Action onClose) {
    ShellServices::Get().ShowServerError(error.ERROR_CODE, error.ERROR_DESC, std::move(onClose));
}

void LogRefusal(const std::string& requestLogText, const ReplyError& error, const std::string& replyText, bool plain) {
    constexpr std::string_view kRule = "\r\n=======================\r\n";
    const Log::Level level = plain ? Log::Level::Info : Log::Level::Warning;
    Log::Write(level, fmt::format("SEND :: {}", requestLogText));
    Log::Write(level, fmt::format("{}{}{}{}{}", error.ERROR_CODE, kRule, error.ERROR_DESC, kRule,
                                  Credentials::MaskJson(replyText)));
}

void ExchangeBase::Progress::Depart() const {
    if (m_Overlay == Overlay::Shown) ShellServices::Get().ShowLoading(true);
}

void ExchangeBase::Progress::Arrive() const {
    // Only the handler depends on the owner; tying the overlay to it too would leave the loading
    // screen up once the owner is gone.
    if (IsWanted()) Invoke(m_OnArrival);
    if (m_Overlay == Overlay::Shown) ShellServices::Get().ShowLoading(false);
}

void ExchangeBase::LogMissingReply(bool plain) {
    Log::Write(plain ? Log::Level::Info : Log::Level::Error, "Unknown Error!");
}

void ExchangeBase::LogMissingPayload() {
    Log::Warning("A successful reply came without its RESULT_DATA");
}
