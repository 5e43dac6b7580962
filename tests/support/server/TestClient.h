#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "protocol/requests/AccountRequests.h"
#include "tests/support/server/TestAccount.h"

namespace httplib {
class Client;
}

/// Talks to a server over real HTTP, one request at a time and without the game's client:
/// `client.Ok<CRespinInfo>({{"m_strMode", "KEY"}}).pl_respin`.
class TestClient {
public:
    struct Field {
        template <class Value>
        Field(const char* name, const Value& value) : m_strName(name), m_strValue(ToText(value)) {}
        Field(const char* name, const Text& value) : m_strName(name), m_strValue(value) {}
        std::string m_strName;
        std::string m_strValue;
    };
    using Fields = std::vector<Field>;

    /// An HTTP answer; the status is 0 when none came.
    struct Answer {
        int m_nStatus = 0;
        std::string m_strBody;
    };

    /// `from` is the loopback address to send from, such as "127.0.0.2"; by default the system's choice, 127.0.0.1.
    explicit TestClient(std::string url, std::string from = "")
        : m_strUrl(std::move(url)), m_strFrom(std::move(from)) {}

    TestAccount RegisterGuest();
    void SignIn(const TestAccount& account);
    /// Takes over the session of a login reply.
    void Adopt(const CMemberData& member) { m_Member = member; }
    /// From now on sends each request on the connection of the last, while the server keeps it open, as the game does.
    /// Its copies share that connection, so only one of them may send at a time.
    void KeepConnection();
    int64_t Serial() const;
    CPlayerInfoInfoResultData PlayerInfo() { return Ok<CPlayerInfoInfo>({{"m_nServerSID", 1}}); }

    /// The payload; throws, which fails the test, unless the request succeeds.
    template <class Request>
    typename Request::Payload Ok(const Fields& fields = {}) {
        const auto reply = Send<Request>(fields);
        if (!reply->IsSuccess()) {
            throw std::runtime_error(
                fmt::format("{} was refused: {}", Request::kType.m_strTag, reply->DATA->ERROR_CODE));
        }
        return *reply->DATA->RESULT_DATA;
    }

    /// The error id, or "" when the request succeeds.
    template <class Request>
    std::string Error(const Fields& fields = {}) {
        return Send<Request>(fields)->DATA->ERROR_CODE;
    }

    /// Throws unless the reply is rightly signed.
    template <class Request>
    Shared<Reply<typename Request::Payload>> Send(const Fields& fields = {}) {
        return Reply<typename Request::Payload>::Parse(
            Verified(Post(Request::kType.m_strTag, Encode<Request>(fields))));
    }

    /// A whole form with the next sequence number. The fields may also replace those of the session.
    template <class Request>
    std::string Encode(const Fields& fields = {}) {
        Request request = Request::Blank();
        Identify(request);
        for (const Field& field : fields) Set(Json::FindText(request, field.m_strName), field);
        request.MakeHash();
        return Finish(request.ToForm());
    }

    Answer Post(std::string_view type, const std::string& form) const;
    /// `address` follows the server's own, without a slash in front.
    Answer Get(const std::string& address) const;
    static std::string Verified(const Answer& answer);

private:
    void Identify(Protocol& request) const;
    static void Set(Text* member, const Field& field);
    std::string Finish(PostData form);

    std::string m_strUrl;
    std::string m_strFrom;
    CMemberData m_Member;
    std::shared_ptr<httplib::Client> m_hKept;
};
