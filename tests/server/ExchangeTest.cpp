#include <future>
#include <regex>
#include <thread>
#include <tuple>

#include "data/GameDay.h"
#include "data/Settings.h"
#include "engine/crypto/Md5.h"
#include "protocol/requests/RewardRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "server/frame/Hooks.h"
#include "server/storage/Database.h"
#include "server/storage/Secrets.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

constexpr const char* kSuccess = "\"RESULT\":\"SUCCESS\"";

struct DaysSeen {
    static constexpr const char* kName = "days seen";
    JSON_FIELDS(int, count);
};

const OnNewDay kCountDays([](Player& player) { ++player.State<DaysSeen>().count; });

class ExchangeTest : public ServerTest {
protected:
    TestClient::Fields Start() {
        return {{"m_nGameType", 1}, {"m_nTargetPlace", 1}, {"m_nTargetID", 1},
                {"m_nLevel", 1},    {"m_nCP", 900},        {"m_strHeroList", m_strHeroes}};
    }

    std::string ErrorOf(const std::string& type, const std::string& form) {
        const auto reply = Reply<Text>::Parse(TestClient::Verified(m_Client.Post(type, form)));
        EXPECT_EQ(reply->RESULT, "FAIL");
        EXPECT_FALSE(reply->DATA->ERROR_DESC.IsEmpty());
        return reply->DATA->ERROR_CODE;
    }

    /// Spoils each field of a good request in turn.
    template <class Request>
    void ExpectBadValuesRefused(const TestClient::Fields& good) {
        const std::string before = Snapshot();
        for (size_t spoiled = 0; spoiled < good.size(); ++spoiled) {
            for (const std::string& bad : {std::string(), std::string("-1"), std::string("1x"), std::string("1.0"),
                                           std::string("99999999999999999999"), std::string(20'000, '7')}) {
                TestClient::Fields fields = good;
                fields[spoiled].m_strValue = bad;
                EXPECT_NE(m_Client.Error<Request>(fields), "") << fields[spoiled].m_strName << "=" << bad.substr(0, 30);
            }
        }
        EXPECT_EQ(Snapshot(), before);
        m_Client.Ok<Request>(good);
    }

    const std::string m_strHeroes = HeroList(2);
};

// Forms and digests are spelled out here, so that a slip in the shared request types cannot hide on both sides.
TEST_F(ExchangeTest, ServesAClientThatKnowsOnlyTheWireFormat) {
    const auto post = [this](const std::string& type, const std::string& form) {
        const std::string text = m_Client.Post(type, form).m_strBody;
        const std::string hash = text.substr(text.find("\"HASH\":\"") + 8, 32);
        EXPECT_EQ(Md5Hex(std::string(text).erase(text.find(hash), 32) + Settings::Load().m_strReplySalt), hash);
        return text;
    };
    const auto read = [](const std::string& text) {
        return [text](const std::string& key) {
            const size_t start = text.find('"' + key + "\":\"") + key.size() + 4;
            return text.substr(start, text.find('"', start) - start);
        };
    };
    const auto ask = [&](const std::string& type, const std::string& form) {
        const std::string text = post(type, form);
        EXPECT_THAT(text, testing::HasSubstr("\"RESULT\":\"SUCCESS\""));
        return read(text);
    };
    const std::string id =
        ask("register", "m_strPassword=p%26w&m_strExternalID=%23GUEST%23&m_strDeviceName=My+PC&m_strHash=" +
                            Md5Hex("REGISTERp&w#GUEST#My PC"))("mb_id");
    const auto login = ask("login", "m_strMemberID=" + id + "&m_strPassword=p%26w&m_nLoginType=4&m_strHash=unchecked");
    const std::string member = login("mb_sid");
    const std::string proof = login("auth_key") + login("server_time");
    const std::string session = fmt::format("m_nMemberSID={}&m_nLoginTime={}&m_strAuth_key={}&", member,
                                            login("server_time"), login("auth_key"));
    const std::string stateForm =
        session + "m_nServerSID=1&m_strExtra=-&m_strHash=" + Md5Hex("PLAYERINFO" + member + "1-" + proof);

    const auto state = ask("playerinfo", stateForm);
    const std::string who = member + state("pl_sid");
    const std::string player = session + "m_nPlayerSID=" + state("pl_sid") + "&m_nTargetID=1&";
    const auto resultForm = [&](const std::string& token, const std::string& number) {
        return player + "m_nTargetPlace=0&m_nTargetValue=1&m_nResult=3&m_nBonusRate=0&m_nToken=" + token +
               "&m_strHash=" + Md5Hex("GAMERESULT" + who + "10130" + token + proof) + "&m_nPSQ_=" + number;
    };
    const auto refusal = [&](const std::string& form) { return read(post("gameresult", form))("ERROR_CODE"); };

    // The game numbers its requests, so that only a copy of a form is the same form, and gets the same answer.
    EXPECT_EQ(refusal(resultForm(state("pl_update_token"), "1")), "IDS_ERROR_NO_BATTLE");
    ask("gamestart",
        player + "m_nGameType=1&m_nTargetPlace=1&m_nLevel=1&m_strMode=0&m_nCP=50&m_strHeroList=" + state("hr_sid") +
            "&m_strHash=" + Md5Hex("GAMESTART" + who + "111" + state("hr_sid") + "10" + proof + "50") + "&m_nPSQ_=3");
    const std::string won = post("gameresult", resultForm(state("pl_update_token"), "5"));
    const auto result = read(won);
    EXPECT_EQ(result("pl_dungeon"), "2");
    EXPECT_GT(AsLong(result("CoinAdd")), 0);

    // Sent again, the same form gets the same answer, and a fresh one finds no battle to pay for.
    EXPECT_EQ(post("gameresult", resultForm(state("pl_update_token"), "5")), won);
    EXPECT_EQ(refusal(resultForm(result("TokenRet"), "7")), "IDS_ERROR_NO_BATTLE");
    EXPECT_EQ(ask("playerinfo", stateForm)("pl_coin"), result("CoinRet"));
}

TEST_F(ExchangeTest, ARetriedFormIsChargedOnceEvenAcrossARestart) {
    const int64_t stamina = Balance(eItemType::Strength);
    const std::string form = m_Client.Encode<CGameStartInfo>(Start());
    m_Server.DropReplies();
    EXPECT_NE(m_Client.Post("gamestart", form).m_nStatus, 200);
    m_Server.Stop();
    EXPECT_EQ(m_Client.Post("gamestart", form).m_nStatus, 0);
    m_Server.Start();

    auto racing = std::async(std::launch::async, [&] { return m_Client.Post("gamestart", form).m_strBody; });
    const std::string reply = TestClient::Verified(m_Client.Post("gamestart", form));
    EXPECT_EQ(racing.get(), reply);
    EXPECT_EQ(AsLong(CGameStartInfoResult::Parse(reply)->DATA->RESULT_DATA->ITEM_RESULT->StrengthRet), stamina - 1);

    for (int later = 0; later < 70; ++later) m_Client.Ok<CDeckLeaderInfo>({{"m_nGameType", 1}, {"m_nHeroSID", 0}});
    EXPECT_EQ(ErrorOf("gamestart", form), "IDS_ERROR_STALE_REQUEST");
    EXPECT_EQ(Balance(eItemType::Strength), stamina - 1);
}

// The player was told no; a late copy of the form must not be carried out once it could be afforded.
TEST_F(ExchangeTest, ARefusedFormIsRefusedAgainWhenACopyArrivesLater) {
    SetBalance(eItemType::Strength, 0);
    const std::string form = m_Client.Encode<CGameStartInfo>(Start());
    const std::string refusal = TestClient::Verified(m_Client.Post("gamestart", form));
    EXPECT_EQ(Reply<Text>::Parse(refusal)->DATA->ERROR_CODE, Errors::kNotEnoughStamina);

    SetBalance(eItemType::Strength, 5);
    EXPECT_EQ(TestClient::Verified(m_Client.Post("gamestart", form)), refusal);
    EXPECT_EQ(Balance(eItemType::Strength), 5);
}

// Nothing tells a retry of a registration from another device's that happens to be alike, byte for byte.
TEST_F(ExchangeTest, TwoAlikeRegistrationsMakeTwoAccounts) {
    const std::string form = m_Client.Encode<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "pw"}});
    const auto guestOf = [&] {
        const Text id =
            CRegisterInfoResult::Parse(TestClient::Verified(m_Client.Post("register", form)))->DATA->RESULT_DATA->mb_id;
        TestClient device(m_Server.Url());
        device.SignIn({.m_strId = id, .m_strPassword = "pw"});
        return device.Serial();
    };
    EXPECT_NE(guestOf(), guestOf());
}

// A long session keeps the replies that a retry may still ask for, and of the rest only enough to know them.
TEST_F(ExchangeTest, OnlyTheLatestRepliesAreKept) {
    const auto storedReplies = [this] {
        int count = 0;
        m_Server.Run([&](World& world) {
            auto rows = world.Storage().Query("SELECT count(*) FROM replies WHERE member = ?", m_Client.Serial());
            rows.executeStep();
            count = rows.getColumn(0).getInt();
        });
        return count;
    };
    std::vector<std::string> forms;
    std::vector<std::string> replies;
    for (int sent = 0; sent < 300; ++sent) {
        forms.push_back(m_Client.Encode<CDeckLeaderInfo>({{"m_nGameType", 1}, {"m_nHeroSID", 0}}));
        replies.push_back(TestClient::Verified(m_Client.Post("deckleader", forms.back())));
    }
    EXPECT_LE(storedReplies(), 65);

    EXPECT_EQ(TestClient::Verified(m_Client.Post("deckleader", forms.back())), replies.back());
    EXPECT_EQ(TestClient::Verified(m_Client.Post("deckleader", forms[forms.size() - 60])), replies[forms.size() - 60]);
    for (const size_t old : {size_t(0), size_t(150), forms.size() - 70}) {
        EXPECT_EQ(ErrorOf("deckleader", forms[old]), "IDS_ERROR_STALE_REQUEST") << old;
    }
}

// Without its number, a copy of a form that came once its reply was gone could not be told from a new form.
TEST_F(ExchangeTest, AKeptFormNeedsASoundSequenceNumber) {
    const auto numbered = [](const std::string& form, const std::string& number) {
        return std::regex_replace(form, std::regex("m_nPSQ_=[0-9]+"), number);
    };
    const int64_t stamina = Balance(eItemType::Strength);
    for (const char* number : {"", "x=1", "m_nPSQ_=", "m_nPSQ_=-2", "m_nPSQ_=x", "m_nPSQ_=1.5"}) {
        const std::string form = numbered(m_Client.Encode<CGameStartInfo>(Start()), number);
        EXPECT_EQ(ErrorOf("gamestart", form), Errors::kInvalidData) << number;
        EXPECT_EQ(ErrorOf("gamestart", form), Errors::kInvalidData) << number;
    }
    EXPECT_EQ(Balance(eItemType::Strength), stamina);

    // What keeps no reply, and what is sent before signing in, needs none.
    const auto answer = [&](const std::string& type, const std::string& form) {
        return TestClient::Verified(m_Client.Post(type, numbered(form, "")));
    };
    EXPECT_THAT(answer("checkserverdata", m_Client.Encode<CCheckServerDataInfo>()), testing::HasSubstr(kSuccess));
    EXPECT_THAT(
        answer("register", m_Client.Encode<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "pw"}})),
        testing::HasSubstr(kSuccess));
}

// Only signing in and registering read a password. In any other form it is a field like another, and derives no key.
TEST_F(ExchangeTest, AStrayPasswordDerivesNoKey) {
    const int64_t before = StretchesSoFar();
    for (const std::string& password : {m_Account.m_strPassword, std::string()}) {
        const std::string form =
            m_Client.Encode<CDeckLeaderInfo>({{"m_nGameType", 1}, {"m_nHeroSID", 0}}) + "&m_strPassword=" + password;
        const std::string reply = TestClient::Verified(m_Client.Post("deckleader", form));
        EXPECT_THAT(reply, testing::HasSubstr(kSuccess));
        EXPECT_EQ(TestClient::Verified(m_Client.Post("deckleader", form)), reply);
    }
    EXPECT_EQ(StretchesSoFar(), before);
}

TEST_F(ExchangeTest, WhatIsForgedOrMalformedGetsASignedFailure) {
    const int64_t victim = SignIn("beginner").Serial();
    const std::string before = Snapshot();
    std::string tampered = m_Client.Encode<CGameStartInfo>(Start());
    tampered.replace(tampered.find("m_nCP=900"), 9, "m_nCP=901");

    EXPECT_EQ(ErrorOf("gamestart", tampered), Errors::kInvalidData);
    EXPECT_EQ(ErrorOf("gamestart", ""), Errors::kInvalidData);
    EXPECT_EQ(ErrorOf("gamestart", "%&=%zz&&%0"), Errors::kInvalidData);
    EXPECT_EQ(ErrorOf("gamestart", m_Client.Encode<CGameStartInfo>(Start()) + "&x=" + std::string(2 << 20, 'x')),
              Errors::kInvalidData);
    EXPECT_EQ(ErrorOf("bakebread", tampered), "IDS_ERROR_UNKNOWN_REQUEST");
    EXPECT_EQ(m_Client.Error<CCheckServerDataInfo>({{"m_nPlayerSID", victim}}), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Error<CCheckServerDataInfo>({{"m_nMemberSID", victim}, {"m_nPlayerSID", victim}}),
              Errors::kSessionExpired);
    EXPECT_EQ(Snapshot(), before);
}

// What a form cannot prove, its type, its digest or its session, is refused without the game's turn, so that a crowd
// of such forms keeps no player waiting; and each is refused as it is by an idle game.
TEST_F(ExchangeTest, WhatAFormCannotProveIsRefusedWhileTheGameIsBusy) {
    const int64_t victim = SignIn("beginner").Serial();
    const auto expectRefusedAtOnce = [this](const std::string& type, const std::string& form,
                                            const std::string& error) {
        const TestClient::Answer idle = m_Client.Post(type, form);
        EXPECT_EQ(Reply<Text>::Parse(TestClient::Verified(idle))->DATA->ERROR_CODE, error) << type;
        TestClient::Answer busy;
        EXPECT_TRUE(DoneWhileTheGameIsBusy([&] { busy = m_Client.Post(type, form); })) << type << " " << error;
        EXPECT_EQ(busy.m_strBody, idle.m_strBody) << type << " " << error;
    };
    std::string tampered = m_Client.Encode<CGameStartInfo>(Start());
    tampered.replace(tampered.find("m_nCP=900"), 9, "m_nCP=901");
    const std::string mine = m_Client.Encode<CCheckServerDataInfo>();
    const std::tuple<std::string, std::string, std::string> forms[] = {
        {"gamestart", tampered, Errors::kInvalidData},
        {"gamestart", "", Errors::kInvalidData},
        {"gamestart", "%&=%zz&&%0", Errors::kInvalidData},
        {"bakebread", tampered, "IDS_ERROR_UNKNOWN_REQUEST"},
        {"checkserverdata", m_Client.Encode<CCheckServerDataInfo>({{"m_strAuth_key", "guessed"}}),
         Errors::kSessionExpired},
        {"checkserverdata", m_Client.Encode<CCheckServerDataInfo>({{"m_nMemberSID", victim}, {"m_nPlayerSID", victim}}),
         Errors::kSessionExpired},
        {"checkserverdata", m_Client.Encode<CCheckServerDataInfo>({{"m_nPlayerSID", victim}}), Errors::kInvalidData},
        {"checkserverdata", m_Client.Encode<CCheckServerDataInfo>({{"m_nMemberSID", 0}}), Errors::kInvalidData},
    };
    const std::string before = Snapshot();
    for (const auto& [type, form, error] : forms) expectRefusedAtOnce(type, form, error);

    // A session that a second login or the server has ended.
    TestClient owner(m_Server.Url());
    owner.SignIn(m_Account);
    expectRefusedAtOnce("checkserverdata", mine, Errors::kSignedInElsewhere);
    const std::string owners = owner.Encode<CCheckServerDataInfo>();
    m_Server.ExpireSessions();
    expectRefusedAtOnce("checkserverdata", owners, Errors::kSessionExpired);

    m_Server.Configure([](Configuration& config) { config.m_Published.MAINTENANCE_MODE = "until noon"; });
    expectRefusedAtOnce("checkserverdata", owners, Errors::kMaintenance);
    m_Server.Configure([](Configuration& config) { config.m_Published.MAINTENANCE_MODE = ""; });
    EXPECT_EQ(Snapshot(), before);
}

// A form that passes what is checked outside the turn is checked again in its turn, since a login may end its session
// while it waits.
TEST_F(ExchangeTest, AFormWhoseSessionEndsWhileItWaitsForItsTurnIsRefused) {
    std::future<std::string> error;
    m_Server.Run([&](World& world) {
        world.Accounts().EndAllSessions();
        error = std::async(std::launch::async, [this] { return m_Client.Error<CCheckServerDataInfo>(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    EXPECT_EQ(error.get(), Errors::kSessionExpired);
}

TEST_F(ExchangeTest, ABadValueInAnyFieldChangesNothing) {
    ExpectBadValuesRefused<CGameStartInfo>(Start());
    ExpectBadValuesRefused<CRespinInfo>({{"m_strMode", "CASH"}});
    ExpectBadValuesRefused<CGameResultInfo>({{"m_nTargetID", 1},
                                             {"m_nTargetPlace", 0},
                                             {"m_nTargetValue", 1},
                                             {"m_nResult", 3},
                                             {"m_nBonusRate", 0},
                                             {"m_nToken", 1}});
    ExpectBadValuesRefused<CHeroDeckInfo>({{"m_nDeckType", 2}, {"m_nCP", 5}});
    ExpectBadValuesRefused<CDeckLeaderInfo>({{"m_nGameType", 1}, {"m_nHeroSID", HeroList(1)}});

    const auto member =
        m_Client
            .Ok<CLoginInfo>(
                {{"m_nLoginType", 4}, {"m_strMemberID", m_Account.m_strId}, {"m_strPassword", m_Account.m_strPassword}})
            .MEMBER_DATA;
    m_Client.Adopt(*member);
    ExpectBadValuesRefused<CCheckServerDataInfo>(
        {{"m_nMemberSID", member->mb_sid}, {"m_nPlayerSID", member->mb_sid}, {"m_strAuth_key", member->auth_key}});
}

TEST_F(ExchangeTest, TheTutorialsMarkIsKeptEvenOnARefusedRequestAndNeverGoesBack) {
    Edit([](Player& player) { player.Info().pl_story = "1"; });
    const std::string tooEarly = m_Client.Encode<CReceiveStageBonusInfo>({{"m_nDungeonArea", 1}, {"m_nSlot", 1}});
    EXPECT_EQ(ErrorOf("receivestagebonus", tooEarly + "&pl_story=5"), Errors::kNotEarned);
    m_Client.Post("checkserverdata", m_Client.Encode<CCheckServerDataInfo>() + "&pl_story=3");
    EXPECT_EQ(State().PLAYER_INFO->pl_story, "5");
}

TEST_F(ExchangeTest, TheDayChangesOnceAtMidnight) {
    const auto daysSeen = [this] {
        m_Client.Ok<CCheckServerDataInfo>();
        int count = 0;
        Edit([&](Player& player) { count = player.State<DaysSeen>().count; });
        return count;
    };
    EXPECT_EQ(daysSeen(), 1);
    m_Server.Advance(12 * GameDay::kSecondsPerHour - 1);
    EXPECT_EQ(daysSeen(), 1);
    m_Server.Advance(1);
    EXPECT_EQ(daysSeen(), 2);
    EXPECT_EQ(daysSeen(), 2);
}

}  // namespace
