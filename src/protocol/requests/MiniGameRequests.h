#pragma once

#include "data/records/player/CItemObject.h"
#include "data/records/progress/CRankData.h"
#include "protocol/wire/RequestRecord.h"

/// The day's fewest moves, and when they were made.
struct CRobotGameInfoResultData_ROBOT_DATA {
    JSON_FIELDS(Text, ps_robotgamecnt, ps_robotgamedate);
};

struct CRobotGameInfoResultData {
    JSON_FIELDS(Shared<CRobotGameInfoResultData_ROBOT_DATA>, ROBOT_DATA);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Reports a solved puzzle ("SAVE") or pays for an aid ("SPENT"); the value is the number of moves.
struct CRobotGameInfo : RequestRecord<CRobotGameInfo, CRobotGameInfoResultData> {
    REQUEST_FIELDS(m_nValue, m_strMode);
    static constexpr RequestType kType = {"robotgame"};
};
using CRobotGameInfoResult = Reply<CRobotGameInfoResultData>;
using CRobotGameInfoData = ReplyData<CRobotGameInfoResultData>;

/// The player's archery record; the game is open while `ag_open` is 1 or more.
struct CArrowGameInfoData_GameData {
    JSON_TEXTS("", ag_sid, mb_sid, sv_sid, ag_date, ag_point0, ag_point1, cur_date, ag_point_max, ag_open, ag_point);
};

/// An archery ranking row; replies send theirs as CRankData instead.
struct CArrowGameInfoData_RankData {
    JSON_TEXTS("", rank_id, mb_sid, pl_name, pl_level, pl_language, rank_value);
};

struct CArrowGameInfoResultData {
    JSON_FIELDS(Shared<CArrowGameInfoData_GameData>, ARROW_GAME_DATA);
    JSON_FIELDS(OptionalList<Shared<CRankData>>, ARROW_RANK_LIST);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, ARROW_MY_RANK);
};

/// Reads the state ("GET") or the ranking ("RANK"), or takes the "REWARD". A finished game sends its shot log as the
/// mode.
struct CArrowGameInfo : RequestRecord<CArrowGameInfo, CArrowGameInfoResultData> {
    REQUEST_FIELDS(m_nPoint, m_nRank, m_strMode);
    static constexpr RequestType kType = {"arrowgame"};
};
using CArrowGameInfoResult = Reply<CArrowGameInfoResultData>;
using CArrowGameInfoData = ReplyData<CArrowGameInfoResultData>;
