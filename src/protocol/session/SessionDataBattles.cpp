// Starting story battles, reporting the results of battles, and saving decks.

#include "data/SessionData.h"
#include "data/services/BattleServices.h"
#include "data/services/ShellServices.h"
#include "engine/core/Log.h"
#include "protocol/Send.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "protocol/requests/StoryRequests.h"

namespace {

// Goes out as m_nResult when a special dungeon is given up. SpecialGameResult uses the same
// request but leaves that field unset.
constexpr const char* kGiveUpResult = "100";

/// Gives a success that came without a payload a blank one, so that whoever is handed the reply can read it.
template <class Payload>
Shared<Reply<Payload>> Completed(const Shared<Reply<Payload>>& reply) {
    // DATA is read without a test because Reply::Parse gives a reply a DATA even when the text had
    // none. The blank payload is put into the shared reply itself, so a callback that gets the
    // same reply later finds it too.
    if (reply && reply->IsSuccess() && !reply->DATA->RESULT_DATA) reply->DATA->RESULT_DATA = MakeShared<Payload>();
    return reply;
}

/// Empty for any reply but a success.
template <class Payload>
Shared<Payload> SuccessPayload(const Shared<Reply<Payload>>& reply) {
    // As Completed fills in a missing payload, an empty result here means a refusal or no reply at
    // all, not a success without data. The handlers below rely on this when they test the result.
    return reply && reply->IsSuccess() ? Completed(reply)->DATA->RESULT_DATA : nullptr;
}

/// For a reply that only the caller has a use for.
template <class Payload>
SessionData::OnReply<Payload> PassOn(SessionData::OnReply<Payload> onReply) {
    // A refusal or an empty reply goes through unchanged, so the callback must test what it gets.
    // The callback is moved into the lambda because it runs after the sending method has returned.
    return [onReply = std::move(onReply)](const Shared<Reply<Payload>>& reply) { Invoke(onReply, Completed(reply)); };
}

void ClearSendState() {
    BattleServices::Get().ClearSendState();
}

// The stage id is kept in the session even when it has no dungeon row, but only a known stage
// reaches the saved settings. What is saved there is the row's area, not the stage.
void RememberLastStage(SessionData& session, int stage) {
    session.m_nLastDungeonID = stage;
    const auto row = session.GetDungeonCode(stage);
    if (!row) return;
    // Loaded first because the next line writes into LOCAL_SETTING and the save then stores it.
    session.LoadLocalSetting();
    session.LOCAL_SETTING->LAST_DUNGEON = row->dn_area;
    session.SaveLocalSetting();
}

// Brings the session up to date after a story battle: area level, stage record, items, quests and
// the player's dungeon progress. GameResult calls it before the caller's callback, which can
// therefore read the new state.
void ApplyStageResult(SessionData& session, int stage, const CGameResultInfoResultData& result) {
    const int area = Util::ToInt(result.dn_area_code, 0);
    const int areaLevel = Util::ToInt(result.dn_area_level, 0);
    // Both numbers must be above zero. Area "3" with level "2" sets the level of area 3 to "2",
    // while area "3" without a level gives 3 and 0 and changes nothing.
    if (area > 0 && areaLevel > 0) session.GetDungeonAreaData(area)->dn_area_level = ToText(areaLevel);
    session.SetDungeonData(stage, result.DUNGEON_INFO);
    session.UpdateItem(result.ITEM_RESULT);
    session.SetQuestInfo(result.QUEST_INFO);
    // Copied only when the reply names it, so that a reply without it does not wipe the player's
    // progress.
    if (!result.pl_dungeon.IsNull()) session.PLAYER_INFO->pl_dungeon = result.pl_dungeon;
}

/// Returns whether the store had a row for that dungeon.
bool UpdateDungeonLevel(SessionData& session, const CSpecialDungeonLevelInfo& level) {
    bool found = false;
    for (const auto& stored : session.SPECIAL_DUNGEON_LEVEL_INFO) {
        if (stored->sd_level_type != level.sd_level_type) continue;
        // The values are copied into the stored record instead of replacing it, so whoever shares
        // that record sees the new level. The loop runs on after a match and would update a second
        // row of the same type as well.
        stored->sd_level_level = level.sd_level_level;
        stored->sd_level_progress = level.sd_level_progress;
        found = true;
    }
    return found;
}

// Adding a comma at both ends makes only whole entries match. The list "12,7" becomes ",12,7,",
// which contains ",7," but not ",2,". Spaces are not skipped, and an empty entry is found in an
// empty list.
bool ListContains(const std::string& commaSeparated, const std::string& entry) {
    return ("," + commaSeparated + ",").find("," + entry + ",") != std::string::npos;
}

}  // namespace

void SessionData::StartDungeon(int stage, int level, eGameType type, int serverSid, const Text& heroList,
                               OnReply<CGameStartInfoResultData> onSuccess, int64_t power) {
    ShellServices::Get().ClearClickEffect();
    CGameStartInfo request;
    request.m_nGameType = ToText(type);
    request.m_nLevel = ToText(level);
    request.m_nTargetID = ToText(stage);
    request.m_nTargetPlace = ToText(serverSid);
    request.m_strHeroList = heroList;
    request.m_strMode = "0";
    request.m_nCP = ToText(power);
    // Set before the request goes out, so it already names this stage while the reply is awaited,
    // and it keeps that value if the server refuses.
    m_nCurrentDungeonID = stage;

    Send(&Server::GameStart, request)
        .OnFailure([this](const CGameStartInfoData& failure) {
            // A refused start also ends continuous play, before the error is shown.
            m_ContinuePlayType = eContinuePlaySettingWindow::None;
            ShowServerError(failure);
        })
        .Finally([=, this, onSuccess = std::move(onSuccess)](const Shared<CGameStartInfoResult>& reply) {
            const auto start = SuccessPayload(reply);
            if (!start) return;
            // The callback runs before the items are updated and the battle is started, so it
            // still sees the inventory as it was. GameResult does it the other way round.
            Invoke(onSuccess, reply);
            UpdateItem(start->ITEM_RESULT);
            BattleServices::Get().StartStoryBattle(stage, level);
            // Comes last and only after a success, so a refused stage does not replace the
            // remembered one.
            RememberLastStage(*this, stage);
        });
}

// Reports a finished story battle. The fields are shared with other uses: the stars travel as
// m_nResult, the level as m_nTargetValue and the dragon count as m_nTargetPlace, where
// StartDungeon puts the server's id.
void SessionData::GameResult(int stage, int stars, int level, int extraBonusRate, int dragonCount,
                             OnReply<CGameResultInfoResultData> onSuccess, const Text& mode,
                             std::function<void(const Text&)> onFailure) {
    CGameResultInfo request;
    request.m_nTargetID = ToText(stage);
    request.m_nTargetValue = ToText(level);
    request.m_nResult = ToText(stars);
    request.m_nToken = PLAYER_INFO->pl_update_token;
    request.m_nBonusRate = ToText(extraBonusRate);
    request.m_nTargetPlace = ToText(dragonCount);
    request.m_strMode = mode;

    Send(&Server::GameResult, request)
        .OnArrival(ClearSendState)
        .OnFailure([onFailure = std::move(onFailure)](const CGameResultInfoData& failure) {
            // Without a handler of the caller's, the error message is followed by the way back to
            // the lobby. With one, the handler gets the error code first and the message is then
            // shown without that step, so leaving the battle is up to the caller.
            if (!onFailure) return ShowServerError(failure, [] { ShellServices::Get().ShowLobbyFront(); });
            onFailure(failure.ERROR_CODE);
            ShowServerError(failure);
        })
        .Finally([=, this, onSuccess = std::move(onSuccess)](const Shared<CGameResultInfoResult>& reply) {
            const auto result = SuccessPayload(reply);
            if (!result) return;
            // The session is changed before the callback runs, so a result window opened there
            // shows the new items and quests.
            ApplyStageResult(*this, stage, *result);
            Invoke(onSuccess, reply);
        });
}

// Reports a finished special dungeon and calls back only after a success, once the items, levels
// and quests are stored.
void SessionData::SpecialGameResult(int gameType, int level, int extraBonusRate,
                                    OnReply<CSpecialGameResultInfoResultData> onSuccess) {
    CSpecialGameResultInfo request;
    request.m_nDungeonType = ToText(gameType);
    request.m_nDungeonLevel = ToText(level);
    request.m_nToken = PLAYER_INFO->pl_update_token;
    request.m_nBonusRate = ToText(extraBonusRate);

    Send(&Server::SpecialGameResult, request)
        .OnArrival(ClearSendState)
        .Finally([=, this, onSuccess = std::move(onSuccess)](const Shared<CSpecialGameResultInfoResult>& reply) {
            const auto result = SuccessPayload(reply);
            if (!result) return;
            UpdateItem(result->ITEM_RESULT);
            const auto& newLevel = result->SPECIAL_DUNGEON_LEVEL;
            // The first result of a dungeon type has no row to update, so its record is added to
            // the list. The next result of that type finds the row and changes it in place.
            if (newLevel && !UpdateDungeonLevel(*this, *newLevel)) SPECIAL_DUNGEON_LEVEL_INFO.push_back(newLevel);
            SetQuestInfo(result->QUEST_INFO);
            // The record is replaced as a whole, but only when the reply has one; otherwise the
            // present one stays.
            if (result->SPECIAL_DUNGEON_DATA) SPECIAL_DUNGEON_INFO = result->SPECIAL_DUNGEON_DATA;
            Invoke(onSuccess, reply);
        });
}

void SessionData::GiveupSpecialGame(int gameType, OnReply<CSpecialGameResultInfoResultData> onReply) {
    CSpecialGameResultInfo request;
    request.m_nDungeonType = ToText(gameType);
    // Giving up sends level "0" and neither a token nor a bonus rate.
    request.m_nDungeonLevel = "0";
    request.m_nResult = kGiveUpResult;

    Send(&Server::SpecialGameResult, request)
        .Finally([=, this, onReply = std::move(onReply)](const Shared<CSpecialGameResultInfoResult>& reply) {
            if (const auto result = SuccessPayload(reply)) {
                UpdateItem(result->ITEM_RESULT);
                // Unlike SpecialGameResult, this ignores the return value, so a type the store has
                // no row for is not added.
                if (result->SPECIAL_DUNGEON_LEVEL) UpdateDungeonLevel(*this, *result->SPECIAL_DUNGEON_LEVEL);
                SetQuestInfo(result->QUEST_INFO);
                if (result->SPECIAL_DUNGEON_DATA) SPECIAL_DUNGEON_INFO = result->SPECIAL_DUNGEON_DATA;
            }
            // Outside the test on purpose: the callback hears of a refusal as well and has to look
            // at the reply before it trusts the payload.
            Invoke(onReply, reply);
        });
}

void SessionData::ArenaResult(eGameType arenaType, int /*league*/, int64_t targetSid, int targetServer,
                              OnReply<CArenaResultInfoResultData> onReply, const Text& mode) {
    // The league is not sent: the server knows it.
    CArenaResultInfo request;
    request.m_nArenaType = ToText(arenaType);
    request.m_nTargetSID = ToText(targetSid);
    request.m_nTargetServer = ToText(targetServer);
    request.m_strMode = mode;

    // A defeat is counted too, so its reply moves the quests as a victory's does.
    Send(&Server::ArenaResult, request)
        .Finally([=, this, onReply = std::move(onReply)](const Shared<CArenaResultInfoResult>& reply) {
            if (const auto result = SuccessPayload(reply)) {
                if (result->ARENA_REWARD_INFO) SetArenaRewardInfo(result->ARENA_REWARD_INFO);
                // A value the reply leaves out becomes -1, which can be told from a true score of
                // 0.
                SetArenaPoint(Util::ToInt(result->ap_gametype, -1), Util::ToInt(result->ap_point, -1),
                              Util::ToInt(result->ap_league, -1));
                SetQuestInfo(result->QUEST_INFO);
            }
            Invoke(onReply, reply);
        });
}

void SessionData::ColosseumResultInfo(OnReply<CColosseumResultInfoResultData> onReply, const Text& mode) {
    CColosseumResultInfo request;
    request.m_strMode = mode;
    // This request carries the kind of colosseum in the field that ArenaResult uses for the
    // opponent's server.
    request.m_nTargetServer = ToText(m_CurrentColosseumType);

    Send(&Server::ColosseumResult, request)
        .Finally([=, this, onReply = std::move(onReply)](const Shared<CColosseumResultInfoResult>& reply) {
            // Only the items are stored here; the rest of the reply is for the callback, which
            // runs after a refusal too.
            if (const auto result = SuccessPayload(reply)) UpdateItem(result->ITEM_RESULT);
            Invoke(onReply, reply);
        });
}

// Nothing from this reply goes into the session. PassOn hands it to the caller, with a blank
// payload if a success brought none.
void SessionData::ClanWarResultInfo(int64_t targetSid, const Text& enemyList,
                                    OnReply<CClanWarResultInfoResultData> onReply) {
    CClanWarResultInfo request;
    request.m_nTargetSID = ToText(targetSid);
    request.m_strEnemyList = enemyList;
    request.m_strMode = CLANWAR_START_KEY;
    Log::Warning("{}/{}", targetSid, enemyList);

    Send(&Server::ClanWarResult, request).Unlogged("RECEIVE_DATA_SECURE_ERROR").Finally(PassOn(std::move(onReply)));
}

void SessionData::SaveHeroDeckInfo(const Text& heroList, eGameType type, int64_t power,
                                   std::function<void(bool saved)> onDone) {
    CHeroDeckInfo request;
    request.m_strHeroList = heroList;
    request.m_nCP = ToText(power);
    request.m_nDeckType = ToText(type);

    // Keeps the local deck in step with the list that was sent. It captures the list and the type
    // by value because it runs after this method has returned.
    const auto dropAbsentLeader = [=, this] {
        const auto deck = GetHeroDeck(type);
        // With the list "12,15" a leader "7" is no longer in the deck and becomes "0"; with "12,7"
        // it stays.
        if (!ListContains(heroList, deck->hd_leader)) deck->hd_leader = "0";
    };
    Send(&Server::HeroDeck, request, dropAbsentLeader)
        .Finally([onDone = std::move(onDone)](const Shared<CHeroDeckInfoResult>& reply) {
            // Without a reply onDone is not called, so false means that the server refused and not
            // that the connection failed.
            if (reply) Invoke(onDone, reply->IsSuccess());
        });
}
