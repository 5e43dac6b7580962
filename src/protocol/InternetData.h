#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "protocol/JsonUtil.h"
#include "protocol/transport/CRetryObject.h"

/// The one transport to the game server: it completes and posts forms, checks replies and parks failed posts.
class InternetData : public Component {
public:
    static constexpr int kHashAccepted = 0;
    static constexpr int kHashRejected = -1;

    /// The tutorial's piggyback: until one is answered, posts whose address contains the code carry this extra field.
    static inline Text EXTERNAL_ADD_PACKET_CODE = "";
    static inline Text EXTERNAL_ADD_PACKET_FIELD = "";
    static inline Text EXTERNAL_ADD_PACKET_VALUE = "";

    /// The countdown of the retry box; it grows with each failed post and ends with any reply.
    static inline float RETRY_TIMER_SECOND = 0;

    /// What an iPhone tells the server that it is; "a", as on Android, gets it the full game and not the review's.
    static inline Text IOS_OS_CODE = "a";

    static InternetData& Instance();
    InternetData();
    ~InternetData() override;

    /// Adds the common fields and posts the form. A post that fails never calls back unless it is retried.
    void POST(std::string strURL, PostData hPostData, OnLoadComplete onComplete, bool bSimple);
    /// Sends a parked form again, unchanged, so that the server can tell that it is the same request. After a
    /// countdown it waits a random while first, up to half the countdown again, so that devices turned away together
    /// come back spread out.
    void POST_RETRY(std::string strURL, PostData hPostData, OnLoadComplete onComplete);

    /// The handler is given each failed post, except the periodic server check, and may retry it.
    void SetConnectionFailEvent(OnDisconnect handler) { m_hConnectionFailEvent = std::move(handler); }

    static int CheckHashData(const std::string& strJSON);

    /// `Result` is a request's envelope, such as CLoginInfoResult.
    template <class Result>
    static Shared<Result> GetJsonData(std::string_view strJSON) {
        return Result::Parse(strJSON);
    }

    template <class Record>
    static std::string GetJsonText(const Record& record) {
        return JsonUtil::GetJsonText(record);
    }

    /// The tutorial's observer: hears every reply but the server check's, after the caller has; one that cannot be
    /// trusted as the failure that the caller was given.
    std::function<void(const std::string& strJSON)> m_ExternalLoadCompleteDelegate;

private:
    void AddCommonFields(PostData& form);
    void Transmit(CRetryObject post);
    Routine TransmitLater(CRetryObject post, float seconds);
    void OnConnectionFailed(const CRetryObject& post, const std::string& error);
    void OnReply(const CRetryObject& post, const std::string& reply);
    void Deliver(const CRetryObject& post, const std::string& reply);

    OnDisconnect m_hConnectionFailEvent;
    int m_nSeq = 0;
    std::string m_strAssetVersion = "0";
    bool m_bSimpleConnection = false;
    bool m_bRetryLoading = false;
};
