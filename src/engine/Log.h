#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tf {

enum class LogLevel { info, warning, error };

// The engine log: diagnostic lines of the game's rules go here, never to the player.
// A sink can be installed per world (tests capture lines, the lab mutes them).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void Info(std::string_view line) { Write(LogLevel::info, line); }
    void Warning(std::string_view line) { Write(LogLevel::warning, line); }
    void Error(std::string_view line) { Write(LogLevel::error, line); }
    void Write(LogLevel level, std::string_view line);

    void SetSink(Sink s) { sink = std::move(s); }
    void SetQuiet(bool q) { quiet = q; }

private:
    Sink sink;
    bool quiet = false;
};

}  // namespace tf
