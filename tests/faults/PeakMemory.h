#pragma once
#include <sys/resource.h>

namespace tf::faults {

// The most resident memory one fuzz target's process may reach: the test program with the
// shipped content loaded, plus what the worst input makes the readers and the battle
// hold. The sanitizer build keeps shadow memory and freed blocks in quarantine, so its
// bound is larger. tests/faults/fuzz runs every target in a process of its own, as ctest
// does, so the peak is that target's.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kFuzzPeakBoundMb = 1536;
#else
inline constexpr double kFuzzPeakBoundMb = 160;
#endif

// The process's peak resident memory so far, in megabytes.
inline double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace tf::faults
