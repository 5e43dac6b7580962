// Feeds the game server's replies to the client as they come off the wire: the envelope's digest, then the typed
// reply of one request type, whose payload goes into a signed-in session store as the screens would put it there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/TimeManager.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "protocol/Exchange.h"
#include "protocol/InternetData.h"
#include "protocol/requests/RequestList.h"
#include "protocol/wire/ReplyDigest.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr int64_t kNow = 1'799'982'000;

/// A player of level 10 with full stamina; the rest of the profile is zero, as the server fills every key.
constexpr const char* kProfile = R"({"PLAYER_INFO": {"pl_sid": "7", "mb_sid": "5", "sv_sid": "1", "pl_level": "10",
    "pl_strength": "20", "pl_strengthdate": "1799982000", "pl_name": "Tester", "pl_logindate": "1799982000"}})";

void SignIn() {
    Settings::Instance() = Settings::Load();
    Device::OverrideLanguage("en_US");
    TimeManager::SetCurrentTimestamp(kNow);
    SessionData& session = SessionData::Instance();
    session.LoadAllTextAssets();
    session.CONFIG_DATA = Json::Read<CConfigInfoResult_Data>(
        R"({"MAX_STRENGTH": "20", "STRENGTH_INTERVAL": "600", "MAX_HERO_BAG": "80", "MAX_ITEM_BAG": "45"})");
    const auto state = Json::Read<CPlayerInfoInfoResultData>(kProfile);
    for (const auto& [name, member] : Json::TextMembers(*state->PLAYER_INFO)) {
        if (member->IsNull()) *member = "0";
    }
    session.MEMBER_DATA->mb_sid = state->PLAYER_INFO->mb_sid;
    session.SetPlayerInfo(*state);
}

/// What the screens do with the common blocks of a payload.
template <class Payload>
void Apply(const Payload& payload) {
    SessionData& session = SessionData::Instance();
    if constexpr (std::is_same_v<Payload, CPlayerInfoInfoResultData>) session.SetPlayerInfo(payload);
    if constexpr (requires { session.UpdateItem(payload.ITEM_RESULT); }) {
        if (payload.ITEM_RESULT) session.UpdateItem(payload.ITEM_RESULT);
    }
    if constexpr (requires { session.SetQuestInfo(payload.QUEST_INFO); }) session.SetQuestInfo(payload.QUEST_INFO);
}

template <class Request>
void Receive(const std::string& reply) {
    using Payload = typename Request::Payload;
    const auto onSuccess = [](const auto&... payload) {
        if constexpr (sizeof...(payload) == 1 && !std::is_same_v<Payload, Text>) Apply(payload...);
    };
    using Handler =
        std::conditional_t<std::is_same_v<Payload, Text>, std::function<void()>, std::function<void(const Payload&)>>;
    const OnLoadComplete deliver =
        Exchange<Payload>(ExchangeBase::Overlay::Shown, Request::kType.m_strTag.data(), Handler(onSuccess))
            .Finally([](const auto& parsed) {
                if (parsed) std::ignore = parsed->ToJson();
            })
            .Begin();
    // As the transport hands a reply over: a slip costs the player that one action.
    Shielded([&] { deliver(reply); });
}

#define RECEIVER(Sender, Request) &Receive<Request>,
constexpr std::array kReceivers = {FOR_EACH_REQUEST(RECEIVER)};
#undef RECEIVER

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        PrepareFuzzing();
        StopOnSlips();
        static const Scene* const scene = new Scene();
        std::ignore = scene;
        SignIn();
        return true;
    }();
    std::ignore = ready;

    FuzzInput input(data, size);
    const uint8_t type = input.Choice();
    const uint8_t signing = input.Choice();
    std::string reply(input.Rest());
    // Most inputs are signed here, so that mutations reach the parse and not only the digest check.
    if (signing % 4 != 0 && reply.size() > 2 && reply.back() == '}') {
        reply = ReplyDigest::Sign(reply, Settings::Instance().m_strReplySalt);
    }
    if (InternetData::CheckHashData(reply) == InternetData::kHashAccepted) kReceivers[type % kReceivers.size()](reply);
    return 0;
}
