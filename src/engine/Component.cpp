#include "engine/Component.h"

#include "engine/SceneObject.h"
#include "engine/SlabPool.h"
#include "engine/World.h"

namespace tf {

namespace {
SlabPool& Components() {
    thread_local SlabPool components;
    return components;
}
}  // namespace

void* Component::operator new(std::size_t size) { return Components().Allocate(size); }
void Component::operator delete(void* block, std::size_t size) noexcept { Components().Release(block, size); }

Component::~Component() { StopAllRoutines(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner) return {};
    // Forget routines that have ended so the list stays as long as what runs.
    if (routines.size() >= 16 && routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const RoutineHandle& h) { return !h.IsRunning(); });
    }
    RoutineHandle h = owner->world().scheduler.Start(std::move(routine), this);
    if (h.IsRunning()) routines.push_back(h);
    return h;
}

void Component::StopRunning() {
    // Stopping may end routines that start others; take the list first.
    std::vector<RoutineHandle> running;
    running.swap(routines);
    for (RoutineHandle& h : running) h.Stop();
}

}  // namespace tf
