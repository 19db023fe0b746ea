/*
 * Hands each log line to the installed sink, even when quiet is set, and otherwise prints it to
 * stderr.
 */
#include "engine/Log.h"

#include <cstdio>

namespace tf {

void Log::Write(LogLevel level, std::string_view line) {
    if (sink) {
        sink(level, line);
        return;
    }
    if (quiet) return;
    const char* prefix = level == LogLevel::error ? "[error] " : level == LogLevel::warning ? "[warn] " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace tf
