// The requests that are about the service rather than the game.

#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "protocol/requests/AccountRequests.h"
#include "server/frame/Handler.h"
#include "server/shop/PaymentItems.h"

namespace server {
namespace {

// A whole crash report with the form it is about, and little enough that no one can fill the log with a few.
constexpr size_t kMaxLoggedBytes = 2000;
// Anyone may send reports as fast as the server answers, which would write megabytes of the log a second: past these
// in a minute, a report is answered but not logged. A game sends one when it meets a reply it cannot trust.
constexpr int kReportsLoggedAMinute = 20;

CConfigInfoResult_Data SendConfig(World& world, const CConfigInfo&) {
    CConfigInfoResult_Data config = world.Limits();
    config.PAYMENT_ITEM_LIST = PaymentItems(world);
    if (config.MAINTENANCE_URL.IsEmpty()) config.MAINTENANCE_URL = world.SiteUrl() + "gateway.dev?page=community";
    for (Text* page :
         {&config.MAINTENANCE_UPDATE_GOOGLE, &config.MAINTENANCE_UPDATE_APPLE, &config.MAINTENANCE_UPDATE_ONE}) {
        if (page->IsEmpty()) *page = world.SiteUrl() + "gateway.dev?page=updatehelp";
    }
    return config;
}

Text AnswerCode(World&, const CCodeInfo&) {
    return "OK";
}

CErrorReportingInfoResultData FileReport(World& world, const CErrorReportingInfo& request) {
    const int reports = world.SignInThrottle().CountReport(world.Now());
    if (reports > kReportsLoggedAMinute) {
        if (reports == kReportsLoggedAMinute + 1) {
            Log::Warning("More reports came this minute than are logged, and the rest of them are not");
        }
        return {.RESULT = "OK"};
    }
    // Anyone may file one, so the member is only who the sender claims to be, and the text is shown on one line as it
    // reads, with nothing in it that could pose as another line or steer the terminal.
    Log::Warning("Report from member {}: {}", AsLong(request.m_nMemberSID),
                 Unicode::Printable(request.m_strErrorData, kMaxLoggedBytes));
    return {.RESULT = "OK"};
}

// No notice of the desktop's host calls for any action.
CSimpleCommandInfoResultData Acknowledge(Player&, const CSimpleCommandInfo&) {
    return {.RESULT = "OK"};
}

const Handler kConfig(&SendConfig, Retry::AnswerAfresh);
const Handler kCode(&AnswerCode, Retry::AnswerAfresh);
const Handler kErrorReporting(&FileReport, Retry::AnswerAfresh);
const Handler kSimpleCommand(&Acknowledge, Retry::AnswerAfresh);

}  // namespace
}  // namespace server
