#pragma once
#include "engine/Component.h"
#include "engine/RoutineHandle.h"

namespace tf {

class SceneObject;

// Returns its object to the pool after a delay (effects, sound players).
class DestroyAfterTime : public ComponentOf<DestroyAfterTime> {
public:
    Routine ReturnAfter(float time);

    // Gives `object` a return after `time` seconds, adding the component if the object
    // has none. Another return started on the same object replaces the pending one.
    static RoutineHandle Start(SceneObject& object, float time);

private:
    RoutineHandle pending;
};

}  // namespace tf
