#include <gmock/gmock.h>

#include <filesystem>

#include "data/Settings.h"
#include "engine/system/Device.h"
#include "tests/support/data/RecordingServices.h"
#include "tests/support/data/StoreTest.h"
#include "tests/support/engine/ExpectedErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LocalSettingsTest : public StoreTest {
protected:
    static LocalSettings& Restart() {
        Session().ResetSession();
        Session().LoadLocalSetting();
        return *Session().LOCAL_SETTING;
    }

    const std::string m_strSettingsFile = m_hFolder.Path() + "/LOCAL_SETTING.dat";
    const std::string m_strLanguageFile = m_hFolder.Path() + "/LOCAL_SETTING_LANGUAGE.dat";
};

TEST_F(LocalSettingsTest, SurviveARestartWithThePasswordsOutsideTheFile) {
    LocalSettings& settings = Restart();
    settings.OPTION_INFO->m_Music = "OFF";
    settings.LOGIN_INFO->m_strID_Guest = "41";
    settings.LOGIN_INFO->m_strPW_Guest = "sesame";
    Session().LOCAL_LANGUAGE->LANGUAGE = LanguageType::Thai;
    Session().SaveLocalSetting();

    EXPECT_EQ(settings.LOGIN_INFO->m_strPW_Guest, "sesame");
    EXPECT_THAT(*Files::Read(m_strSettingsFile), HasSubstr(R"("m_strID_Guest":"41","m_strPW_Guest":"")"));
    EXPECT_EQ(Files::Read(m_strLanguageFile), R"({"LANGUAGE":17,"LANGUAGE_CONFIRM":"","FONT":""})");
    EXPECT_EQ(std::filesystem::status(m_hFolder.Path() + "/secrets/m_strPW_Guest").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    EXPECT_EQ(Restart().LOGIN_INFO->m_strPW_Guest, "sesame");
    EXPECT_EQ(Session().GetLocalSettingOption()->m_Music, "OFF");
    EXPECT_EQ(Session().GetLanguageType(), LanguageType::Thai);

    Session().LOCAL_SETTING->LOGIN_INFO->m_strPW_Guest = "";
    Session().SaveLocalSetting();
    EXPECT_EQ(Restart().LOGIN_INFO->m_strPW_Guest, "");
}

TEST_F(LocalSettingsTest, APasswordFoundInTheFileMovesOutOfIt) {
    Files::Write(m_strSettingsFile, R"({"LOGIN_INFO": {"m_strPW": "sesame"}})");
    Restart();
    EXPECT_THAT(*Files::Read(m_strSettingsFile), Not(HasSubstr("sesame")));
    EXPECT_EQ(Restart().LOGIN_INFO->m_strPW, "sesame");
}

TEST_F(LocalSettingsTest, OneBrokenFileDoesNotCostTheOther) {
    Files::Write(m_strSettingsFile, R"({"AGREE_TERMS_USE": "YES", "OPTION_INFO": null})");
    Files::Write(m_strLanguageFile, "{broken");
    EXPECT_EQ(Restart().AGREE_TERMS_USE, "YES");
    EXPECT_EQ(Session().GetLocalSettingOption()->m_PAUSE, "ON");

    Files::Write(m_strSettingsFile, R"({"AGREE_TERMS_USE": "YES", )");
    Files::Write(m_strLanguageFile, R"({"LANGUAGE": 9})");
    EXPECT_EQ(Restart().AGREE_TERMS_USE, "NO");
    EXPECT_EQ(Session().GetLanguageType(), LanguageType::Korean);
}

TEST_F(LocalSettingsTest, AFailedSaveIsShownAndLeavesThePreviousFileWhole) {
    RecordingServices services;
    Restart().LAST_DUNGEON = "3";
    Session().SaveLocalSetting();

    // A folder in the way of the draft makes the write fail, whoever runs the test.
    std::filesystem::create_directory(m_strSettingsFile + ".new");
    Session().LOCAL_SETTING->LAST_DUNGEON = "4";
    Session().SaveLocalSetting();
    EXPECT_THAT(services.Take(), ElementsAre("box Disk Full!"));
    EXPECT_EQ(Restart().LAST_DUNGEON, "3");
}

TEST_F(LocalSettingsTest, ReadMarksMatchOneSerialAndExpire) {
    LocalSettings& settings = Restart();
    const Text later = ToText(kNow);
    settings.READ_MAIL = {{"12", "0", later}, {"0", "7", later}, {"13", "0", ToText(kNow - 1)}, {"14", "0", "x"}};
    settings.READ_EVENT = {{"1", later}, {"2", "0"}};
    EXPECT_FALSE(Session().IsReadMail(0, 0));
    EXPECT_TRUE(Session().IsReadMail(0, 7));

    settings.CleanExpireMailRead(0, 7);
    settings.CleanExpireEventRead();
    EXPECT_EQ(Count(settings.READ_MAIL), 1);
    EXPECT_TRUE(Session().IsReadMail(12, 0));
    EXPECT_TRUE(Session().IsReadEvent(1));
    EXPECT_FALSE(Session().IsReadEvent(2));
}

TEST_F(LocalSettingsTest, TheLanguageIsTheSavedOneOrElseTheDevices) {
    using enum LanguageType;
    const std::tuple<LanguageType, const char*, LanguageType> cases[] = {
        {Auto, "de_DE", Deutsch},
        {Auto, "zh_CN", ChineseSimplified},
        {Auto, "zh_TW", ChineseTraditional},
        {Auto, "ar_EG", English},
        {Auto, "", English},
        {None, "de_DE", English},
        {Hindi, "de_DE", Hindi},
    };
    Restart();
    for (const auto& [saved, locale, expected] : cases) {
        Session().LOCAL_LANGUAGE->LANGUAGE = saved;
        Device::OverrideLanguage(locale);
        EXPECT_EQ(Session().GetLanguageType(), expected) << locale;
    }
    EXPECT_EQ(Session().GetLanguageType(true), Deutsch);

    EXPECT_EQ(SessionData::GetFontByLanguage("9"), Font::Korean);
    EXPECT_EQ(SessionData::GetFontByLanguage("Thai"), Font::Thai);
    EXPECT_EQ(SessionData::GetFontByLanguage("Elvish"), Font::Global);
}

TEST_F(LocalSettingsTest, StringsAreFormattedOnlyWithArgumentsAndAMissingOneShowsItsId) {
    EXPECT_EQ(Session().GetString("LABEL_LEAGUE_NUMBER"), "League {0}");
    EXPECT_EQ(Session().GetString("LABEL_LEAGUE_NUMBER", 3), "League 3");
    ExpectedErrors errors;
    EXPECT_EQ(Session().GetString("X"), "#X");
    EXPECT_TRUE(errors.Contain("[X] Not found in string table!"));
}

TEST(Settings, TheShippedKeysHaveTheLengthsOfTheWireFormatAndNoKeyMayBeMissing) {
    EXPECT_EQ(Count(Settings::Load().m_strAesKey), 32);
    EXPECT_EQ(Count(Settings::Load().m_strReplySalt), 28);
    EXPECT_THROW(Settings::Parse("{}"), std::runtime_error);
}
