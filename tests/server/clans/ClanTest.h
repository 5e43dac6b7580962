/*
 * Gives clan tests a signed-in master, the serial of the master's clan and helpers that build
 * requests around it, so that a test names just the mode, the act and the other person.
 */
#pragma once

#include "data/GameDay.h"
#include "protocol/requests/ClanRequests.h"
#include "tests/support/server/ServerTest.h"

/// `m_Client` is the master and only member of a clan, at noon of a day of signing up.
class ClanTest : public ServerTest {
protected:
    static constexpr int kHour = GameDay::kSecondsPerHour;
    static constexpr int kDay = GameDay::kSecondsPerDay;

    ClanTest() : ServerTest("chieftain") {}

    TestClient::Fields About(const char* mode, const char* act = "") const {
        return {{"m_strMode", mode}, {"m_strAct", act}, {"m_nClanSID", m_strClan}, {"m_nTargetSID", 0}};
    }

    TestClient Recruit() {
        TestClient recruit = SignIn("veteran");
        recruit.Ok<CClanInfoInfo>(About("JOIN"));
        return recruit;
    }

    /// The error id.
    std::string Govern(TestClient& actor, const char* mode, const TestClient& target, const char* act = "") {
        TestClient::Fields fields = About(mode, act);
        // About has already put in a target of 0, so this later field of the same name has to win.
        fields.emplace_back("m_nTargetSID", target.Serial());
        return actor.Error<CClanMemberInfo>(fields);
    }

    int CountMail(int64_t member, const char* type) {
        const auto mails = m_Server.StateOf(member).MAIL_INFO->MAIL_LIST;
        return static_cast<int>(std::ranges::count_if(mails, [&](const auto& mail) { return mail->mi_type == type; }));
    }

    // Read once at construction, when the base class has m_Client ready; it does not follow later
    // changes of clan.
    Text m_strClan = m_Client.PlayerInfo().PLAYER_INFO->pl_clan;
};
