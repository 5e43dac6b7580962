#include "server/storage/Database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/storage/Secrets.h"
#include "tests/support/engine/TempFolder.h"

using namespace server;

namespace {

class DatabaseTest : public testing::Test {
protected:
    void ExpectRefusedAndUntouched(const char* complaint) {
        const std::string before = *Files::Read(m_strPath);
        EXPECT_THAT([this] { Database{m_strPath}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
        EXPECT_TRUE(Files::Read(m_strPath) == before);
    }

    TempFolder m_Folder;
    const std::string m_strPath = m_Folder.Path() + "/server.db";
};

TEST_F(DatabaseTest, RefusesANewerSchemaAndAnotherProgramsFile) {
    Database(m_strPath).Execute("PRAGMA user_version = 99");
    ExpectRefusedAndUntouched("newer");
    SQLite::Database(m_strPath, SQLite::OPEN_READWRITE).exec("PRAGMA application_id = 0");
    ExpectRefusedAndUntouched("not a Rollcall database");
}

TEST_F(DatabaseTest, RefusesADamagedFile) {
    {
        // Makes a whole file, and closes it.
        const Database made{m_strPath};
    }
    const std::string whole = *Files::Read(m_strPath);
    const size_t half = whole.size() / 2;
    for (const std::string& damaged :
         {whole.substr(0, half), whole.substr(0, half) + std::string(half, 'x'), std::string(5000, 'x')}) {
        Files::Write(m_strPath, damaged);
        ExpectRefusedAndUntouched("damaged");
    }
}

TEST(SecretsTest, APasswordIsSaltedAndMatchesOnlyItself) {
    const std::string stored = HashPassword("swordfish", 3);
    EXPECT_NE(HashPassword("swordfish", 3), stored);
    EXPECT_TRUE(MatchesPassword("swordfish", stored));
    EXPECT_FALSE(MatchesPassword("swordfisH", stored));
    EXPECT_FALSE(MatchesPassword("", ""));
}

}  // namespace
