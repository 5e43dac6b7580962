// The boss war's reports: one for each beaten boss, and one for the defeat that ends the run.

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/record/CharacterData.h"
#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/crypto/AES256Cipher.h"
#include "engine/json/Json.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/BossWarRequests.h"
#include "shell/MainScene.h"

namespace {

// ReportBossWar collects the run's damage and an encrypted snapshot of heroes and boss, sends both
// and then picks the way on. The damage counters live on the session's hero records; they are
// summed before sending and cleared only when the success handler runs, so a refused report keeps
// them. The success handler also sets m_bBossReportAnswered, which the closing handler needs in
// order to tell an accepted report from a failed one.
constexpr const char* kFullHP = "100";
/// The server no longer knows this run.
constexpr const char* kInvalidRun = "IDS_ERROR_INVALID_DATA";

bool IsDeath(const CharacterData& unit) {
    return unit.BASE_DATA.m_CharacterType == eCharacterType::Death;
}

// Half of 200 points gives 50. A maximum of 0 gives 0 instead of a division by zero.
float Percent(float points, int64_t most) {
    return most > 0 ? points / static_cast<float>(most) * 100 : 0;
}

/// A stored 0 means "as new", so nothing left is written as -1.
std::string StatusText(float value) {
    const int whole = ToInt32(value);
    return ToText(whole > 0 ? whole : -1);
}

/// Also keeps the state on the hero's record, for the boss war's start window.
void MakeHeroStatusText(const CharacterData& unit, HeroStatus& status) {
    // The dead get no entry in the report, and their session record keeps the values it had
    // before.
    if (IsDeath(unit)) return;
    const auto entry = MakeShared<HeroStatus_HERO_INFO>();
    entry->hr_sid = ToText(unit.BASE_DATA.SID);
    entry->hr_hp = StatusText(Percent(unit.PLAYING_DATA.m_fHP, unit.BASE_DATA.MaxHP()));
    // HP and TP are stored as percentages, SP as plain points.
    entry->hr_sp = StatusText(unit.PLAYING_DATA.m_fSP);
    entry->hr_tp = StatusText(Percent(unit.PLAYING_DATA.m_fTP, unit.BASE_DATA.MaxTP));
    status.HERO_INFO.push_back(entry);

    if (const auto hero = SessionData::Instance().GetHeroData(unit.BASE_DATA.SID)) {
        hero->hr_hp = entry->hr_hp;
        hero->hr_sp = entry->hr_sp;
        hero->hr_tp = entry->hr_tp;
    }
}

// Covers the first character list only, while GetHeroStatusText also goes through the second.
RecordList<CHeroData> HeroesOnField(const CharacterTeamManager& team) {
    RecordList<CHeroData> heroes;
    for (const auto& unit : team.GetCharacterListAll()) {
        const auto hero = SessionData::Instance().GetHeroData(unit->BASE_DATA.SID);
        if (hero && !IsDeath(*unit)) heroes.push_back(hero);
    }
    return heroes;
}

}  // namespace

int64_t PlayDungeon::GetAllDamage() const {
    float damage = 0;
    for (const auto& hero : HeroesOnField(*m_Team_Ally)) damage += hero->GAMERESULT_DAMAGE;
    // The report counts in thousands with a floor of 1: a total of 300 becomes 0.3 and is lifted
    // to 1, and so is a total of 0.
    const float thousands = std::max(damage / 1000, 1.0f);
    Log::Info("All Damage : {}", thousands);
    return ToInt64(thousands);
}

void PlayDungeon::ClearDamage() {
    if (!m_Team_Ally) return;
    for (const auto& hero : HeroesOnField(*m_Team_Ally)) hero->GAMERESULT_DAMAGE = 0;
}

std::string PlayDungeon::GetHeroStatusText(bool success) {
    SessionData& session = SessionData::Instance();
    HeroStatus status;
    status.HERO_INFO.MakePresent();
    for (const auto& unit : m_Team_Ally->GetCharacterListAll()) MakeHeroStatusText(*unit, status);
    for (const auto& unit : m_Team_Ally->GetSecondCharacterListAll()) MakeHeroStatusText(*unit, status);

    const auto boss = m_Team_Enemy ? m_Team_Enemy->GetCharacterDataByIndex(0) : nullptr;
    if (success) {
        // A beaten boss is written as full, not as 0, and the session's copy is set along with the
        // report.
        status.boss_hp = session.m_strBossHP = kFullHP;
    } else if (boss && boss->BASE_DATA.IsBoss()) {
        // Rounded up so that a living boss is not reported as 0: 45 of 10000 HP is 0.45 percent
        // and goes out as 1.
        status.boss_hp = ToText(ToInt32(std::ceil(Percent(boss->PLAYING_DATA.m_fHP, boss->BASE_DATA.MaxHP()))));
        Log::Info("Boss HP : {}", status.boss_hp);
    }
    return AES256Cipher::AES_encrypt(Json::Write(status), session.m_strAesKey);
}

void PlayDungeon::UpdateBossDamage() {
    m_DamageLabel->SetActive(true);
    m_DamageLabel->SetText(Util::ToCount(SessionData::Instance().m_nBosswarDamage, "LABEL_COUNT_THOUSANDS"));
}

void PlayDungeon::ReportBossWar(bool beaten) {
    CBossWarResultInfo request;
    request.m_nProgress = beaten ? "1" : "0";
    request.m_nDamage = ToText(GetAllDamage());
    request.m_strHeroStatus = GetHeroStatusText(beaten);
    request.m_strMode = SessionData::Instance().m_strBossWarHashID;
    // Cleared before sending, or the answer to the previous boss would still count for this one.
    m_bBossReportAnswered = false;

    Send(&Server::BossWarResult, request,
         [this](const CBossWarResultInfoResultData& result) {
             if (const auto& war = result.BOSSWAR_INFO) {
                 // The id from this answer goes out as m_strMode in the next report. An answer
                 // without BOSSWAR_INFO leaves id and damage as they were.
                 SessionData::Instance().m_strBossWarHashID = war->bw_id;
                 SessionData::Instance().m_nBosswarDamage = Util::ToLong(war->bw_damage, -1);
             }
             UpdateBossDamage();
             ClearDamage();
             m_bBossReportAnswered = true;
         })
        .OnFailure([this](const CBossWarResultInfoData& failure) {
            if (failure.ERROR_CODE != kInvalidRun) return ShowServerError(failure);
            MainScene::Instance().ResetLayout();
            LeaveBattle();
        })
        .Finally([=, this](const Shared<CBossWarResultInfoResult>&) {
            if (!IsVisible()) return;
            // A defeat goes on whether or not the report was accepted. After a victory only a
            // report without a success answer leads out of the battle.
            if (!beaten) return StartRoutine(&PlayDungeon::FailDungeonProcess, 0);
            if (!m_bBossReportAnswered) LeaveAfterErrorBox();
        });
}
