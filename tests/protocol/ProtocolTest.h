/*
 * Points the client at a local stub server for the life of a test, signs the answers as the client
 * expects them, and decodes the form that was sent last. Fixtures built on it find the session
 * signed in and a successful empty answer ready before their own constructors run.
 */
#pragma once

#include <sstream>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/net/Url.h"
#include "protocol/wire/PostData.h"
#include "protocol/wire/ReplyDigest.h"
#include "tests/support/engine/SceneTest.h"
#include "tests/support/engine/StubHttpServer.h"

/// A signed-in session that talks over real HTTP to a server whose answers the test dictates.
template <class Fixture>
class StubbedSession : public Fixture {
protected:
    StubbedSession() {
        Settings::Instance().m_strServerPath = m_Server.Url();
        // The same salt as in Signed; with another one the client would refuse the replies.
        Settings::Instance().m_strReplySalt = "pepper";

        SessionData& session = SessionData::Instance();
        session.STORE_INFO = "GOOGLE";
        session.PLAYER_INFO->mb_sid = "11";
        session.PLAYER_INFO->pl_sid = "22";
        session.MEMBER_DATA->auth_key = "secret-key";
        session.MEMBER_DATA->server_time = "1700";
        session.MEMBER_DATA->mb_lastserver = "1";
        AnswerSuccess("{}");
    }
    ~StubbedSession() override { Settings::Instance() = m_OwnSettings; }

    static std::string Signed(const std::string& json) { return ReplyDigest::Sign(json, "pepper"); }

    void AnswerSuccess(const std::string& payload) {
        // The payload is pasted in as it stands, so it must be a complete JSON value.
        m_Server.Answer(Signed(R"({"RESULT":"SUCCESS","DATA":{"RESULT_DATA":)" + payload + "}}"));
    }

    void AnswerFailure(const std::string& code) {
        m_Server.Answer(Signed(R"({"RESULT":"FAIL","DATA":{"ERROR_CODE":")" + code + R"(","ERROR_DESC":"No."}})"));
    }

    /// The form that the server received last.
    PostData LastForm() const {
        const std::vector<StubHttpServer::Received> requests = m_Server.Requests();
        std::istringstream body(requests.empty() ? "" : requests.back().m_strBody);
        PostData form;
        // A last name without "=" ends the stream, and reading its value then leaves the string
        // untouched; clearing it keeps the previous field's value out.
        for (std::string name, value; std::getline(body, name, '='); value.clear()) {
            std::getline(body, value, '&');
            // Unescaped only after the split, so that an escaped "&" or "=" stays inside its
            // value.
            form[Url::Unescape(name)] = Url::Unescape(value);
        }
        return form;
    }

    // Copied before the constructor's body changes the settings, for the destructor to put back.
    const Settings m_OwnSettings = Settings::Instance();
    StubHttpServer m_Server;
};

class ProtocolTest : public StubbedSession<SceneTest> {};
