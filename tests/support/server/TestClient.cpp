/*
 * Sends requests to a server over HTTP and checks the signature of a reply before it is parsed. A
 * form takes its session from the last login adopted, is hashed, gets a sequence number, and goes
 * out on a new connection or on the kept one. Signing in therefore has to come before any request
 * that relies on the session.
 */
#include "tests/support/server/TestClient.h"

#include <httplib.h>

#include <atomic>

#include "data/Settings.h"
#include "protocol/wire/ReplyDigest.h"
#include "server/frame/Fields.h"

namespace {

constexpr int kGuestLogin = 4;
constexpr int kPatienceSeconds = 120;

httplib::Client Connect(const std::string& url, const std::string& from) {
    // Drops the last character, so the URL has to end in a slash; the paths given to Post and Get
    // bring their own.
    httplib::Client connection(url.substr(0, url.size() - 1));
    connection.set_read_timeout(kPatienceSeconds);
    // Sends small writes at once instead of letting them wait for an acknowledgement.
    connection.set_tcp_nodelay(true);
    // What names no network interface is taken for the address to bind to.
    if (!from.empty()) connection.set_interface(from);
    return connection;
}

TestClient::Answer ToAnswer(const httplib::Result& result) {
    // Without a result the status stays 0, which Verified refuses like any other status but 200.
    return result ? TestClient::Answer{result->status, result->body} : TestClient::Answer{};
}

struct Signature {
    JSON_FIELDS(Text, HASH);
};

}  // namespace

TestAccount TestClient::RegisterGuest() {
    TestAccount account{.m_strId = "", .m_strPassword = "0123456789ab"};
    account.m_strId =
        Ok<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", account.m_strPassword}}).mb_id;
    // Registration is used only for the id; the serial comes from the login reply. This also
    // leaves the client signed in as the new guest.
    SignIn(account);
    account.m_nSerial = Serial();
    return account;
}

void TestClient::SignIn(const TestAccount& account) {
    const Fields fields = {
        {"m_strMemberID", account.m_strId}, {"m_strPassword", account.m_strPassword}, {"m_nLoginType", kGuestLogin}};
    Adopt(*Ok<CLoginInfo>(fields).MEMBER_DATA);
}

int64_t TestClient::Serial() const {
    return server::AsLong(m_Member.mb_sid);
}

void TestClient::Identify(Protocol& request) const {
    request.m_nMemberSID = request.m_nPlayerSID = m_Member.mb_sid;
    request.m_strAuth_key = m_Member.auth_key;
    request.m_nLoginTime = m_Member.server_time;
}

void TestClient::Set(Text* member, const Field& field) {
    // Stops a test that misspells a field, which would otherwise send its request without the
    // value.
    if (!member) throw std::invalid_argument("the request has no field " + field.m_strName);
    *member = field.m_strValue;
}

std::string TestClient::Finish(PostData form) {
    // Shared by all clients, so that no two of their forms look like a retry.
    static std::atomic<int> sequence = 0;
    // Both entries are added after Encode has made the hash, and so are not part of what it was
    // made from.
    form["m_strlc_"] = "English";
    form["m_nPSQ_"] = ToText(++sequence);
    return EncodeForm(form);
}

void TestClient::KeepConnection() {
    m_hKept = std::make_shared<httplib::Client>(Connect(m_strUrl, m_strFrom));
    m_hKept->set_keep_alive(true);
}

TestClient::Answer TestClient::Post(std::string_view type, const std::string& form) const {
    const std::string path = fmt::format("//protocol/?type={}", type);
    constexpr const char* kForm = "application/x-www-form-urlencoded";
    if (m_hKept) return ToAnswer(m_hKept->Post(path, form, kForm));
    // This connection lives for one request only, and closes when the statement ends.
    return ToAnswer(Connect(m_strUrl, m_strFrom).Post(path, form, kForm));
}

TestClient::Answer TestClient::Get(const std::string& address) const {
    if (m_hKept) return ToAnswer(m_hKept->Get("/" + address));
    return ToAnswer(Connect(m_strUrl, m_strFrom).Get("/" + address));
}

std::string TestClient::Verified(const Answer& answer) {
    // Loaded at the first check and then kept for the life of the process.
    static const std::string salt = Settings::Load().m_strReplySalt;
    if (answer.m_nStatus != 200) throw std::runtime_error(fmt::format("the HTTP status is {}", answer.m_nStatus));
    const Text hash = Json::Read<Signature>(answer.m_strBody)->HASH;
    // A reply without any signature is refused before there is anything to compare.
    if (hash.IsEmpty() || hash != ReplyDigest::Expected(answer.m_strBody, hash, salt)) {
        throw std::runtime_error("the reply is not rightly signed: " + answer.m_strBody);
    }
    return answer.m_strBody;
}
