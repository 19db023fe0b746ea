#include "app/web/WebClock.h"

#include <cmath>

extern "C" {
double tf_clock_wall_ms();
double tf_clock_monotonic_ms();
int tf_clock_utc_offset(double unixMs);
}

namespace tf {
namespace {

DateTime UniversalFromUnixMs(double ms) {
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + static_cast<int64_t>(std::floor(ms * 10'000.0)));
}

}  // namespace

WebClock::WebClock() : anchorWallMs(tf_clock_wall_ms()), anchorMonotonicMs(tf_clock_monotonic_ms()) {}

DateTime WebClock::UniversalNow() const {
    return UniversalFromUnixMs(anchorWallMs + (tf_clock_monotonic_ms() - anchorMonotonicMs));
}

DateTime WebClock::DeviceNow() const { return ToLocal(UniversalFromUnixMs(tf_clock_wall_ms())); }

int64_t WebClock::UtcOffsetSeconds(DateTime universal) const {
    return tf_clock_utc_offset(static_cast<double>(universal.Ticks() - DateTime::kUnixEpochTicks) / 10'000.0);
}

}  // namespace tf
