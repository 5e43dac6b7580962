// Arena chests and points.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/services/BridgeServices.h"
#include "data/services/ShellServices.h"
#include "data/session/RecordLists.h"

namespace {

// The type of chest notifications, and the base of their ids.
constexpr int kChestNotification = 10000;

/// A leader's arena has a single chest, which goes by the mode; the others go by their slot.
int NotificationId(const CArenaRewardInfo& chest) {
    const int gameType = Util::ToInt(chest.ar_gametype, -1);
    // Modes from HERO_TEAM_1000 upwards count as leader arenas. A chest of a lower mode in slot 2
    // gets the id 10002. The id has to come out the same for the same chest each time, since
    // removing a notification relies on it.
    const bool isLeaderArena = eGameType{gameType} >= eGameType::HERO_TEAM_1000;
    return kChestNotification + (isLeaderArena ? gameType : Util::ToInt(chest.ar_slot, -1));
}

void UpdateNotification(SessionData& session, const CArenaRewardInfo& chest) {
    const int id = NotificationId(chest);
    const int rest = chest.RestAt(TimeManager::GetCurrentTimestamp());
    if (chest.IS_OPNING()) {
        // The grade completes the key of the chest's name: grade 3 reads LABEL_ARENA_CUBE_3.
        const std::string name = session.GetString("LABEL_ARENA_CUBE_" + ToText(Util::ToInt(chest.ar_grade, -1)));
        BridgeServices::Get().SendLocalPush(id, rest, session.GetString("MSG_PUSH_BOX_TITLE"),
                                            session.GetString("MSG_PUSH_BOX_DESC", name), 1, kChestNotification);
    }
    // This has to come after the scheduling above: a chest that still counts as opening but has no
    // time left is scheduled there and removed here under the same id.
    if (rest < 1) BridgeServices::Get().SendLocalPush(id, rest, "", "", 0, -1);
}

}  // namespace

RecordList<CArenaRewardInfo> SessionData::GetArenaRewardInfo(int gameType) const {
    // The filter works on a copy of the list, so the stored list keeps its chests. The records are
    // still shared, and a change to one shows in both.
    RecordList<CArenaRewardInfo> chests = ARENA_REWARD_INFO;
    std::erase_if(chests, [&](const auto& chest) { return Util::ToInt(chest->ar_gametype, -1) != gameType; });
    return chests;
}

void SessionData::SetArenaRewardInfo(const Shared<CArenaRewardInfo>& chest) {
    if (!chest) return;
    bool isStored = false;
    for (const auto& stored : ARENA_REWARD_INFO) {
        // Mode and slot together identify a chest. Its contents are copied into the stored record,
        // so pointers to that record stay valid and see the new state; only an unknown chest is
        // stored as the very object passed in.
        if (stored->ar_gametype != chest->ar_gametype || stored->ar_slot != chest->ar_slot) continue;
        *stored = *chest;
        isStored = true;
    }
    if (!isStored) ARENA_REWARD_INFO.push_back(chest);
    UpdateNotification(*this, *chest);
}

Shared<CArenaPointInfo> SessionData::GetArenaPoint(int gameType) const {
    return FindRecord(ARENA_POINT_INFO, [&](const auto& entry) { return Util::ToInt(entry.ap_arena, -1) == gameType; });
}

void SessionData::SetArenaPoint(int gameType, int point, int league) {
    // A new entry gets its league right away, so the loop below finds no difference and the first
    // report of an arena shows no toast.
    if (!GetArenaPoint(gameType)) {
        const auto& entry = ARENA_POINT_INFO.emplace_back(MakeShared<CArenaPointInfo>());
        entry->ap_arena = ToText(gameType);
        entry->ap_league = ToText(league);
    }
    for (const auto& entry : ARENA_POINT_INFO) {
        if (Util::ToInt(entry->ap_arena, -1) != gameType) continue;
        entry->ap_point = ToText(point);
        // The comparison needs the old league, so it comes before the assignment below. Going from
        // league 2 to 3 shows the toast, while a change of points alone does not.
        if (Util::ToInt(entry->ap_league, -1) != league) {
            ShellServices::Get().ShowToast("[115E72]" + GetString("LABEL_LEAGUE_NUMBER", league) + "[-]",
                                           "LeagueAlert");
        }
        entry->ap_league = ToText(league);
    }
}
