#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Log;

// What the content loader found wrong, one line per problem: the file, the entry and
// the field, then what was expected (control characters in quoted names become spaces).
// Loading goes on with safe values after each.
struct ContentMessages {
    std::vector<std::string> lines;
    // The problems no safe value can stand in for (no hero to play, no enemy to fight):
    // also in `lines`; the game and the lab refuse to start on them.
    std::vector<std::string> unplayable;

    void Add(std::string_view file, std::string_view entry, std::string_view field, std::string_view what);
    void AddUnplayable(std::string_view file, std::string_view entry, std::string_view field, std::string_view what);
    bool Playable() const { return unplayable.empty(); }
    bool empty() const { return lines.empty(); }
    std::size_t size() const { return lines.size(); }
    // Writes every line to the log as a warning.
    void WriteTo(Log& log) const;
};

}  // namespace tf
