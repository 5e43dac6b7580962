#pragma once

#include <gmock/gmock.h>

#include "data/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/system/Device.h"
#include "protocol/requests/Requests.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/data/RecordingServices.h"

/// The session store in front of a stub server, with the layers above it recorded.
class SessionFlowTest : public ProtocolTest {
protected:
    SessionFlowTest() {
        Device::OverrideLanguage("en_US");
        TimeManager::SetCurrentTimestamp(WallClock::NowSeconds());
        Session().m_bIsLogin = true;
        Session().PLAYER_INFO->pl_strength = "20";
        Session().PLAYER_INFO->pl_update_token = "token";
    }

    static SessionData& Session() { return SessionData::Instance(); }

    /// The values of these fields in the last form, joined with "|".
    std::string Sent(std::initializer_list<const char*> fields) const {
        PostData form = LastForm();
        std::string values;
        for (const char* field : fields) values += form[field] + "|";
        values.pop_back();
        return values;
    }

    int RequestCount() const { return Count(m_Server.Requests()); }

    /// A callback that notes the outcome among the calls to the upper layers.
    auto NoteReply() {
        return [this](const auto& reply) { m_Services.Note("reply", reply->RESULT); };
    }

    testing::AssertionResult Finish(const RecordingServices::Calls& expected) {
        FinishHttpRequests();
        const RecordingServices::Calls calls = m_Services.Take();
        if (calls == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the calls were " << testing::PrintToString(calls);
    }

    RecordingServices m_Services;
};
