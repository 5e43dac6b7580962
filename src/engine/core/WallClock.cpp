/*
 * Serves the time from the system clock or from a number held in memory, with one flag that
 * chooses between them for the readers.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace WallClock {
namespace {

std::atomic<bool> isVirtual = false;
std::atomic<double> virtualNow = 0;

}  // namespace

double Now() {
    if (isVirtual) return virtualNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t NowSeconds() {
    return static_cast<int64_t>(Now());
}

int UtcOffset(int64_t time) {
    if (isVirtual) return 0;
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void SetVirtual(double now) {
    // The time is set before the flag, so that a thread that sees the virtual clock switched on
    // also finds its new time.
    virtualNow = now;
    isVirtual = true;
}

void Advance(double seconds) {
    virtualNow += seconds;
}

void UseSystem() {
    isVirtual = false;
}

}  // namespace WallClock
