#include "platform/JsonText.h"

namespace tf {
namespace {

std::string Where(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The byte at which lists and objects nest deeper than `limit`, or npos.
std::size_t TooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// The parser quotes the whole token it stopped in ("last read: '...'"), which may be a text
// of any length: the quote is cut, so that the message stays a short line.
std::string ShortLastRead(const std::string& what) {
    constexpr std::size_t kMax = 40;
    const std::string mark = "last read: '";
    const std::size_t from = what.find(mark);
    if (from == std::string::npos) return what;
    const std::size_t start = from + mark.size();
    std::size_t end = what.rfind("'; ");  // "...'; expected '}'"
    if (end == std::string::npos || end < start) end = what.size() - 1;
    if (end == std::string::npos || end <= start || end - start <= kMax) return what;
    std::size_t cut = start + kMax;
    while (cut > start && (static_cast<unsigned char>(what[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return what.substr(0, cut) + "..." + what.substr(end);
}

template <class Result>
Result Parse(std::string_view text, int maxDepth) {
    Result r;
    if (const std::size_t at = TooDeepAt(text, maxDepth); at != std::string_view::npos) {
        r.error = Where(text, at) + ": lists and objects nest deeper than " + std::to_string(maxDepth) + " levels";
        return r;
    }
    using Json = typename decltype(r.value)::value_type;
    try {
        r.value = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's text repeats the position in its own words; keep only what it found.
        std::string what = e.what();
        const std::size_t column = what.find("column");
        if (const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
            colon != std::string::npos)
            what = what.substr(colon + 2);
        r.error = Where(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + ShortLastRead(what);
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();
        if (const std::size_t bracket = what.find("] "); bracket != std::string::npos) what = what.substr(bracket + 2);
        r.error = what;  // a number too large for any type: no position from the parser
    }
    return r;
}

}  // namespace

JsonTextResult ParseJsonText(std::string_view text, int maxDepth) { return Parse<JsonTextResult>(text, maxDepth); }

OrderedJsonTextResult ParseOrderedJsonText(std::string_view text, int maxDepth) {
    return Parse<OrderedJsonTextResult>(text, maxDepth);
}

namespace {

template <class Json>
std::string Brief(const Json& v, std::size_t max) {
    std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (s.size() > max) {
        std::size_t cut = max;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        s = s.substr(0, cut) + "...";
    }
    return s;
}

}  // namespace

std::string BriefJson(const nlohmann::json& v, std::size_t max) { return Brief(v, max); }
std::string BriefJson(const nlohmann::ordered_json& v, std::size_t max) { return Brief(v, max); }

}  // namespace tf
