#include "app/desktop/ProcessClock.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace tf {

double SecondsSinceProcessStart() {
#if defined(__linux__)
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the name in
    // field 2 may hold spaces, so the fields are counted from its closing parenthesis.
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    char buffer[1024] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = 0;
    const char* p = std::strrchr(buffer, ')');
    if (!p) return -1;
    int field = 2;
    unsigned long long start = 0;
    for (const char* c = p + 1; *c; ++c)
        if (*c == ' ' && ++field == 22) {
            start = std::strtoull(c + 1, nullptr, 10);
            break;
        }
    const long ticks = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (field != 22 || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return now.tv_sec + now.tv_nsec / 1e9 - static_cast<double>(start) / ticks;
#else
    return -1;
#endif
}

}  // namespace tf
