// The requests that are about the service rather than the game.

#include <algorithm>

#include "engine/core/Log.h"
#include "protocol/requests/AccountRequests.h"
#include "server/frame/Handler.h"
#include "server/shop/PaymentItems.h"

namespace server {
namespace {

constexpr size_t kMaxLoggedBytes = 2000;

// On one line and without control codes, so that a report can neither pose as other lines nor steer the terminal.
std::string FitForLog(const std::string& report) {
    std::string line = report.substr(0, kMaxLoggedBytes);
    std::ranges::replace_if(line, [](unsigned char letter) { return std::iscntrl(letter); }, ' ');
    return line;
}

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

CErrorReportingInfoResultData FileReport(World&, const CErrorReportingInfo& request) {
    Log::Warning("Report from member {}: {}", AsLong(request.m_nMemberSID), FitForLog(request.m_strErrorData));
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
