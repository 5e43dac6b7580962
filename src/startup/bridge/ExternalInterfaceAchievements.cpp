/*
 * Turns a level or league reached into unlock commands for the platform's game service, sent
 * through SimpleCommand. UnlockAchievement walks the milestones up to the value, AchievementId
 * gives the id for each, and UnlockAchievementCode decides whether anything is sent. Nothing here
 * remembers what was unlocked, so a repeated call sends the same commands again.
 */
#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/core/Log.h"
#include "startup/account/StoredLogin.h"
#include "startup/bridge/ExternalInterface.h"

namespace {

constexpr int kLevelStep = 10;
constexpr int kLastLevel = 60;
constexpr int kLastLeague = 10;

bool HasGameService() {
    return StoredLogin::Is(eLoginType::Google) || StoredLogin::Is(eLoginType::GameCenter);
}

/// Android's game service gives out its own ids; elsewhere an achievement goes by its name.
std::string AchievementId(const std::string& name) {
    const Settings& settings = Settings::Instance();
    return settings.IsAndroid() ? settings.Named("achievement." + name) : name;
}

}  // namespace

void ExternalInterface::ShowAchievementView() {
    SessionData::Instance().m_bIgnorePauseSplash = true;
    if (HasGameService()) SimpleCommand({"ACHIEVE_VIEW"});
}

void ExternalInterface::UnlockAchievement(eAchievementType type, int value) {
    if (type == eAchievementType::Level) {
        const int last = std::min(value, kLastLevel);
        // Level 35 unlocks 10, 20 and 30; level 75 is cut to 60 and ends there; below 10 the loop
        // does not run.
        for (int level = kLevelStep; level <= last; level += kLevelStep) UnlockLevelAchievement(level);
    } else if (type == eAchievementType::League) {
        const int last = std::min(value, kLastLeague);
        for (int league = 1; league <= last; ++league) UnlockLeagueAchievement(league);
    }
}

void ExternalInterface::UnlockLevelAchievement(int level) {
    UnlockAchievementCode(AchievementId("Level" + ToText(level)));
}

void ExternalInterface::UnlockLeagueAchievement(int league) {
    const std::string id = AchievementId("League" + ToText(league));
    Log::Info("{}League/{}", league, id);
    UnlockAchievementCode(id);
}

void ExternalInterface::UnlockAchievementCode(const std::string& id) {
    const SessionData& session = SessionData::Instance();
    // A OneStore session with the play service switched off sends nothing, whatever the login.
    if (session.STORE_INFO == "ONE" && session.CONFIG_DATA->ONESTORE_PLAYSERVICE == "OFF") return;
    if (HasGameService()) SimpleCommand({"ACHIEVE_UNLOCK", id});
}
