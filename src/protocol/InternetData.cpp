#include "protocol/InternetData.h"

#include <algorithm>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/Util.h"
#include "data/services/BridgeServices.h"
#include "data/services/CrashServices.h"
#include "data/services/ShellServices.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "protocol/Server.h"
#include "protocol/transport/CAuthClass.h"
#include "protocol/wire/Credentials.h"
#include "protocol/wire/Reply.h"
#include "protocol/wire/ReplyDigest.h"

namespace {

constexpr float kRetryStepSeconds = 5;
constexpr float kLongestRetrySeconds = 60;
// The countdown is the same on every device, so a crowd that the server turned away at once would come back at once,
// and be turned away again. Each re-post after a countdown waits a little longer, by up to this share of it.
constexpr float kRetrySpread = 0.5f;
constexpr int kLastTutorialStep = 12;
constexpr const char* kSecureError = "RECEIVE_DATA_SECURE_ERROR";

bool IsServerCheck(const std::string& url) {
    return url.find("checkserverdata") != std::string::npos;
}

bool CarriesPiggyback(const std::string& url) {
    const std::string& code = InternetData::EXTERNAL_ADD_PACKET_CODE;
    return !code.empty() && url.find(code) != std::string::npos;
}

void AddPiggyback(PostData& form) {
    const Text& field = InternetData::EXTERNAL_ADD_PACKET_FIELD;
    const Text& step = InternetData::EXTERNAL_ADD_PACKET_VALUE;
    if (Util::ToInt(step, -1) >= kLastTutorialStep) BridgeServices::Get().Track("tutorial_complete");
    form[field.Str()] = step;
    Log::Info("{}={}", field, step);
}

void ClearPiggyback() {
    InternetData::EXTERNAL_ADD_PACKET_CODE = "";
    InternetData::EXTERNAL_ADD_PACKET_FIELD = "";
    InternetData::EXTERNAL_ADD_PACKET_VALUE = "";
}

void LogUnsetFields(const CRetryObject& post) {
    for (const auto& [name, value] : post.hPostData) {
        if (value.IsNull()) Log::Info("Fix It!! ---- :: {}\n{} :: Data Is NULL!!!!!", post.strURL, name);
    }
}

std::string SecureFailure() {
    return Reply<Text>::Failure(kSecureError, SessionData::Instance().GetString(kSecureError)).ToJson();
}

/// The caller gets `failure` in place of a reply that cannot be trusted, and the operator a report.
void Reject(const CRetryObject& post, const std::string& reply, const std::string& failure) {
    if (!post.m_OnLoadCompleteMsg) return;

    const std::string masked = Credentials::MaskJson(reply);
    Log::Warning("RECV = {}", masked);
    Shielded([&] { post.m_OnLoadCompleteMsg(failure); });
    CrashServices::Get().ErrorReporting(
        fmt::format("Server Error :{}&&{}\n{}", post.strURL, Credentials::MaskForm(post.hPostData), masked));
}

}  // namespace

InternetData::InternetData() = default;

InternetData& InternetData::Instance() {
    return Scene::Service<InternetData>();
}

InternetData::~InternetData() {
    ClearPiggyback();
    RETRY_TIMER_SECOND = 0;
}

void InternetData::POST(std::string strURL, PostData hPostData, OnLoadComplete onComplete, bool bSimple) {
    if (CarriesPiggyback(strURL)) AddPiggyback(hPostData);
    m_bSimpleConnection = bSimple;
    AddCommonFields(hPostData);
    Transmit({std::move(strURL), std::move(hPostData), std::move(onComplete)});
}

void InternetData::POST_RETRY(std::string strURL, PostData hPostData, OnLoadComplete onComplete) {
    const std::string& primary = Settings::Instance().m_strPrimaryHost;
    if (const size_t found = strURL.find(primary); !primary.empty() && found != std::string::npos) {
        strURL.replace(found, primary.size(), std::string(Settings::Instance().m_strFallbackHost));
    }
    // A player who answers the box sends at once, at a moment of their own, and the countdown is then 0. The wait is
    // drawn from the device's own seed, which differs from one device to the next and lets a run be played again.
    const float spread = Random::Cosmetic().Range(0.0f, RETRY_TIMER_SECOND * kRetrySpread);
    CRetryObject post{std::move(strURL), std::move(hPostData), std::move(onComplete)};
    if (spread <= 0) return Transmit(std::move(post));
    StartRoutine(&InternetData::TransmitLater, std::move(post), spread);
}

Routine InternetData::TransmitLater(CRetryObject post, float seconds) {
    co_await RealSeconds(seconds);
    Transmit(std::move(post));
}

void InternetData::AddCommonFields(PostData& form) {
    SessionData& session = SessionData::Instance();
    form["m_strlc_"] = m_bSimpleConnection ? "" : NameOf(session.GetLanguageType(false, LanguageType::English));
    form["m_stros_"] = Settings::Instance().IsIOS() ? IOS_OS_CODE : "a";
    form["m_nPSQ_"] = ToText(++m_nSeq);
    form["m_strCPVER_"] = session.STORE_INFO;
    form["m_strvr_"] = Server::APP_VERSION;
    form["m_strasvr_"] = m_strAssetVersion;
    form["m_strsv_"] = session.MEMBER_DATA ? session.MEMBER_DATA->mb_lastserver : Text();
}

void InternetData::Transmit(CRetryObject post) {
    ++m_nSeq;  // every attempt counts too, so the numbers on the wire go 1, 3, 5
    if (!m_bSimpleConnection) LogUnsetFields(post);

    HttpRequest request{.m_strUrl = post.strURL, .m_strForm = EncodeForm(post.hPostData), .m_strUserAgent = "gzip"};
    HttpClient::Instance().Send(std::move(request), [this, post = std::move(post)](const HttpResponse& response) {
        if (response.Succeeded()) {
            OnReply(post, response.m_strBody);
        } else {
            OnConnectionFailed(post, response.m_strError);
        }
    });
}

void InternetData::OnConnectionFailed(const CRetryObject& post, const std::string& error) {
    if (m_hConnectionFailEvent && !IsServerCheck(post.strURL)) {
        RETRY_TIMER_SECOND = std::min(RETRY_TIMER_SECOND + kRetryStepSeconds, kLongestRetrySeconds);
        Invoke(m_hConnectionFailEvent, post);
    }
    Log::Warning("[No Error Handler] Connection Failed ({}): {}", error, post.strURL);
    m_bRetryLoading = true;
    ShellServices::Get().ShowLoading(false);
    Invoke(post.m_OnLoadCompleteMsg.m_OnConnectionLost);
}

void InternetData::OnReply(const CRetryObject& post, const std::string& reply) {
    RETRY_TIMER_SECOND = 0;
    if (std::exchange(m_bRetryLoading, false)) ShellServices::Get().ShowLoading(false);

    if (CheckHashData(reply) == kHashAccepted) {
        Deliver(post, reply);
    } else {
        const std::string failure = SecureFailure();
        Reject(post, reply, failure);
        // The tutorial hears of it as of any refusal; it would otherwise wait for good on a reply that has come.
        if (!IsServerCheck(post.strURL)) Invoke(m_ExternalLoadCompleteDelegate, failure);
    }
}

void InternetData::Deliver(const CRetryObject& post, const std::string& reply) {
    if (CarriesPiggyback(post.strURL)) ClearPiggyback();
    // The tutorial waits for this reply, so it must hear of it even when the caller slips.
    if (post.m_OnLoadCompleteMsg) Shielded([&] { post.m_OnLoadCompleteMsg(reply); });
    if (!IsServerCheck(post.strURL)) Invoke(m_ExternalLoadCompleteDelegate, reply);
}

int InternetData::CheckHashData(const std::string& strJSON) {
    const Shared<CAuthClass> reply = JsonUtil::GetJsonData<CAuthClass>(strJSON);
    if (!reply || reply->HASH.IsEmpty()) {
        Log::Error("ERROR : {}", Credentials::MaskJson(strJSON));
        return kHashRejected;
    }
    // An emergency notice is never a success, so trusting it unsigned can change nothing.
    if (reply->RESULT == "EMERGENCY") return kHashAccepted;

    const std::string expected = ReplyDigest::Expected(strJSON, reply->HASH, Settings::Instance().m_strReplySalt);
    if (reply->HASH == expected) return kHashAccepted;
    Log::Error("Invalid Hash :{}/{}", reply->HASH, expected);
    return kHashRejected;
}
