#pragma once
#include <cmath>
#include <cstdint>

namespace tf {

// The integer nearest x, halves away from zero: what std::llround gives, without the library
// call (the clock rounds twice a frame). Exact: for |x| < 2^53 the cut-off fraction x - t is
// computed without rounding, and beyond that x is already whole. Outside the range of int64_t
// (or not a number) it asks llround, as before.
inline int64_t RoundHalfAway(double x) {
    if (!(x > -9.2e18 && x < 9.2e18)) return static_cast<int64_t>(std::llround(x));
    const int64_t t = static_cast<int64_t>(x);  // toward zero
    const double fraction = x - static_cast<double>(t);
    return fraction >= 0.5 ? t + 1 : fraction <= -0.5 ? t - 1 : t;
}

// Game time kept as whole microseconds so that long runs do not drift and six
// frames of 1/60 s add up to exactly 0.1 s. Read once per frame by the world.
class GameTime {
public:
    static constexpr int64_t kMicros = 1'000'000;

    // Longer than any run: a wait this long (or longer) never ends.
    static constexpr int64_t kNever = INT64_MAX / 4;
    static constexpr double kNeverAsDouble = static_cast<double>(kNever);

    // Rounds to the nearest microsecond, halves away from zero; not a number is 0, and what is
    // beyond kNever either way is kNever. Inline: every wait calls it.
    static int64_t ToMicros(double seconds) {
        const double m = seconds * kMicros;
        // One test for the usual case (false for not a number). Adding copysign(0.5, m) is
        // m - 0.5 below zero and m + 0.5 from it on (-0 gives -0.5, which truncates to 0 too).
        if (m > -kNeverAsDouble && m < kNeverAsDouble) return static_cast<int64_t>(m + std::copysign(0.5, m));
        if (m != m) return 0;  // not a number: as a zero wait
        return m > 0 ? kNever : -kNever;
    }

    // Advances one frame of `deltaSeconds` real time; the game clock moves by
    // delta × timeScale. The sub-microsecond remainder is carried to the next frame.
    void Step(double deltaSeconds);

    int64_t NowMicros() const { return gameMicros; }
    int64_t RealNowMicros() const { return realMicros; }
    // What the last frame added to the game and the real clock.
    int64_t DeltaMicros() const { return lastDeltaMicros; }
    int64_t RealDeltaMicros() const { return lastRealDeltaMicros; }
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
    int64_t lastDeltaMicros = 0;
    int64_t lastRealDeltaMicros = 0;
};

}  // namespace tf
