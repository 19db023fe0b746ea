#pragma once
#include <cstdint>

namespace tf {

// Game time kept as whole microseconds so that long runs do not drift and six
// frames of 1/60 s add up to exactly 0.1 s. Read once per frame by the world.
class GameTime {
public:
    static constexpr int64_t kMicros = 1'000'000;

    static int64_t ToMicros(double seconds);

    // Advances one frame of `deltaSeconds` real time; the game clock moves by
    // delta × timeScale. The sub-microsecond remainder is carried to the next frame.
    void Step(double deltaSeconds);

    int64_t NowMicros() const { return gameMicros; }
    int64_t RealNowMicros() const { return realMicros; }
    double time() const { return static_cast<double>(gameMicros) / kMicros; }
    double realtimeSinceStartup() const { return static_cast<double>(realMicros) / kMicros; }
    float deltaTime() const { return lastDelta; }
    float unscaledDeltaTime() const { return lastUnscaledDelta; }
    int64_t frameCount() const { return frames; }

    float timeScale() const { return scale; }
    void SetTimeScale(float s) { scale = s < 0.f ? 0.f : s; }

private:
    int64_t gameMicros = 0;
    int64_t realMicros = 0;
    double gameCarry = 0.0;
    double realCarry = 0.0;
    float scale = 1.f;
    float lastDelta = 0.f;
    float lastUnscaledDelta = 0.f;
    int64_t frames = 0;
};

}  // namespace tf
