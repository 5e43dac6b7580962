/*
 * Filters local notifications before they reach the host: SendLocalPush turns those due too soon
 * into cancellations, holds back quick repeats of a type and drops what falls in the night, then
 * passes the rest to LocalPush. The last type and time are kept between calls to spot repeats.
 */
#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "startup/bridge/ExternalInterface.h"

namespace {

/// A notification due sooner than this many seconds is not worth ringing for.
constexpr int64_t kShortestDelay = 5;
/// Notifications of one type are scheduled at least this many seconds apart.
constexpr int64_t kRepeatInterval = 60;
constexpr int kFirstWakingHour = 9;
constexpr int kLastWakingHour = 20;

bool WouldDisturbTheNight(int64_t deliveryTime) {
    if (SessionData::Instance().GetLocalSettingOption()->m_PushNightMode != "ON") return false;
    // Judged by the local hour of delivery, not of the call: 20:59 still rings, while 21:00 and
    // 8:59 do not.
    const int hour = TimeManager::GetLocalHourByTimeStamp(deliveryTime);
    return hour < kFirstWakingHour || hour > kLastWakingHour;
}

}  // namespace

void ExternalInterface::SendLocalPush(int nID, int64_t nDelay, const Text& strTitle, const Text& strDesc, int nSet,
                                      int nType) {
    if (nDelay < kShortestDelay) nSet = 0;

    const int64_t now = TimeManager::GetCurrentTimestamp();
    // Applies to scheduling only; cancellations go past this test.
    if (nSet >= 1 && nType == m_nLastType && now - m_nLastTimeStamp < kRepeatInterval) {
        m_nLastTimeStamp = now;
        return;
    }
    if (WouldDisturbTheNight(now + nDelay)) return;
    // Recorded after the night test, so a notification dropped there does not count as the last
    // one.
    m_nLastType = nType;
    m_nLastTimeStamp = now;

    LocalPushInterface request;
    request.m_strSet = ToText(nSet);
    request.m_strID = ToText(nID);
    request.m_strDelay = ToText(nDelay);
    request.m_strTitle = strTitle;
    request.m_strDesc = strDesc;
    request.m_strType = ToText(nType);
    LocalPush(request, {});
}

void ExternalInterface::SendLocalPush(int nID, int64_t nDelay, const Text& strTitle, const Text& strDesc, int nSet,
                                      ePushType type) {
    SendLocalPush(nID, nDelay, strTitle, strDesc, nSet, static_cast<int>(type));
}

void ExternalInterface::LocalPushExternalInterface() {
    LocalPushInterface request;
    request.m_strCommand = "LocalPush";
    LocalPush(request, {});
}
