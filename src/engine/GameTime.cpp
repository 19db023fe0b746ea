/*
 * Advances the real and game clocks by one frame in whole microseconds.
 */
#include "engine/GameTime.h"

namespace tf {

void GameTime::Step(double deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    const double real = deltaSeconds * kMicros + realCarry;
    const int64_t realStep = RoundHalfAway(real);
    // Frames of 1/60 s step 16667, 16666, 16667: the carry makes them total 50000.
    realCarry = real - static_cast<double>(realStep);
    realMicros += realStep;

    const int64_t before = gameMicros;
    // While paused, gameCarry is kept, so no fraction is lost.
    if (scale > 0.f) {
        const double game = deltaSeconds * static_cast<double>(scale) * kMicros + gameCarry;
        const int64_t gameStep = RoundHalfAway(game);
        gameCarry = game - static_cast<double>(gameStep);
        gameMicros += gameStep;
    }
    lastDeltaMicros = gameMicros - before;
    lastRealDeltaMicros = realStep;
    lastDelta = static_cast<float>(lastDeltaMicros) / kMicros;
    lastUnscaledDelta = static_cast<float>(deltaSeconds);
    ++frames;
}

}  // namespace tf
