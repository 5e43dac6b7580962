/*
 * Sets up the session store, empties it again for a new start, and reacts when the app is paused
 * and resumed. The constructor and later resets share ResetSession, which clears the player's and
 * the opponent's records and then renews configuration, settings and tables. A pause leaves its
 * time in m_nPauseTime, and the resume compares the clock with it to decide about the splash,
 * after starting a server check.
 */
#include "data/SessionData.h"

#include "data/Settings.h"
#include "data/TimeManager.h"
#include "data/services/BattleServices.h"
#include "data/services/MiniGameServices.h"
#include "data/services/ShellServices.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"

namespace {

constexpr int kHighestRateWithoutVSync = 50;
constexpr float kDestroyDelay = 3;
constexpr float kCheckDelayAfterResume = 0.01f;

bool IsPlaying() {
    return BattleServices::Get().IsBattleVisible() || MiniGameServices::Get().IsArrowGameVisible();
}

}  // namespace

SessionData& SessionData::Instance() {
    return Scene::Service<SessionData>();
}

SessionData::SessionData()
    : m_strAesKey(Settings::Instance().m_strAesKey),
      sysrand(static_cast<uint32_t>(TimeManager::GetCurrentTimestamp())) {
    ResetSession();
}

void SessionData::Start() {
    StartRoutine(&SessionData::UpdateServerDatas);
}

void SessionData::ResetSession() {
    m_bFirstLobby = true;
    m_bIsLogin = false;
    m_eGamePlace = eGamePlace::None;
    ResetPlayer();
    ResetOpponent();

    // A fresh record instead of null, since code such as HeroUpgrades::IsAtHighestGrade reads
    // through this pointer without a check.
    CONFIG_DATA = MakeShared<CConfigInfoResult_Data>();
    PAYMENT_ITEM_LIST = nullptr;
    LOCAL_SETTING = nullptr;
    LOCAL_LANGUAGE = MakeShared<LocalLanguage>();
    STORE_INFO = "";
    CLIENT_VERSION = "";
    PUSH_TOKEN = "-";

    m_nLastDungeonID = 0;
    m_nCurrentDungeonID = 0;
    m_nLastStarRate = 3;
    m_bCheckNewHero = false;
    m_bThreeStarCheck = false;
    m_ContinuePlayType = eContinuePlaySettingWindow::None;

    // The next start-up may bring another language or another version of the tables.
    m_hStringTable.reset();
    DropTables();
}

void SessionData::ResetPlayer() {
    MEMBER_DATA = MakeShared<CMemberData>();
    // Must not be left null either: CanPay, GetDeckLimit and GetEnchantData read through it
    // unchecked.
    PLAYER_INFO = MakeShared<CPlayerInfoResultData_PlayerInfo>();
    m_HeldItems.clear();
    CRAFT_SHOP_INFO = MakeShared<CCraftShopInfo>();
    DECK_INFO = RecordList<CHeroDeckData>();
    HERO_INFO.clear();
    QUEST_INFO.clear();
    ITEM_OBEJCT_INFO.clear();
    ENCHANT_INFO.clear();
    TATICS_INFO.clear();
    ITEM_CONSUMABLE_INFO.clear();
    STONE_INFO.clear();
    DUNGEON_INFO.clear();
    DUNGEON_AREA_INFO.clear();
    ARENA_REWARD_INFO.clear();
    ARENA_POINT_INFO.clear();
    VILLAGE_INFO.clear();
    VILLAGE_DATA = nullptr;
    SPECIAL_DUNGEON_INFO = nullptr;
    SPECIAL_DUNGEON_LEVEL_INFO = nullptr;
    PLAYER_SETTING_INFO = nullptr;
    PURCHASE_INFO = nullptr;
    CMS_ENCRYPT_TIME = nullptr;
    CMS_ENCRYPT_KEY = nullptr;
}

void SessionData::ResetOpponent() {
    PLAYER_INFO_OPPONENT = MakeShared<CPlayerInfoResultData_PlayerInfo>();
    DECK_INFO_OPPONENT = RecordList<CHeroDeckData>();
    HERO_INFO_OPPONENT.clear();
    ITEM_OBEJCT_INFO_OPPONENT.clear();
    ENCHANT_INFO_OPPONENT.clear();
    TATICS_INFO_OPPONENT.clear();
    VILLAGE_INFO_OPPONENT.clear();
}

void SessionData::OnApplicationPause(bool paused) {
    // Before login neither direction has an effect: no time is stored, no splash appears and no
    // server check starts.
    if (!m_bIsLogin) return;
    const int64_t now = TimeManager::GetCurrentTimestamp();
    if (paused) {
        m_nPauseTime = now;
        // m_bIgnorePauseSplash holds for one pause only, since the resume below clears it. Whoever
        // wants to leave the app without a splash has to set it again each time.
        if (!m_bIgnorePauseSplash && IsPlaying()) ShellServices::Get().ShowPauseSplash();
        return;
    }

    StartRoutine(&SessionData::CheckServerDataProcess, kCheckDelayAfterResume);
    m_bIgnorePauseSplash = false;
    // After a pause that the player can have noticed, the splash stays until it is tapped.
    if (now <= m_nPauseTime) {
        // Paused at stamp 1000 and resumed at 1000, the splash goes at once; resumed at 1001, it
        // stays.
        m_nPauseTime = 0;
        ShellServices::Get().HidePauseSplash();
    }
}

int SessionData::TARGET_FRAME_RATE() {
    return Time::TargetFrameRate();
}

void SessionData::SetTARGET_FRAME_RATE(int rate) {
    Time::SetTargetFrameRate(rate);
    // A rate of 60 turns VSync on, while 30 and 50 turn it off, because the limit itself still
    // counts as without.
    Time::SetVSync(rate > kHighestRateWithoutVSync);
}

void SessionData::DelayedDestroy(const Ref<Node>& node) {
    // An empty reference is accepted and ignored, so callers need no check of their own.
    if (node) node->Destroy(kDestroyDelay);
}

void SessionData::ClearMemory() {
    Device::ReleaseFreeMemory();
}
