/*
 * An endless coroutine measures the frame rate and keeps it in fps, which Update copies to the
 * label, so the label shows 0 until the first sample ends.
 */
#include "battle/effects/FPSDisplay3D.h"

#include <string>

#include "units/effects/RemapComponent.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "units/UnitMath.h"

namespace tf {

void FPSDisplay3D::Start() { StartRoutine(FPS()); }

void FPSDisplay3D::Update() {
    if (fpsString) fpsString->text = std::to_string(fps);
}

void FPSDisplay3D::RemapReferences(const CloneMap& map) { fpsString = RemapComponent(fpsString, map); }

Routine FPSDisplay3D::FPS() {
    while (true) {
        const int64_t lastFrameCount = world().time.frameCount();
        const double lastTime = world().time.realtimeSinceStartup();
        co_await Wait(frequency);
        const double timeSpan = world().time.realtimeSinceStartup() - lastTime;
        const int64_t frameCount = world().time.frameCount() - lastFrameCount;
        // Divides by the real time passed, not by `frequency`: 61 frames in 1.02 seconds give
        // 59.8, shown as 60. A zero span keeps the last value.
        if (timeSpan > 0) fps = RoundHalfEven(static_cast<float>(static_cast<double>(frameCount) / timeSpan));
    }
}

}  // namespace tf
