// The configuration request, the periodic server check, and the notices of the native host.

#include "data/SessionData.h"
#include "data/services/ProtocolServices.h"
#include "data/services/ShellServices.h"
#include "engine/core/Log.h"
#include "protocol/Send.h"
#include "protocol/requests/AccountRequests.h"

namespace {

// Serves both a refused check and a lost connection.
constexpr float kCheckRetryDelay = 10;
constexpr float kSignInPollInterval = 1;

/// Lets the stamina clock send its check wherever this library is linked.
struct ServerCheckSender : ProtocolServices {
    // The file-scope object below installs itself while the library's globals are set up. The
    // session is fetched only when a check is sent, so installing does not touch it.
    ServerCheckSender() { Install(); }
    void SendServerCheck() override { SessionData::Instance().SendServerCheck(); }
} serverCheckSender;

}  // namespace

void SessionData::GetConfigInfo(OnReply<CConfigInfoResult_Data> onReply) {
    Send(&Server::Config, CConfigInfo(), [this](const Shared<CConfigInfoResult_Data>& config) { CONFIG_DATA = config; })
        .OnFailure([](const CConfigInfoData&) { /* What a refusal means is up to the caller. */ })
        .Finally([onReply = std::move(onReply)](const Shared<CConfigInfoResult>& reply) {
            // The caller hears of refusals as well as successes, but not of a missing reply.
            if (reply) Invoke(onReply, reply);
        });
}

void SessionData::SendServerCheck() {
    const auto apply = [this](const CCheckServerDataInfoResultData& news) {
        // The player may have signed out while the request was under way; the news would then
        // belong to a session that is gone.
        if (!m_bIsLogin) return;
        UpdateItem(news.ITEM_RESULT);
        // A reply without mail leaves the present mail alone, whereas the clan day below is taken
        // over as it comes.
        if (news.MAIL_INFO) SetMailInfo(news.MAIL_INFO);
        CLAN_DAY = news.CLAN_DAY;
        ShellServices::Get().RefreshMailViews();
    };
    const auto onRefusal = [this](const CCheckServerDataInfoData& failure) {
        if (failure.ERROR_CODE == "ERROR_CHECK_MAINENANCE") {
            ShowServerError(failure);
        } else if (failure.ERROR_CODE == "ERROR_SESSION_EXPIRE") {
            // The old session is cleared before the first scene loads, so that scene does not
            // start with expired data.
            ResetSession();
            ShellServices::Get().LoadFirstScene();
        } else {
            // Any other refusal is not shown to the player; the check is simply tried again after
            // the delay.
            StartRoutine(&SessionData::CheckServerDataProcess, kCheckRetryDelay);
        }
    };

    // Set before sending and cleared both on arrival and on a lost connection. If one of these
    // were dropped, the flag would stay set after that outcome.
    bCheckingServerData = true;
    SendQuietly(&Server::CheckServerData, CCheckServerDataInfo(), apply)
        .OnArrival([this] { bCheckingServerData = false; })
        .OnFailure(onRefusal)
        .OnConnectionLost([this] {
            // The transport does not retry this request, and the stamina clock must not rest for ever.
            bCheckingServerData = false;
            CheckServerDataInfo(kCheckRetryDelay);
        });
}

void SessionData::SimpleCommandInfo(const Text& mode, const Text& value) {
    StartRoutine(&SessionData::SimpleCommandProcess, SimpleCommandObject{mode, value});
}

// Takes the command by value because the coroutine outlives the caller's texts.
Routine SessionData::SimpleCommandProcess(SimpleCommandObject command) {
    do {
        // Waits before looking, so even a signed-in player's command leaves one interval late. The
        // loop goes on until the member id is at least 1.
        co_await Seconds(kSignInPollInterval);
    } while (Util::ToLong(PLAYER_INFO->mb_sid, 0) < 1);
    SimpleCommandInfoAct(command);
    Log::Info("Send Simple Command");
}

void SessionData::SimpleCommandInfoAct(const SimpleCommandObject& command) {
    // A command without a mode is dropped, and nothing is sent.
    if (command.m_strSimpleCommandMode.IsEmpty()) return;
    CSimpleCommandInfo request;
    request.m_strMode = command.m_strSimpleCommandMode;
    request.m_strValue = command.m_strSimpleCommandValue;
    SendQuietly(&Server::SimpleCommand, request,
                [](const CSimpleCommandInfoResultData& answer) { Log::Info("{}", answer.RESULT); });
}
