/*
 * Turns the text of a month table into the ranked rows of one day. ReadMonthDay splits the text
 * into lines and fields and fills two parallel lists, names and points, where equal indexes belong
 * to the same competitor; a line that fails a check adds to neither. RankCandidates takes such a
 * pair of lists and moves the best candidate into the table round by round.
 */
#include "modes/RankingTable.h"

#include <charconv>
#include <limits>

namespace tf {
namespace {

// The parts are views into `text`, so they must not outlive it. Empty fields are kept: "a;;b"
// gives three parts, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

std::optional<int> ParseDecimal(std::string_view field) {
    int v = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, v);
    if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

}  // namespace

MonthDay ReadMonthDay(std::string_view text, int day, std::string_view resource) {
    MonthDay out;
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& l : lines)
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // a final line break
    auto problem = [&](std::size_t line, const std::string& why) {
        out.problems.push_back(std::string(resource) + " line " + std::to_string(line + 1) + ": " + why);
    };
    // Index 0 is the heading. Field 0 of a line is the name, so `day` serves directly as the field
    // index: day 2 of "Ann;5;7" reads 7.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], ';');
        const bool last = i + 1 == lines.size();
        if (day < 1 || static_cast<std::size_t>(day) >= fields.size()) {
            problem(i, "no value for day " + std::to_string(day));
            continue;
        }
        const std::optional<int> v = ParseDecimal(fields[static_cast<std::size_t>(day)]);
        if (!v) {
            problem(i, "the value for day " + std::to_string(day) + " is not an integer");
            continue;
        }
        // Checked before doubling, as signed overflow is undefined: 1073741823 still doubles to
        // 2147483646, one more is skipped.
        if (*v > std::numeric_limits<int>::max() / 2 || *v < std::numeric_limits<int>::min() / 2) {
            problem(i, "the value for day " + std::to_string(day) + " is too large");
            continue;
        }
        out.names.emplace_back(fields[0]);
        out.points.push_back(*v * 2);
        if (last) out.resetValue = *v;
    }
    return out;
}

std::vector<RankedEntry> RankCandidates(const std::vector<std::string>& names, const std::vector<int>& points,
                                        int rows) {
    std::vector<RankedEntry> left;
    for (std::size_t i = 0; i < names.size() && i < points.size(); ++i)
        left.push_back({names[i], points[i], static_cast<int>(i)});
    std::vector<RankedEntry> table;
    for (int round = 0; round < rows && !left.empty(); ++round) {
        // Starting at 0 with a strict comparison keeps the earlier of two equals, and leaves `at`
        // on the first candidate when nobody is above 0. Points 4, 9, 9 with two rows give
        // candidates 1 and 2.
        int best = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < left.size(); ++i)
            if (left[i].points > best) {
                best = left[i].points;
                at = i;
            }
        table.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return table;
}

}  // namespace tf
