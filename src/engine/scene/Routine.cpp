/*
 * Runs nested coroutines as one routine. Awaiting a child records its parent and run in the
 * child's promise and jumps into it; a child that ends jumps back. A wait notes the innermost
 * coroutine in the run, so the next `Resume` enters there directly, not through the root.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Action.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Time.h"

Routine::~Routine() {
    if (m_hHandle) m_hHandle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    m_hHandle.promise().parent = parent;
    m_hHandle.promise().run = parent.promise().run;
    return m_hHandle;
}

void Routine::await_resume() const {
    if (m_hHandle.promise().error) std::rethrow_exception(m_hHandle.promise().error);
}

void Routine::promise_type::Waiting::await_suspend(Handle routine) const {
    RoutineRun& run = *routine.promise().run;
    run.innermost = routine;
    run.waitKind = wait.kind;
    run.waitFrame = Time::Frame();
    run.wakeTime = (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + wait.seconds;
}

std::coroutine_handle<> Routine::promise_type::ReturnToParent::await_suspend(Handle routine) const noexcept {
    if (const Handle parent = routine.promise().parent) return parent;
    // The root has no parent, so control goes back to the caller of `Resume`.
    return std::noop_coroutine();
}

RoutineRun::RoutineRun(RoutineName name, Routine routine) : name(name), root(std::move(routine)) {
    innermost = root->m_hHandle;
    innermost.promise().run = this;
}

void RoutineRun::Resume() {
    running = true;
    innermost.resume();
    running = false;

    // A run is resumed only while it has its routine; a stop from inside it waits until here.
    const bool done = root->m_hHandle.done();  // NOLINT(bugprone-unchecked-optional-access)
    // A child's error is rethrown in its parent; the root has none, so its error comes out here.
    if (done) Shielded([this] { root->await_resume(); });
    if (done || stopped) root.reset();
}

void RoutineRun::Stop() {
    stopped = true;
    if (!running) root.reset();
}
