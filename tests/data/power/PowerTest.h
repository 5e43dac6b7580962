#pragma once

#include "tests/support/data/StoreTest.h"

/// A signed-in player with nothing, and a few table rows whose numbers are easy to work with by hand.
class PowerTest : public StoreTest {
protected:
    static constexpr int kKnight = 500;

    PowerTest() {
        SignIn();
        for (const auto& skill : Session().m_hTobbleSkillodeTable) skill->m_nAllyValue = 0;
        AddHeroRow(kKnight);
        // Each kind of item gives 100 normal attack, and 2 percent for each step of evolution.
        for (const auto& [code, row] : Session().m_hItemTable) {
            Json::ReadInto(R"({"im_type1": "1", "im_value1": "100", "im_type2": "0", "im_value2": "0",
                               "im_evolution_value": "2", "im_last_evolution": "2006", "im_base_avail": "1007"})",
                           *row);
        }
        Session().m_hRingTable[0] =
            Read<RingCode>(R"({"im_type1": "6", "im_value1": "10", "im_type2": "7", "im_value2": "800"})");
    }

    /// A knight with 100 normal attack, 50 normal defence and 1000 energy, but for what `json` says.
    static Shared<HeroCode> AddHeroRow(int code, std::string_view json = "{}") {
        const auto row = Read<HeroCode>(R"({"hr_class": "1", "hr_type": "2", "hr_attack_normal": "100",
                                            "hr_defence_normal": "50", "hr_energy": "1000"})");
        for (const auto& [name, column] : Json::TextMembers(*row)) {
            if (column->IsNull()) *column = "0";
        }
        row->hr_code = ToText(code);
        Json::ReadInto(json, *row);
        return Session().m_hHeroTable[code] = row;
    }

    /// Level 5, grade 1 and rarity 1 double the attacking stats and make the others two and a half times as much.
    Shared<CHeroData> AddHero(int code, std::string_view json = "{}") {
        const auto hero = Read<CHeroData>(R"({"hr_level": "5", "hr_grade": "1", "hr_rare": "1"})");
        hero->hr_sid = ToText(++m_nLastSid);
        hero->hr_code = ToText(code);
        Json::ReadInto(json, *hero);
        return Session().HERO_INFO[m_nLastSid] = hero;
    }

    /// Level 10 and rarity 1 leave the base stats as they are.
    Shared<CItemData> AddItem(eEquipItemType type, std::string_view json = "{}", const Shared<CHeroData>& wearer = {}) {
        const auto item = Read<CItemData>(R"({"im_level": "10", "im_rare": "1"})");
        item->set_im_sid_i(++m_nLastSid);
        item->im_code = ToText(type);
        if (wearer) item->hr_sid = wearer->hr_sid;
        Json::ReadInto(json, *item);
        return Session().ITEM_OBEJCT_INFO[m_nLastSid] = item;
    }

    int64_t m_nLastSid = 100;
};
