/*
 * Splits raw bytes into characters, puts U+FFFD in place of those that must not be drawn, and
 * shortens the result to a count and a width. The cut is made between whole characters, so it
 * never splits a UTF-8 sequence. Widths come from TextWidth, so the fit is as exact as its tables.
 */
#include "engine/TypedText.h"

#include <cstdint>
#include <vector>

#include "engine/TextMetrics.h"

namespace tf {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::size_t kMaxCharacters = 512;           // nothing wider is ever shown on one line

// One character from `s` at `i`: its code point, or -1 for a byte that starts none.
int32_t Decode(std::string_view s, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int need = 0;
    int32_t cp = 0, min = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        need = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return -1;
    }
    for (int k = 1; k <= need; ++k) {
        // The size is tested before the byte is read. A bad sequence uses up only its first byte,
        // so C0 80 turns into two marks and a good character after a broken one is still found.
        if (i + static_cast<std::size_t>(k) >= s.size() || (b(i + k) & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // min rejects overlong forms: E0 80 AF decodes to 0x2F, which is below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<std::size_t>(need) + 1;
    return cp;
}

// Takes in Decode's -1, and also the line and paragraph separators (U+2028, U+2029) and the byte
// order mark U+FEFF.
bool Unshowable(int32_t cp) {
    return cp < 0 || cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0xFEFF;
}

}  // namespace

std::string TypedLine(std::string_view typed, float fontSize, bool bold, float width) {
    std::vector<std::string> chars;
    // Reads up to 513 characters, one past the limit: the extra one only shows that the text goes
    // on and is not added to the line. Longer input costs no more work.
    for (std::size_t i = 0; i < typed.size() && chars.size() <= kMaxCharacters;) {
        const std::size_t start = i;
        const int32_t cp = Decode(typed, i);
        chars.emplace_back(Unshowable(cp) ? std::string(kReplacement) : std::string(typed.substr(start, i - start)));
    }
    const bool cutByCount = chars.size() > kMaxCharacters;
    std::string line;
    for (std::size_t k = 0; k < chars.size() && k < kMaxCharacters; ++k) line += chars[k];
    if (width <= 0 || fontSize <= 0) return cutByCount ? line + "..." : line;
    if (!cutByCount && TextWidth(line, fontSize, bold) <= width) return line;
    // The longest start that fits with the dots after it.
    std::size_t lo = 0, hi = std::min(chars.size(), kMaxCharacters);
    // ends[k] is the byte offset after k characters: 0, 1, 3, 4 when the second of three takes two
    // bytes.
    std::vector<std::size_t> ends(hi + 1, 0);
    for (std::size_t k = 0; k < hi; ++k) ends[k + 1] = ends[k] + chars[k].size();
    while (lo < hi) {
        // Rounding up lets lo move when hi is lo + 1; rounding down would repeat the same mid
        // forever. The search works because advances are never negative, so a longer start is
        // never narrower.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (TextWidth(line.substr(0, ends[mid]) + "...", fontSize, bold) <= width) lo = mid;
        else hi = mid - 1;
    }
    // With lo at 0 the dots are returned alone, even where they are wider than width.
    return line.substr(0, ends[lo]) + "...";
}

}  // namespace tf
