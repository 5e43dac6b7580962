#pragma once

#include <cstdint>

namespace server {

/// One fortnight of the calendar, in which events and notices come round again.
class Calendar {
public:
    static constexpr int kDays = 14;

    explicit Calendar(int64_t time);

    /// When a day of this round begins, counting from 0; `kDays` gives its end.
    int64_t StartOf(int day) const;
    /// A serial for this round alone, so that read marks and purchase limits start afresh in the next.
    int64_t SerialOf(int entry) const;

private:
    int64_t m_nRound;
};

}  // namespace server
