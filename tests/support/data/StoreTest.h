#pragma once

#include <string_view>

#include "data/SessionData.h"
#include "engine/json/Json.h"
#include "tests/support/engine/SceneTest.h"

/// A fresh scene and session store, in English, with the real tables and settings and a data folder of its own.
class StoreTest : public SceneTest {
protected:
    static constexpr int64_t kNow = static_cast<int64_t>(kStartTime);

    StoreTest();

    static SessionData& Session() { return SessionData::Instance(); }

    /// Signs in a player of level 10 with full stamina and nothing else, but for what `stateJson` (the payload of a
    /// player-info reply) says.
    static void SignIn(std::string_view stateJson = "{}");

    template <class Record>
    static Shared<Record> Read(std::string_view json) {
        return Json::Read<Record>(json);
    }

    template <class Record>
    static OptionalList<Shared<Record>> ReadList(std::string_view json) {
        OptionalList<Shared<Record>> records;
        Json::ReadInto(json, records);
        return records;
    }
};
