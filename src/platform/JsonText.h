#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tf {

// The one way JSON from outside (content files, lab scenarios, scripts, translations) is read:
// nesting is limited before anything is built, every failure of the parser is caught,
// and the error names the line and column.
inline constexpr int kMaxJsonDepth = 64;

struct JsonTextResult {
    std::optional<nlohmann::json> value;
    std::string error;  // "line 3, column 14: ..." when value is empty
};
JsonTextResult ParseJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

// The same, keeping the keys of every object in file order (scripts, whose steps set
// values in the order written).
struct OrderedJsonTextResult {
    std::optional<nlohmann::ordered_json> value;
    std::string error;
};
OrderedJsonTextResult ParseOrderedJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

// A value as it may be quoted in a one-line message: at most `max` bytes, invalid UTF-8
// replaced, never an exception.
std::string BriefJson(const nlohmann::json& v, std::size_t max = 60);
std::string BriefJson(const nlohmann::ordered_json& v, std::size_t max = 60);

}  // namespace tf
