#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/system/Files.h"
#include "startup/account/StoredLogin.h"
#include "startup/landing/LandingWindow.h"
#include "tests/startup/StartUpTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class SignInTest : public StartUpTest {
protected:
    static LandingWindow& Landing() { return *Root().SCENE_LANDING; }

    static void ProviderSays(const std::string& errorCode) {
        LoginResult answer;
        answer.RESULT = errorCode.empty() ? "SUCCESS" : "FAIL";
        answer.m_strErrorCode = errorCode;
        answer.m_strErrorDesc = "Refused";
        answer.m_strTokenID = "secret-token";
        AnswerFromHost(answer);
        FinishHttpRequests();
    }

    /// The forms of the requests of that type that the server received.
    std::vector<std::string> Received(std::string_view type) const {
        std::vector<std::string> forms;
        for (const auto& request : m_Server.Requests()) {
            if (request.m_strTarget.ends_with(fmt::format("type={}", type))) forms.push_back(request.m_strBody);
        }
        return forms;
    }

    /// The provider that the host was asked for, and "Y" for an automatic attempt.
    std::string Asked() {
        const auto requests = m_Host.Take<LoginInterface>();
        return requests.empty() ? "" : requests.back().m_strLoginType + requests.back().m_strAutoLogin;
    }
};

TEST_F(SignInTest, TheStoredTypeChoosesTheProvider) {
    const struct {
        const char *system, *stored, *asked;
    } cases[] = {{"android", "", "1Y"}, {"android", "7", "1Y"}, {"android", "3", "3Y"}, {"android", "0", ""},
                 {"android", "4", ""},  {"android", "5", ""},   {"ios", "", "2Y"}};
    for (const auto& [system, stored, asked] : cases) {
        Settings::Instance().m_strSystem = system;
        StoredLogin::Get().m_LoginType = stored;
        Landing().TryAutoLogin(true);
        EXPECT_EQ(Asked(), asked) << system << " " << stored;
    }
}

TEST_F(SignInTest, OnlyUnexpectedRefusalsAreShown) {
    const struct {
        const char* stored;
        bool automatic;
        const char* code;
        bool shown;
    } cases[] = {{"1", true, "8", false}, {"1", false, "12501", false}, {"1", false, "12502", false},
                 {"1", false, "8", true}, {"3", false, "12501", false}, {"3", false, "12502", true}};
    for (const auto& [stored, automatic, code, shown] : cases) {
        StoredLogin::Get().m_LoginType = stored;
        Landing().TryAutoLogin(automatic);
        ProviderSays(code);
        EXPECT_EQ(BoxShows(fmt::format("[{}]Refused", code)), shown) << stored << " " << code;
        EXPECT_EQ(StoredLogin::Get().m_LoginType, stored == Text("1") ? "LOGOUT" : stored);
        Root().m_MessageBox->HideWindow();
    }
}

TEST_F(SignInTest, AnAutomaticAttemptThatTheServerRefusesIsRepeatedOnceByHand) {
    AnswerFailure("IDS_ERROR_LOGIN_REFUSED");
    Landing().TryAutoLogin(true);
    ProviderSays("");
    EXPECT_EQ(Asked(), "1N");
    EXPECT_FALSE(BoxShows("No."));

    ProviderSays("");
    EXPECT_EQ(Asked(), "");
    EXPECT_TRUE(BoxShows("No."));
    EXPECT_FALSE(WasLogged("secret-token"));
}

TEST_F(SignInTest, GameCenterIsNotAskedAgainAfterRefusing) {
    Landing().OnLoginGameCenter();
    EXPECT_EQ(Asked(), "2N");
    ProviderSays("12501");
    EXPECT_FALSE(Root().IsLoadingSplash());

    Landing().OnLoginGameCenter();
    EXPECT_EQ(Asked(), "");
    EXPECT_TRUE(BoxShows("Signing in did not work."));
}

TEST_F(SignInTest, AGoogleSignOutDuringTheStartForgetsTheAccountAndBuildsNoLobby) {
    Session().LOCAL_SETTING->AGREE_TERMS_USE = "YES";
    Session().LOCAL_LANGUAGE->LANGUAGE_CONFIRM = "YES";
    StoredLogin::Get().m_LoginType = "1";
    StoredLogin::Get().m_strID = "g-77";
    AnswerSuccess(R"({"TEXTASSET_VERSION":"1","MAINTENANCE_MODE":""})");
    Landing().ShowLandingWindow(true);
    for (int i = 0; i < 5; ++i) {
        RunFrames(2);
        FinishHttpRequests();
    }
    ASSERT_EQ(m_Host.Take<ExternalEventHandlerInterface>().size(), 1u);

    ExternalEventHandlerResult event;
    event.RESULT = "SUCCESS";
    event.m_strEvent = "GOOGLE_LOGOUT_HANDLER";
    AnswerFromHost(event);
    EXPECT_EQ(StoredLogin::Get().m_LoginType, "LOGOUT");
    EXPECT_EQ(StoredLogin::Get().m_strID, "");
    EXPECT_FALSE(Root().SCENE_LOBBY.IsBuilt());
}

// A guest account that the device could not remember would be lost at the next start, so none is made.
TEST_F(SignInTest, NoGuestIsRegisteredThatTheDeviceCouldNotKeep) {
    // A folder in the way of the draft makes the save fail, whoever runs the test.
    std::filesystem::create_directory(Files::DataFolder() + "/LOCAL_SETTING.dat.new");
    Landing().OnLoginGuest();
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    EXPECT_TRUE(BoxShows("Disk Full!"));
    EXPECT_TRUE(std::ranges::none_of(m_Server.Requests(),
                                     [](const auto& request) { return request.m_strTarget.ends_with("=register"); }));
}

// The server gives the device a token at a sign-in with a password; the device keeps it with its passwords, out of the
// settings file, and sends it with its next sign-ins to that account alone.
TEST_F(SignInTest, TheDeviceKeepsItsTokenAndSendsItToItsAccount) {
    LocalSettings_LoginInfo& stored = StoredLogin::Get();
    stored.m_strGuestRegist = "Y";
    stored.m_strID_Guest = "guest-5";
    stored.m_strPW_Guest = "pw";
    // The form of the sign-in, whose reply carries `token`.
    const auto signInAs = [&](const std::string& account, const std::string& token) {
        const auto before = static_cast<std::ptrdiff_t>(m_Server.Requests().size());
        StoredLogin::Get().m_strID_Guest = account;
        AnswerSuccess(
            fmt::format(R"({{"RESULT":"OK","DEVICE_TOKEN":"{}","MEMBER_DATA":{{"mb_id":"{}"}}}})", token, account));
        Landing().OnLoginGuest();
        Root().m_MessageBox->OnOK();
        FinishHttpRequests();
        const auto requests = m_Server.Requests();
        const auto login = std::find_if(requests.begin() + before, requests.end(), [](const auto& request) {
            return request.m_strTarget.ends_with("type=login");
        });
        return login == requests.end() ? std::string() : login->m_strBody;
    };
    EXPECT_THAT(signInAs("guest-5", "device-secret"), HasSubstr("m_strDeviceToken=&"));
    EXPECT_EQ(StoredLogin::Get().m_strDeviceToken, "device-secret");
    Session().SaveLocalSetting();
    EXPECT_THAT(*Files::Read(Files::DataFolder() + "/LOCAL_SETTING.dat"), Not(HasSubstr("device-secret")));

    EXPECT_THAT(signInAs("guest-5", ""), HasSubstr("m_strDeviceToken=device-secret&"));
    EXPECT_EQ(StoredLogin::Get().m_strDeviceToken, "device-secret");
    EXPECT_THAT(signInAs("guest-6", "other-secret"), HasSubstr("m_strDeviceToken=&"));
    EXPECT_FALSE(WasLogged("device-secret"));
}

// Bytes that a bad disk left where a password or a token was, such as no one could type and no server sends.
const std::string kSpoilt("\x8f\x00\xe9\x1b\xff\xc3(", 7);

// A guest sign-in that nothing on the device can prove any more is not sent only to be refused: the player is told,
// and may start afresh as a new guest. Whatever might still sign in is tried, and a missing password may come back.
TEST_F(SignInTest, AGuestSpoiltByABadDiskIsToldSoAndMayStartAfresh) {
    const struct {
        std::string id, password, token;
        bool spoilt;
    } cases[] = {
        {"guest-5", kSpoilt, kSpoilt, true}, {"guest-5", kSpoilt, "", true},
        {kSpoilt, "3f9a0c21be7d", "", true}, {"guest-5", kSpoilt, "device-secret", false},
        {"guest-5", "", "", false},          {"guest-5", "3f9a0c21be7d", kSpoilt, false},
    };
    for (const auto& [id, password, token, spoilt] : cases) {
        LocalSettings_LoginInfo& stored = StoredLogin::Get();
        stored.m_strGuestRegist = "Y";
        stored.m_strID_Guest = id;
        stored.m_strPW_Guest = password;
        stored.m_strDeviceTokenID = id;
        stored.m_strDeviceToken = token;
        AnswerSuccess(
            R"({"RESULT":"OK","mb_id":"guest-9","DEVICE_TOKEN":"new-token","MEMBER_DATA":{"mb_id":"guest-9"}})");
        const size_t signIns = Received("login").size();
        Landing().OnLoginGuest();
        EXPECT_EQ(BoxShows("is damaged and cannot be used"), spoilt) << testing::PrintToString(password);
        Root().m_MessageBox->OnOK();
        FinishHttpRequests();
        const auto forms = Received("login");
        ASSERT_EQ(forms.size(), signIns + 1);
        // A spoilt token is sent as none.
        const std::string sentToken = spoilt ? "new-token" : token == kSpoilt ? "" : token;
        EXPECT_THAT(forms.back(), HasSubstr("m_strDeviceToken=" + sentToken + "&"));
        if (spoilt) {
            EXPECT_THAT(forms.back(), HasSubstr("m_strMemberID=guest-9&"));
            EXPECT_EQ(StoredLogin::Get().m_strPW_Guest.Str().size(), 12u);
        } else {
            EXPECT_EQ(StoredLogin::Get().m_strID_Guest, id) << "a sign-in that might work is kept";
            EXPECT_EQ(StoredLogin::Get().m_strPW_Guest, password);
        }
        Root().m_MessageBox->HideWindow();
    }
    EXPECT_EQ(Received("register").size(), 3u);
}

// A reply that signs in but holds no member record fails as a sign-in, in the player's words.
TEST_F(SignInTest, ASignInReplyWithoutAMemberShowsNoRawWords) {
    StoredLogin::Get().m_strGuestRegist = "Y";
    StoredLogin::Get().m_strID_Guest = "guest-5";
    StoredLogin::Get().m_strPW_Guest = "3f9a0c21be7d";
    AnswerSuccess(R"({"RESULT":"OK"})");
    Landing().OnLoginGuest();
    Root().m_MessageBox->OnOK();
    FinishHttpRequests();
    EXPECT_TRUE(BoxShows("Signing in did not work."));
    EXPECT_FALSE(BoxShows("MEMBER"));
    EXPECT_FALSE(BoxShows("()"));
    EXPECT_TRUE(Received("playerinfo").empty());
}

}  // namespace
