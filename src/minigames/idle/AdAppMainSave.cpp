#include "data/SessionData.h"
#include "data/Util.h"
#include "engine/system/Preferences.h"
#include "minigames/idle/AdAppMain.h"

namespace {

// Far beyond any real game, and low enough for every price and payment to fit its type.
constexpr int kHighestCount = 100'000;
constexpr int kHighestGradeCounter = 1'000;
constexpr int64_t kMostCoins = std::numeric_limits<int64_t>::max() / 2;

}  // namespace

bool AdAppMain::HasSave() {
    return Preferences::Instance().GetString("SAVEDATA") == "OK";
}

void AdAppMain::LoadData() {
    if (!HasSave()) return;

    // The file is the player's to edit, and these numbers become indices and the names of pictures.
    const Preferences& save = Preferences::Instance();
    const auto read = [&save](const char* key, int& value, int lowest, int highest = kHighestCount) {
        value = static_cast<int>(std::clamp<int64_t>(save.GetInt(key, value), lowest, highest));
    };
    m_nCoin = std::clamp<int64_t>(save.GetInt("m_nCoin", m_nCoin), 0, kMostCoins);
    read("m_nStage", m_nStage, 1);
    read("m_nLevel", m_nLevel, 1);
    read("m_nHeroIdx", m_nHeroIdx, 0, Count(m_HeroList) - 1);
    read("m_nKillCount", m_nKillCount, 0);
    read("m_nDragonPoint", m_nDragonPoint, 0);
    read("m_nGradeIdx", m_nGradeIdx, 1, kHighestGradeCounter);
    m_nHero = m_HeroList[m_nHeroIdx];
    const int grades = Util::ToInt(SessionData::Instance().GetHeroCode(m_nHero)->hr_costume_max, 1);
    read("m_nGrade", m_nGrade, 1, std::max(grades, 1));
}

void AdAppMain::SaveData() const {
    Preferences& save = Preferences::Instance();
    save.SetString("SAVEDATA", "OK");
    save.SetInt("m_nStage", m_nStage);
    save.SetInt("m_nCoin", m_nCoin);
    save.SetInt("m_nLevel", m_nLevel);
    save.SetInt("m_nGrade", m_nGrade);
    save.SetInt("m_nHero", m_nHero);
    save.SetInt("m_nHeroIdx", m_nHeroIdx);
    save.SetInt("m_nKillCount", m_nKillCount);
    save.SetInt("m_nDragonPoint", m_nDragonPoint);
    save.SetInt("m_nGradeIdx", m_nGradeIdx);
}
