#include "engine/system/Preferences.h"
#include "minigames/idle/AdAppMain.h"

bool AdAppMain::HasSave() {
    return Preferences::Instance().GetString("SAVEDATA") == "OK";
}

void AdAppMain::LoadData() {
    if (!HasSave()) return;

    // The file is the player's to edit, and these numbers become indices and the names of pictures.
    const Preferences& save = Preferences::Instance();
    const auto read = [&save](const char* key, int& value, int lowest, int highest = 1'000'000) {
        value = static_cast<int>(std::clamp<int64_t>(save.GetInt(key, value), lowest, highest));
    };
    m_nCoin = save.GetInt("m_nCoin", m_nCoin);
    read("m_nStage", m_nStage, 1);
    read("m_nLevel", m_nLevel, 1);
    read("m_nGrade", m_nGrade, 1);
    read("m_nHeroIdx", m_nHeroIdx, 0, Count(m_HeroList) - 1);
    read("m_nKillCount", m_nKillCount, 0);
    read("m_nDragonPoint", m_nDragonPoint, 0);
    read("m_nGradeIdx", m_nGradeIdx, 1);
    m_nHero = m_HeroList[m_nHeroIdx];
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
