/*
 * Builds the code tables from JSON texts and checks how rows are found, replaced and dropped.
 * Tests overwrite single texts in m_hTexts and call Load to build from them, or call
 * LoadAllTextAssets for the built-in data. Lookups hand out shared rows, so comparing two results
 * compares the objects themselves and shows whether a table was rebuilt.
 */
#include "data/tables/CodeTables.h"

#include <gtest/gtest.h>

#include "engine/json/JsonError.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

/// Runs without a scene or a session store, as the server does.
class CodeTablesTest : public testing::Test {
protected:
    void Load() { m_Tables.UseTextAssets(m_hTexts); }

    Shared<TextAssetContainer> m_hTexts = TextAssetContainer::ReadBuiltIn();
    CodeTables m_Tables;
};

TEST_F(CodeTablesTest, TablesAreBuiltOnceAndAllDroppedTogether) {
    // Before anything is loaded, a lookup gives null and does not throw.
    EXPECT_FALSE(m_Tables.GetVillageLevelCode(1, 1));
    m_Tables.LoadAllTextAssets();
    const auto leaders = m_Tables.GetLeaderList();
    ASSERT_FALSE(leaders.empty());

    // The second call keeps the existing rows: the leaders are still the same objects, and the
    // lookup by hero code returns that same object too.
    m_Tables.LoadAllTextAssets();
    EXPECT_EQ(m_Tables.GetLeaderList(), leaders);
    EXPECT_EQ(m_Tables.GetHeroCode(leaders[0]->hr_code_i()), leaders[0]);

    m_Tables.DropTables();
    EXPECT_TRUE(m_Tables.GetLeaderList().empty());
    EXPECT_TRUE(m_Tables.m_hRingTable.empty());
}

TEST_F(CodeTablesTest, AKeyedTableKeepsTheLastRowAndAListFindsTheFirst) {
    // Both "7" and "007" read as key 7, so the later row wins with 2. The unreadable "x" is filed
    // under -1.
    m_hTexts->m_LevelCode =
        R"([{"hr_level_code": "7", "hr_level_exp": "1"}, {"hr_level_code": "007", "hr_level_exp": "2"},
                                {"hr_level_code": "x", "hr_level_exp": "3"}])";
    // This table is searched by text: "007" does not match 7, and the first of the two rows with
    // "7" is taken.
    m_hTexts->m_DungeonCode = R"([{"dn_code": "007", "dn_exp": "1"}, {"dn_code": "7", "dn_exp": "2"},
                                  {"dn_code": "7", "dn_exp": "3"}])";
    // 4294967301 is 2^32 + 5 and would become 5 if cut to 32 bits. Finding two rows and not three
    // shows that it is not.
    m_hTexts->m_MonsterSetCode = R"([{"c": 4294967301, "o": 1}, {"c": 5, "o": 2, "l": 9}, {"c": 5, "o": 3, "s": 12}])";
    m_hTexts->m_QuestAchieveCode = R"([{"qa_code": "1", "qa_value": "2", "qa_name_ko": "x"},
                                       {"qa_code": "2", "qa_value": "2", "qa_name_ko": "#SPECIAL_DUNGEON"}])";
    Load();

    EXPECT_EQ(m_Tables.GetLevelCode(7)->hr_level_exp, "2");
    EXPECT_EQ(m_Tables.GetLevelCode(-1)->hr_level_exp, "3");
    EXPECT_EQ(m_Tables.GetDungeonCode(7)->dn_exp, "2");
    EXPECT_EQ(m_Tables.GetSpecialDungeonQuestAchieveCodeByValue(2)->qa_code, "2");
    const auto monsters = m_Tables.GetMonsterSetCode(5);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->hr_scale(), 10);
    EXPECT_EQ(monsters[0]->hr_costume(), 1);

    ExpectedErrors errors;
    EXPECT_FALSE(m_Tables.GetDungeonLimitCode(99));
    EXPECT_TRUE(errors.Contain("99 special dungeon code is null!"));
}

TEST_F(CodeTablesTest, AMalformedTableChangesNothing) {
    m_Tables.LoadAllTextAssets();
    const auto sword = m_Tables.GetItemCode(30100);
    // The texts are empty, null, an object in place of a list, a null row, a cut-off list, and a
    // number where text belongs. The item row stays the same object after each throw, so a failure
    // in one table must not replace the others.
    for (const char* text : {"", "null", "{}", "[null]", "[{", R"([{"tt_type": 1}])"}) {
        m_hTexts->m_TaticsCode = text;
        EXPECT_THROW(Load(), JsonError) << text;
        EXPECT_EQ(m_Tables.GetItemCode(30100), sword);
    }
}

TEST_F(CodeTablesTest, EachLanguageReadsItsOwnColumnEvenWhenThatIsEmpty) {
    // An empty Thai name is kept as it is. English stands in only where the column is absent, as
    // for Arabic here.
    m_hTexts->m_RingCode = R"([{"im_costume": "1", "im_name_en": "Band", "im_name_th": "", "im_name_zh_hk": "環"}])";
    Load();
    const LocalizedText& name = m_Tables.GetRingCode(1)->im_name;
    EXPECT_EQ(name.In(LanguageType::Thai), "");
    EXPECT_EQ(name.In(LanguageType::ChineseTraditional), "環");
    EXPECT_EQ(name.In(LanguageType::Arabic), "Band");
    EXPECT_EQ(&m_hTexts->GetStringTable(LanguageType::Hindi), &m_hTexts->m_StringTable_en);
}

TEST_F(CodeTablesTest, ASkillIsDescribedByItsRowItsNickOrAnItemOption) {
    // A nick for the hero goes before the skill's own row, and the last of several nicks wins, so
    // hero 9 gets "Frostbite" and hero 8 "Ice". Skill 1008 has no row and is described by the item
    // option: a nick replaces its name, but the icon stays "Boot".
    m_hTexts->m_SkillCode = R"([{"sk_code": "5", "sk_name_en": "Ice", "sk_icon": "5"}])";
    m_hTexts->m_SkillNick = R"([{"sk_code": "5", "hr_code": "9", "sk_name_en": "Chill", "sk_icon": "50"},
                                {"sk_code": "5", "hr_code": "9", "sk_name_en": "Frostbite", "sk_icon": "51"},
                                {"sk_code": "1008", "hr_code": "9", "sk_name_en": "Dash", "sk_icon": "52"}])";
    m_hTexts->m_ItemOptionCode =
        R"([{"im_option_code": "1008", "im_option_name_en": "Speed", "im_option_icon": "Boot"}])";
    Load();

    const std::tuple<int, int, const char*, const char*> cases[] = {{5, 9, "Frostbite", "Stone_51"},
                                                                    {5, 8, "Ice", "Stone_5"},
                                                                    {1008, 9, "Dash", "Boot"},
                                                                    {1008, 0, "Speed", "Boot"}};
    for (const auto& [code, hero, name, icon] : cases) {
        EXPECT_EQ(m_Tables.GetSkillCode(code, hero)->sk_name.en, name);
        EXPECT_EQ(m_Tables.GetSkillCode(code, hero)->sk_icon_string, icon);
    }
    EXPECT_EQ(m_Tables.GetSkillCode(1008, 9)->sk_desc.en, "Speed+{0}%");
    EXPECT_FALSE(m_Tables.GetSkillCode(6, 9));
}

}  // namespace
