// Posts forms to the game server as a client would, signed in on a fresh database: a form of one request type
// whose fields come from the fuzzer, signed like the client's unless the input says otherwise.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/Settings.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "protocol/requests/RequestList.h"
#include "protocol/wire/ReplyDigest.h"
#include "server/GameServer.h"
#include "server/http/Form.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr int64_t kNow = 1'799'982'000;
constexpr const char* kPassword = "0123456789ab";
constexpr int kGuestLogin = 4;

/// What the input's second byte may switch off.
constexpr uint8_t kKeepIdentity = 1;
constexpr uint8_t kKeepDigest = 2;

struct Signature {
    JSON_FIELDS(Text, HASH);
};

/// The server and the player that every form comes from.
struct Game {
    server::GameServer m_Server;
    CMemberData m_Member;
};

Game* game = nullptr;

void Stop(const std::string& why, const std::string& detail) {
    fprintf(stderr, "%s\n%s\n", why.c_str(), detail.c_str());
    abort();
}

/// Every game request gets a signed JSON answer, whatever the form holds.
std::string Post(std::string_view type, std::string body) {
    const server::WebResponse response = game->m_Server.Serve({.m_bPost = true,
                                                               .m_strSiteUrl = "http://127.0.0.1:1/",
                                                               .m_strPath = "/protocol/",
                                                               .m_strQuery = fmt::format("type={}", type),
                                                               .m_strBody = std::move(body)});
    if (response.m_nStatus != 200) Stop(fmt::format("The server answered {} with {}", type, response.m_nStatus), "");
    static const std::string salt = Settings::Load().m_strReplySalt;
    const std::string& reply = response.m_strBody;
    const auto envelope = Json::Read<Signature>(reply);
    if (!envelope || envelope->HASH.IsEmpty() || envelope->HASH != ReplyDigest::Expected(reply, envelope->HASH, salt)) {
        Stop("The reply is not signed", reply);
    }
    return reply;
}

template <class Request>
std::string Send(Request& record, std::string_view extra, uint8_t switches) {
    if (!(switches & kKeepIdentity)) {
        record.m_nMemberSID = record.m_nPlayerSID = game->m_Member.mb_sid;
        record.m_strAuth_key = game->m_Member.auth_key;
        record.m_nLoginTime = game->m_Member.server_time;
    }
    if (!(switches & kKeepDigest)) record.MakeHash();
    // Numbered as the game numbers each form, without which a signed-in one is refused before its handler runs.
    static int64_t sequence = 0;
    PostData form = record.ToForm();
    form["m_nPSQ_"] = ToText(++sequence);
    std::string body = EncodeForm(form);
    if (!extra.empty()) body.append("&").append(extra);
    return Post(Request::kType.m_strTag, std::move(body));
}

/// The fields that the input names go into the record; whatever else it holds follows the signed form, which the
/// server reads first.
template <class Request>
void Fuzz(std::string_view fields, uint8_t switches) {
    const server::Form form(fields);
    Request record = Request::FromForm([&form](std::string_view name) { return form.Get(name); });
    Send(record, fields, switches);
}

#define FUZZER(Sender, Request) &Fuzz<Request>,
constexpr std::array kFuzzers = {FOR_EACH_REQUEST(FUZZER)};
#undef FUZZER

void SignIn() {
    auto guest = CRegisterInfo::Blank();
    guest.m_strExternalID = "#GUEST#";
    guest.m_strPassword = kPassword;
    const auto registered = Reply<CRegisterInfoResultData>::Parse(Send(guest, "", kKeepIdentity));
    auto login = CLoginInfo::Blank();
    login.m_strMemberID = registered->DATA->RESULT_DATA->mb_id;
    login.m_strPassword = kPassword;
    login.m_nLoginType = ToText(kGuestLogin);
    game->m_Member =
        *Reply<CLoginInfoResultData>::Parse(Send(login, "", kKeepIdentity))->DATA->RESULT_DATA->MEMBER_DATA;
    auto start = CPlayerInfoInfo::Blank();
    Send(start, "", 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        PrepareFuzzing();
        server::Configuration config;
        config.m_nPasswordRounds = 1;
        config.m_bRunsCalendar = false;
        game = new Game{server::GameServer({Files::DataFolder() + "/game.db", 1, [] { return kNow; }, config}), {}};
        SignIn();
        return true;
    }();
    std::ignore = ready;
    // A fault that the server only logs is still one.
    static const Log::Listener stopOnErrors([](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) Stop("The server logged an error", line);
    });

    FuzzInput input(data, size);
    const uint8_t type = input.Choice();
    const uint8_t switches = input.Choice();
    kFuzzers[type % kFuzzers.size()](input.Rest(), switches);
    return 0;
}
