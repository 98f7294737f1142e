/*
 * Holds delayed calls and coroutine routines in two vectors and runs the due ones from runInvokes
 * and runRoutines. Both passes note the shared counter seq_ at their start and skip entries
 * numbered at or above it, so what is added or resumed during a pass waits for the next. Stopping
 * a routine only flags it; sweep destroys the frame later, and depth_ holds that off while a
 * coroutine executes. Owners are raw pointers that get dereferenced, so forget must run before a
 * component is freed.
 */
#include "engine/Scheduler.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include <algorithm>

namespace engine {

// Turns the delay into an absolute time on the chosen clock, which ready compares later. The
// scheduler comes from the promise, so startRoutine has to set it before the first resume.
void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    const Clock& c = p.scheduler->clock();
    p.wait = realtime ? Routine::promise_type::Wait::Realtime : Routine::promise_type::Wait::Seconds;
    p.wakeAt = (realtime ? c.unscaledTime() : c.time()) + seconds;
}

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
}

bool Scheduler::ownerAlive(Component* owner) const { return owner && !owner->gameObject().destroyed(); }

void Scheduler::invoke(Component* owner, std::string name, float seconds, std::function<void()> fn, bool realtime) {
    double now = realtime ? clock_.unscaledTime() : clock_.time();
    // A negative delay counts as zero: at time 10, a delay of -2 is due at 10 and one of 1.5 at
    // 11.5.
    invokes_.push_back({owner, std::move(name), now + std::max(0.0f, seconds), realtime, std::move(fn), seq_++});
}

void Scheduler::cancelInvoke(Component* owner, const std::string& name) {
    std::erase_if(invokes_, [&](const Pending& p) { return p.owner == owner && (name.empty() || p.name == name); });
}

bool Scheduler::isInvoking(Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Pending& p) { return p.owner == owner && (name.empty() || p.name == name); });
}

void Scheduler::runInvokes() {
    // Calls scheduled while this pass runs wait for the next frame, so a call that
    // reschedules itself with no delay cannot spin.
    const uint64_t limit = seq_;
    for (;;) {
        // The list is searched afresh after each call, because the call may add or cancel entries.
        // best equal to the size means nothing is due.
        size_t best = invokes_.size();
        for (size_t i = 0; i < invokes_.size(); ++i) {
            const Pending& p = invokes_[i];
            if (p.seq >= limit) continue;
            double now = p.realtime ? clock_.unscaledTime() : clock_.time();
            if (p.due > now) continue;
            if (best == invokes_.size() || p.due < invokes_[best].due ||
                (p.due == invokes_[best].due && p.seq < invokes_[best].seq))
                best = i;
        }
        if (best == invokes_.size()) return;
        // Taken out before it is called, since the call may grow or erase invokes_. A call whose
        // owner is dead is dropped here, not kept.
        Pending p = std::move(invokes_[best]);
        invokes_.erase(invokes_.begin() + static_cast<std::ptrdiff_t>(best));
        if (ownerAlive(p.owner)) p.fn();
    }
}

RoutineHandle Scheduler::startRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    h.promise().scheduler = this;
    uint64_t id = nextRoutineId_++;
    routines_.push_back({id, owner, h, seq_++});
    // Runs at once up to its first wait, as the caller expects.
    resume(routines_.size() - 1);
    if (depth_ == 0) sweep();
    return {id};
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Running& r) { return r.id == handle.id && !r.stopped; });
}

void Scheduler::stopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r.id == handle.id) r.stopped = true;
}

void Scheduler::stopAllRoutines(Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) r.stopped = true;
}

void Scheduler::forget(Component* owner) {
    cancelInvoke(owner, "");
    stopAllRoutines(owner);
    if (depth_ == 0) sweep();
}

bool Scheduler::ready(const Running& r) const {
    using W = Routine::promise_type::Wait;
    const auto& p = r.h.promise();
    switch (p.wait) {
    case W::Seconds: return clock_.time() >= p.wakeAt;
    case W::Realtime: return clock_.unscaledTime() >= p.wakeAt;
    case W::Until: return p.until && p.until();
    case W::Frame:
    case W::None: return true;
    }
    return true;
}

void Scheduler::resume(size_t index) {
    // Copied out, since a routine started inside resume can reallocate routines_ and leave a
    // reference dangling.
    Routine::Handle h = routines_[index].h;
    h.promise().wait = Routine::promise_type::Wait::None;
    // A routine may stop itself or start others while it runs; frames are only
    // destroyed once nothing is executing.
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown inside resume; find the entry again by index.
    routines_[index].seq = seq_++;
    if (h.done()) {
        routines_[index].stopped = true;
        if (auto err = h.promise().error) {
            h.promise().error = nullptr;
            std::rethrow_exception(err);
        }
    }
}

void Scheduler::runRoutines() {
    const uint64_t limit = seq_;
    // Raised for the whole pass, not just inside resume: a condition checked by ready could
    // otherwise call forget and sweep entries out from under r and i.
    ++depth_;
    try {
        for (size_t i = 0; i < routines_.size(); ++i) {
            Running& r = routines_[i];
            // With limit 10, a routine numbered 7 runs and is renumbered 10 or higher; one started
            // meanwhile joins at the end and is skipped.
            if (r.stopped || r.seq >= limit) continue;
            if (!ownerAlive(r.owner)) continue;
            if (!ready(r)) continue;
            resume(i);
        }
    } catch (...) {
        --depth_;
        sweep();
        throw;
    }
    --depth_;
    sweep();
}

void Scheduler::sweep() {
    for (auto& r : routines_)
        if (r.stopped && r.h) {
            r.h.destroy();
            r.h = {};
        }
    std::erase_if(routines_, [](const Running& r) { return !r.h; });
}

} // namespace engine
