#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Delayed calls by name and timed routines, owned per component. Both run only
// between frames and never for an object that is destroyed or being destroyed.
class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void invoke(Component* owner, std::string name, float seconds, std::function<void()> fn, bool realtime = false);
    void cancelInvoke(Component* owner, const std::string& name); // empty name: all of them
    bool isInvoking(Component* owner, const std::string& name) const;

    RoutineHandle startRoutine(Component* owner, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines(Component* owner);
    bool isRunning(RoutineHandle handle) const;

    // Drops everything an owner scheduled (its object is gone).
    void forget(Component* owner);

    void runInvokes();
    void runRoutines();

    size_t pendingInvokes() const { return invokes_.size(); }
    size_t runningRoutines() const { return routines_.size(); }
    Clock& clock() const { return clock_; }

private:
    struct Pending {
        Component* owner;
        std::string name;
        double due;
        bool realtime;
        std::function<void()> fn;
        uint64_t seq;
    };
    struct Running {
        uint64_t id;
        Component* owner;
        Routine::Handle h;
        uint64_t seq; // when it last suspended
        bool stopped = false;
    };
    bool ownerAlive(Component* owner) const;
    bool ready(const Running& r) const;
    void resume(size_t index);
    void sweep();

    Clock& clock_;
    std::vector<Pending> invokes_;
    std::vector<Running> routines_;
    uint64_t seq_ = 1;
    uint64_t nextRoutineId_ = 1;
    int depth_ = 0;
};

} // namespace engine
