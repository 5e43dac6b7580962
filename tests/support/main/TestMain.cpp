/*
 * Runs all tests with a temporary data folder and turns each unexpected error in the log into a
 * test failure.
 */
#include <gtest/gtest.h>

#include "tests/support/engine/ExpectedErrors.h"
#include "tests/support/engine/TempFolder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::SetPrintedLevel(Log::Level::Warning);

    // No test may touch the player's own saves.
    const TempFolder dataFolder;
    Files::UseDataFolder(dataFolder.Path());

    // Lives until the tests are done. ADD_FAILURE marks the running test as failed but lets it go
    // on.
    const Log::Listener failOnErrors(
        [](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error && !ExpectedErrors::AreExpected()) ADD_FAILURE() << "Logged: " << line;
        },
        Log::Listener::Threads::All);
    return RUN_ALL_TESTS();
}
