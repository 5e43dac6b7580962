/*
 * Gathers error lines from all threads through a log listener, and counts the living objects so
 * that others can ask whether errors are expected.
 */
#include "tests/support/engine/ExpectedErrors.h"

#include <algorithm>
#include <atomic>

namespace {

// A count and not a flag: when two objects overlap, the end of one leaves errors expected. It is
// atomic because log lines may come from other threads.
std::atomic<int> living = 0;

}  // namespace

ExpectedErrors::ExpectedErrors()
    : m_hListener(
          [this](Log::Level level, const std::string& line) {
              if (level == Log::Level::Error) m_hLines.push_back(line);
          },
          Log::Listener::Threads::All) {
    ++living;
}

ExpectedErrors::~ExpectedErrors() {
    --living;
}

bool ExpectedErrors::AreExpected() {
    return living > 0;
}

bool ExpectedErrors::Contain(std::string_view text) const {
    return std::ranges::any_of(m_hLines, [text](const std::string& line) { return line.find(text) != line.npos; });
}
