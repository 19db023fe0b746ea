#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The competitors of one day of a month table: a heading line, then one line per
// competitor, its name and its value for every day separated by ';' (points are twice
// the value). The last line is also the reset row: its value 1 marks a reset day.
struct MonthDay {
    std::vector<std::string> names;
    std::vector<int> points;
    // The last line's value for the day; empty when that line could not be read.
    std::optional<int> resetValue;
    // One line per skipped line: "<resource> line <n>: <why>".
    std::vector<std::string> problems;
};

// Lines end at LF (a CR before it and a final line break are accepted). A line whose field
// for `day` is missing, not a decimal integer, or too large to double is skipped.
MonthDay ReadMonthDay(std::string_view text, int day, std::string_view resource);

struct RankedEntry {
    std::string name;
    int points = 0;
    int candidate = 0;  // its index among the candidates
};

// `rows` rounds: the candidate with the most points (the earlier on equal points; the
// first one left when nobody has more than 0) goes to the table and leaves the candidates.
// Fewer candidates than rows leave the table short.
std::vector<RankedEntry> RankCandidates(const std::vector<std::string>& names, const std::vector<int>& points,
                                        int rows);

}  // namespace tf
