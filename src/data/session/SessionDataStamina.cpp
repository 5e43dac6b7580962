// The stamina clock, and the timing of the server check that confirms it.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/StaminaRules.h"
#include "data/services/ProtocolServices.h"

namespace {

constexpr float kClockInterval = 0.3f;
// Leaves the server time to count the same point, should its clock be a little behind.
constexpr float kCheckDelayAfterRefill = 3;

}  // namespace

Routine SessionData::UpdateServerDatas() {
    while (true) {
        if (!bCheckingServerData) GetStrengthDateTime();
        co_await Seconds(kClockInterval);
    }
}

std::string SessionData::GetStrengthDateTime() {
    if (!m_bIsLogin) return "";
    const bool hasStorage = PLAYER_INFO->HasCarrotStorage();
    const int cap = StaminaRules::Cap(Util::ToInt(CONFIG_DATA->MAX_STRENGTH, 0), hasStorage);
    if (PLAYER_INFO->STRENGTH() >= cap) return "MAX";

    const int period = StaminaRules::Period(Util::ToInt(CONFIG_DATA->STRENGTH_INTERVAL, 0), hasStorage);
    if (period <= 0) return "";

    const int64_t now = TimeManager::GetCurrentTimestamp();
    const int64_t refillStart = Util::ToLong(PLAYER_INFO->pl_strengthdate, -1);
    const int64_t left = StaminaRules::SecondsToNextPoint(refillStart, now, period);
    if (left == 0) {
        if (now != refillStart && now != m_nAddStrengthTemporary) PLAYER_INFO->SetSTRENGTH(PLAYER_INFO->STRENGTH() + 1);
        m_nAddStrengthTemporary = now;
        CheckServerDataInfo(PLAYER_INFO->STRENGTH() < cap ? kCheckDelayAfterRefill : 0);
    }
    return fmt::format("{:02}:{:02}", left / GameDay::kSecondsPerMinute, left % GameDay::kSecondsPerMinute);
}

void SessionData::CheckServerDataInfo(float delay) {
    RestartRoutine(&SessionData::CheckServerDataProcess, delay);
}

Routine SessionData::CheckServerDataProcess(float delay) {
    co_await Seconds(delay);
    // The session may have ended during the wait, and a check without one would restart the game a second time.
    if (m_bIsLogin) ProtocolServices::Get().SendServerCheck();
}
