#pragma once

#include <array>
#include <coroutine>
#include <cstring>
#include <exception>
#include <utility>

struct RoutineRun;

/// What a routine waits for; made by `Seconds`, `RealSeconds`, `NextFrame`, `EndOfFrame` and `FixedStep`.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, FixedStep };

    Kind kind = Kind::RealTime;
    float seconds = 0;
};

/// Game time, which follows the time scale. Always waits at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

/// A coroutine method of a component: started with `StartRoutine`, or awaited as part of another routine.
/// Its parameters are taken by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_hHandle(handle) {}
    Routine(Routine&& other) noexcept : m_hHandle(std::exchange(other.m_hHandle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const;

private:
    friend struct RoutineRun;

    Handle m_hHandle;
};

struct Routine::promise_type {
    struct Waiting {
        Wait wait;
        bool await_ready() const { return false; }
        void await_suspend(Handle routine) const;
        void await_resume() const {}
    };

    struct ReturnToParent {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle routine) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Waiting await_transform(Wait wait) const { return {wait}; }
    Routine await_transform(Routine child) const { return child; }

    RoutineRun* run = nullptr;
    Handle parent;
    std::exception_ptr error;
};

/// Which method a routine was started from, so that it can be stopped by naming the method.
class RoutineName {
public:
    template <typename Method>
    explicit RoutineName(Method method) {
        static_assert(sizeof method == sizeof m_hBytes);
        std::memcpy(m_hBytes.data(), &method, sizeof method);
    }

    bool operator==(const RoutineName& other) const = default;

private:
    std::array<char, 2 * sizeof(void*)> m_hBytes{};
};
