/*
 * Follows the local settings through saving, damage and reloading, using real files in the
 * fixture's temporary folder. Passwords go to a secret store beside the settings file, the
 * language has a file of its own, and a copy of the settings backs up the first. A test changes
 * the session's settings, saves, perhaps spoils a file, then calls Restart and looks at what came
 * back. The later tests cover what rests on these settings, such as read marks and the choice of
 * language, and the keys that ship with the program.
 */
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
    // Stands in for closing and reopening the program: only what reached the disk comes back.
    // Don't use a reference from an earlier call after calling this again, as the session has been
    // reset in between.
    static LocalSettings& Restart() {
        Session().ResetSession();
        Session().LoadLocalSetting();
        return *Session().LOCAL_SETTING;
    }

    const std::string m_strSettingsFile = m_hFolder.Path() + "/LOCAL_SETTING.dat";
    const std::string m_strSettingsCopy = m_hFolder.Path() + "/LOCAL_SETTING.dat.bak";
    const std::string m_strLanguageFile = m_hFolder.Path() + "/LOCAL_SETTING_LANGUAGE.dat";
};

TEST_F(LocalSettingsTest, SurviveARestartWithThePasswordsOutsideTheFile) {
    LocalSettings& settings = Restart();
    settings.OPTION_INFO->m_Music = "OFF";
    settings.LOGIN_INFO->m_strID_Guest = "41";
    settings.LOGIN_INFO->m_strPW_Guest = "sesame";
    Session().LOCAL_LANGUAGE->LANGUAGE = LanguageType::Thai;
    Session().SaveLocalSetting();

    // Saving blanks the password in the file only; the running session must still be able to sign
    // in with it.
    EXPECT_EQ(settings.LOGIN_INFO->m_strPW_Guest, "sesame");
    EXPECT_THAT(*Files::Read(m_strSettingsFile), HasSubstr(R"("m_strID_Guest":"41","m_strPW_Guest":"")"));
    EXPECT_EQ(Files::Read(m_strLanguageFile), R"({"LANGUAGE":17,"LANGUAGE_CONFIRM":"","FONT":""})");
    EXPECT_EQ(std::filesystem::status(m_hFolder.Path() + "/secrets/m_strPW_Guest").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    EXPECT_EQ(Restart().LOGIN_INFO->m_strPW_Guest, "sesame");
    EXPECT_EQ(Session().GetLocalSettingOption()->m_Music, "OFF");
    EXPECT_EQ(Session().GetLanguageType(), LanguageType::Thai);

    // An emptied password must also clear the stored secret, or the next start would bring the old
    // one back.
    Session().LOCAL_SETTING->LOGIN_INFO->m_strPW_Guest = "";
    Session().SaveLocalSetting();
    EXPECT_EQ(Restart().LOGIN_INFO->m_strPW_Guest, "");
}

TEST_F(LocalSettingsTest, APasswordFoundInTheFileMovesOutOfIt) {
    Files::Write(m_strSettingsFile, R"({"LOGIN_INFO": {"m_strPW": "sesame"}})");
    // Loading alone has to move the password, as the test never saves. The second restart then
    // proves that it was stored elsewhere before it was taken out of the file.
    Restart();
    EXPECT_THAT(*Files::Read(m_strSettingsFile), Not(HasSubstr("sesame")));
    EXPECT_EQ(Restart().LOGIN_INFO->m_strPW, "sesame");
}

TEST_F(LocalSettingsTest, OneBrokenFileDoesNotCostTheOther) {
    // A null section must still leave an options object with its defaults, since callers use it
    // without a check.
    Files::Write(m_strSettingsFile, R"({"AGREE_TERMS_USE": "YES", "OPTION_INFO": null})");
    Files::Write(m_strLanguageFile, "{broken");
    EXPECT_EQ(Restart().AGREE_TERMS_USE, "YES");
    EXPECT_EQ(Session().GetLocalSettingOption()->m_PAUSE, "ON");

    // The terms stand before the break in the text, yet they fall back to NO: a file that can't be
    // parsed whole gives nothing.
    Files::Write(m_strSettingsFile, R"({"AGREE_TERMS_USE": "YES", )");
    Files::Write(m_strLanguageFile, R"({"LANGUAGE": 9})");
    EXPECT_EQ(Restart().AGREE_TERMS_USE, "NO");
    EXPECT_EQ(Session().GetLanguageType(), LanguageType::Korean);
}

// A bad disk may cut the file short, empty it or lose it. Its last good copy stands in or, failing that, the guest
// account that the secret store keeps; only with neither is the guest lost, and each time the player is to be told.
TEST_F(LocalSettingsTest, ADamagedFileIsPutBackFromWhatSurvives) {
    enum Spoil { Whole, Cut, Emptied, Removed };
    using enum SettingsDamage;
    // Whether the terms and options are kept, and whether the guest is.
    const struct {
        // The last case has neither file, which looks like a first start, so no damage is reported
        // even though the guest still comes back from the secrets. An emptied file, by contrast,
        // does count as damage.
        Spoil file, copy;
        bool secretsSurvive;
        SettingsDamage damage;
        bool optionsKept, guestKept;
    } cases[] = {
        {Whole, Whole, true, None, true, true},        {Cut, Whole, true, Restored, true, true},
        {Emptied, Whole, true, Restored, true, true},  {Removed, Whole, true, Restored, true, true},
        {Cut, Cut, true, GuestKept, false, true},      {Emptied, Removed, true, GuestKept, false, true},
        {Emptied, Emptied, false, Lost, false, false}, {Removed, Removed, true, None, false, true},
    };
    const auto spoil = [](const std::string& path, Spoil how) {
        const std::string whole = Files::Read(path).value_or("");
        if (how == Cut) Files::Write(path, whole.substr(0, whole.size() / 2));
        if (how == Emptied) Files::Write(path, "");
        if (how == Removed) Files::Remove(path);
    };
    for (const auto& [file, copy, secretsSurvive, damage, optionsKept, guestKept] : cases) {
        SCOPED_TRACE(testing::Message() << file << copy << secretsSurvive);
        // Takes the secrets away with the files, so that no case can be rescued by what an earlier
        // one saved.
        Files::Remove(m_hFolder.Path());
        LocalSettings& before = Restart();
        before.AGREE_TERMS_USE = "YES";
        before.OPTION_INFO->m_Music = "OFF";
        before.LOGIN_INFO->m_strID_Guest = "guest-41";
        before.LOGIN_INFO->m_strPW_Guest = "sesame";
        before.LOGIN_INFO->m_strGuestRegist = "Y";
        // This single save must already leave a full copy, because the cases that spoil only the
        // main file expect the values set just above.
        Session().SaveLocalSetting();
        spoil(m_strSettingsFile, file);
        spoil(m_strSettingsCopy, copy);
        if (!secretsSurvive) Files::Remove(m_hFolder.Path() + "/secrets");

        const LocalSettings& after = Restart();
        EXPECT_EQ(Session().TakeSettingsDamage(), damage);
        // Taking the damage also clears it, so the player is told once for each load.
        EXPECT_EQ(Session().TakeSettingsDamage(), None);
        EXPECT_EQ(after.AGREE_TERMS_USE, optionsKept ? "YES" : "NO");
        EXPECT_EQ(after.OPTION_INFO->m_Music, optionsKept ? "OFF" : "ON");
        EXPECT_EQ(after.LOGIN_INFO->m_strID_Guest, guestKept ? "guest-41" : "");
        EXPECT_EQ(after.LOGIN_INFO->m_strPW_Guest, guestKept ? "sesame" : "");
        EXPECT_EQ(after.LOGIN_INFO->m_strGuestRegist, guestKept ? "Y" : "");

        // What was put back is saved whole at once, so the next start finds nothing wrong.
        const Text guest = after.LOGIN_INFO->m_strID_Guest;
        // The guest's name was copied out beforehand, since `after` refers to settings that this
        // restart may replace.
        EXPECT_EQ(Restart().LOGIN_INFO->m_strID_Guest, guest);
        EXPECT_EQ(Session().TakeSettingsDamage(), None);
    }
}

TEST_F(LocalSettingsTest, AFailedSaveIsShownAndLeavesThePreviousFileWhole) {
    RecordingServices services;
    Restart().LAST_DUNGEON = "3";
    Session().SaveLocalSetting();

    // A folder in the way of the draft makes the write fail, whoever runs the test.
    std::filesystem::create_directory(m_strSettingsFile + ".new");
    // This save can't write its draft, so the stored 3 must outlive the 4 that exists only in
    // memory.
    Session().LOCAL_SETTING->LAST_DUNGEON = "4";
    Session().SaveLocalSetting();
    EXPECT_THAT(services.Take(), ElementsAre("box Disk Full!"));
    EXPECT_EQ(Restart().LAST_DUNGEON, "3");
}

TEST_F(LocalSettingsTest, ReadMarksMatchOneSerialAndExpire) {
    LocalSettings& settings = Restart();
    const Text later = ToText(kNow);
    // A mark holds a mail serial, a notice serial and an expiry, with 0 for the serial that
    // doesn't apply.
    settings.READ_MAIL = {{"12", "0", later}, {"0", "7", later}, {"13", "0", ToText(kNow - 1)}, {"14", "0", "x"}};
    settings.READ_EVENT = {{"1", later}, {"2", "0"}};
    // Those zeros must not match each other, or a query without a serial would count as read.
    EXPECT_FALSE(Session().IsReadMail(0, 0));
    EXPECT_TRUE(Session().IsReadMail(0, 7));

    // Drops the named notice 7 as well as the expired mark 13 and mark 14, whose date isn't a
    // number. Mark 12 expires at kNow itself and stays.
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
    // The loop writes to LOCAL_LANGUAGE, which is loaded here.
    Restart();
    for (const auto& [saved, locale, expected] : cases) {
        Session().LOCAL_LANGUAGE->LANGUAGE = saved;
        Device::OverrideLanguage(locale);
        EXPECT_EQ(Session().GetLanguageType(), expected) << locale;
    }
    // With true the saved choice is passed over: Hindi is still saved from the last case, but the
    // device says de_DE.
    EXPECT_EQ(Session().GetLanguageType(true), Deutsch);

    // The language may be given by number or by name; an unknown name gets the global font.
    EXPECT_EQ(SessionData::GetFontByLanguage("9"), Font::Korean);
    EXPECT_EQ(SessionData::GetFontByLanguage("Thai"), Font::Thai);
    EXPECT_EQ(SessionData::GetFontByLanguage("Elvish"), Font::Global);
}

TEST_F(LocalSettingsTest, StringsAreFormattedOnlyWithArgumentsAndAMissingOneShowsItsId) {
    // Without arguments the placeholder stays in the text as it is.
    EXPECT_EQ(Session().GetString("LABEL_LEAGUE_NUMBER"), "League {0}");
    EXPECT_EQ(Session().GetString("LABEL_LEAGUE_NUMBER", 3), "League 3");
    ExpectedErrors errors;
    EXPECT_EQ(Session().GetString("X"), "#X");
    EXPECT_TRUE(errors.Contain("[X] Not found in string table!"));
}

TEST(Settings, TheShippedKeysHaveTheLengthsOfTheWireFormatAndNoKeyMayBeMissing) {
    EXPECT_EQ(Count(Settings::Load().m_strAesKey), 32);
    EXPECT_EQ(Count(Settings::Load().m_strReplySalt), 28);
    // A missing key has to stop the load at once, not leave an empty key to fail later.
    EXPECT_THROW(Settings::Parse("{}"), std::runtime_error);
}
