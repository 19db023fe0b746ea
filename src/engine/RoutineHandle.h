#pragma once
#include <cstdint>

#include "engine/Routine.h"

namespace tf {

// Refers to a started routine; reads as not running once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* s, uint32_t slot, uint32_t gen) : scheduler(s), slot(slot), gen(gen) {}

    bool IsRunning() const { return scheduler && scheduler->IsRunning(slot, gen); }
    // Stops the routine; stopping the one that is running right now takes effect at its next wait.
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const { return scheduler == o.scheduler && slot == o.slot && gen == o.gen; }

private:
    Scheduler* scheduler = nullptr;
    uint32_t slot = kNoTask;
    uint32_t gen = 0;
};

}  // namespace tf
