/*
 * Turns exceptions seen in the log into reports for the server. The log hook sorts lines: an
 * ordinary one is kept as the last log, while an exception is joined with that line, masked, and
 * posted to the scene, which then logs and sends it. The server's reply ends up in the reporting
 * text and the log.
 */
#include "startup/support/CrashReport.h"

#include "data/SessionData.h"
#include "engine/scene/Scene.h"
#include "protocol/Server.h"
#include "protocol/requests/AccountRequests.h"
#include "protocol/wire/Credentials.h"
#include "protocol/wire/Reply.h"

namespace {

constexpr int kMaxReports = 3;
/// How the frame loop begins the line about an exception that it caught.
constexpr std::string_view kExceptionPrefix = "Uncaught: ";
constexpr std::string_view kSeparator = "\r\n=======================\r\n";

}  // namespace

CrashReport& CrashReport::Instance() {
    return Scene::Service<CrashReport>();
}

void CrashReport::Init() {
    m_nReportingCount = 0;
    Install();
}

void CrashReport::OnEnable() {
    m_hLogHook.emplace([this](Log::Level level, const std::string& line) {
        // Both the level and the prefix must match; other errors merely become the last log line.
        const bool isException = level == Log::Level::Error && line.starts_with(kExceptionPrefix);
        HandleLog(line, "", isException ? LogType::Exception : LogType::Log);
    });
}

void CrashReport::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (type == LogType::Log) return SetLastLog(logString);

    const std::string report =
        fmt::format("[{}] {}\n{}\n\n\nLast Trace : {}", type == LogType::Assert ? "Assert" : "Exception", logString,
                    stackTrace, m_strLastLog);
    // Masked before it is stored, logged or sent, since log lines can carry credentials.
    m_strReporting = Credentials::MaskJson(report);
    // The log is in the middle of a line, and whatever threw may have left a request half made.
    Scene::Instance().Post(WhileAlive([this, report = m_strReporting] {
        // Logged at Info level, so the hook files this as an ordinary line instead of raising
        // another report.
        Log::Info("{}", report);
        ErrorReporting(report);
    }));
}

void CrashReport::ErrorReporting(const Text& strReport) {
    // Counts attempts, not successes: the first three go out, and the fourth and later are dropped
    // until Init resets the count.
    if (++m_nReportingCount > kMaxReports) return;

    const Shared<CMemberData> member = SessionData::Instance().MEMBER_DATA;
    CErrorReportingInfo request;
    // A crash may come before login, when there is no member or ID yet; "0" is sent then.
    request.m_nMemberSID = member && !member->mb_sid.IsEmpty() ? member->mb_sid : "0";
    request.m_nLoginTime = "";
    request.m_strAuth_key = "";
    request.m_strErrorData = "[ANDROID]\n" + Credentials::MaskJson(strReport);
    Log::Info("Send Crash!");
    Server::GetInstance().ErrorReporting(request, [](const std::string& json) { OnCompleteErrorReporting(json); });
}

void CrashReport::OnCompleteErrorReporting(const std::string& strJSON) {
    const Shared<CErrorReportingInfoResult> reply = CErrorReportingInfoResult::Parse(strJSON);
    if (!reply) {
        m_strReporting = "Unknown Error!";
    } else if (const CErrorReportingInfoData& data = *reply->DATA; reply->IsSuccess()) {
        m_strReporting = fmt::format("SEND ERROR MESSAGE : {}", data.RESULT_DATA ? data.RESULT_DATA->RESULT : "");
    } else {
        // A refusal is appended, so the report text stays in front of the server's code and
        // description.
        m_strReporting += fmt::format("{0}{1}{3}{2}{3}{0}", strJSON, data.ERROR_CODE, data.ERROR_DESC, kSeparator);
    }
    Log::Info("{}", Credentials::MaskJson(strJSON));
}
