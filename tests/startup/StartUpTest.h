/*
 * Gives the start-up tests both ends of what the game says to the outside. Requests to the host
 * pile up as JSON until Take reads them, and the host's answers go in through the bridge, also as
 * JSON. Server replies are signed and set in advance, so a test chooses the answer before it
 * finishes the request. Log lines are gathered throughout, which lets a test prove that a secret
 * was not written.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Settings.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/widgets/Label.h"
#include "protocol/wire/ReplyDigest.h"
#include "shell/message/MessageBox.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/bridge/NativeHost.h"
#include "tests/support/engine/StubHttpServer.h"
#include "tests/support/game/GameTest.h"

/// A host that answers nothing, and keeps what it was asked.
class SilentHost : public NativeHost {
public:
    void OnExternalInterface(const std::string& json) override { m_hRequests.push_back(json); }
    std::shared_ptr<OneStoreAdapter> CreateOneStoreAdapter(bool) override { return nullptr; }

    /// The requests of one kind since the last call.
    template <class Request>
    std::vector<Request> Take() {
        std::vector<Request> found;
        // The whole list is emptied, so requests of other kinds are dropped too and a later Take
        // will not find them.
        for (const std::string& json : std::exchange(m_hRequests, {})) {
            const Request request = *Json::Read<Request>(json);
            if (request.m_strFunction == Request::kFunction) found.push_back(request);
        }
        return found;
    }

private:
    std::vector<std::string> m_hRequests;
};

/// The game's scene root between a silent host and a server whose answers the test dictates.
class StartUpTest : public GameTest {
protected:
    StartUpTest() {
        Settings::Instance().m_strServerPath = m_Server.Url();
        Bridge().m_CurrentActivity = m_Host;
        AnswerSuccess("{}");
        RunFrames(1);
    }
    ~StartUpTest() override { Settings::Instance() = m_OwnSettings; }

    static ExternalInterface& Bridge() { return ExternalInterface::Instance(); }

    template <class Result>
    static void AnswerFromHost(const Result& answer) {
        Bridge().OnExternalInterface(Json::Write(answer));
    }

    void AnswerSuccess(const std::string& payload) { Answer("SUCCESS", R"("RESULT_DATA":)" + payload); }
    void AnswerFailure(const std::string& code) { Answer("FAIL", R"("ERROR_DESC":"No.","ERROR_CODE":")" + code + '"'); }

    /// Whether the message box is up and shows this text somewhere.
    static bool BoxShows(std::string_view text) {
        const auto labels = Root().m_MessageBox.Root().GetComponentsInChildren<Label>();
        return std::ranges::any_of(labels, [&](const Ref<Label>& label) {
            // A label that is hidden in the scene does not count, even if it still holds the text.
            return label->IsActiveInScene() && label->GetText().find(text) != std::string::npos;
        });
    }

    std::string LastForm() const { return m_Server.Requests().empty() ? "" : m_Server.Requests().back().m_strBody; }
    bool WasLogged(std::string_view text) const { return m_strLog.find(text) != std::string::npos; }

    // Copied before the constructor's body changes the settings, and put back by the destructor,
    // so that the server path does not leak into the next test.
    const Settings m_OwnSettings = Settings::Instance();
    StubHttpServer m_Server;
    SilentHost& m_Host = Add<SilentHost>();

private:
    void Answer(const std::string& result, const std::string& data) {
        const std::string json = R"({"RESULT":")" + result + R"(","DATA":{)" + data + "}}";
        // Signed with the salt in force at this call, so a test that changes the salt must do so
        // first.
        m_Server.Answer(ReplyDigest::Sign(json, Settings::Instance().m_strReplySalt));
    }

    // Declared before the listener that writes to it, so it is built earlier and outlives it.
    std::string m_strLog;
    Log::Listener m_Listener{[this](Log::Level, const std::string& line) { m_strLog += line + '\n'; }};
};
