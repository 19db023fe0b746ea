/*
 * Measures UTF-8 text by adding up advance widths from the included tables and scaling the sum by
 * the font size. Wrapping adds up measured words line by line, and fitting wraps the whole text
 * again at each size it tries, because the line breaks move with the size. Nothing is kept between
 * calls.
 */
#include "engine/TextMetrics.h"

#include <cstdint>

namespace tf {
namespace {

// A range may span at most 128 code points, since Advance indexes the array by cp - first with no
// further check.
struct GlyphRange {
    uint32_t first, last;
    uint16_t advance[128];
};

#include "engine/TextMetricsTable.inc"

constexpr uint16_t kWide = 700;

// Needs i < s.size() and moves i on by at least one byte, so PieceWidth's loop ends even on
// malformed text. A sequence cut short yields the bits read so far, and the byte that broke it is
// left for the next call.
uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    uint32_t cp = b & (0x3F >> extra);
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

float Advance(uint32_t cp, bool bold) {
    if (cp == 0x200B) return 0;  // the zero-width space of escaped rich text
    for (const GlyphRange& r : bold ? kBold : kRegular)
        if (cp >= r.first && cp <= r.last) return r.advance[cp - r.first];
    return kWide;
}

// Width of a piece without spaces, in 1/1000 em.
float PieceWidth(std::string_view s, bool bold) {
    float w = 0;
    for (std::size_t i = 0; i < s.size();) w += Advance(NextCodePoint(s, i), bold);
    return w;
}

}  // namespace

float TextWidth(std::string_view s, float fontSize, bool bold) { return PieceWidth(s, bold) * fontSize / 1000.f; }

float LineHeight(float fontSize) { return kLineSkip * fontSize / 1000.f; }

TextBlock WrapText(std::string_view s, float fontSize, bool bold, float width) {
    const float k = fontSize / 1000.f;
    const float space = Advance(' ', bold) * k;
    TextBlock b;
    float line = 0;
    bool lineHasWord = false;
    int spaces = 0;
    std::size_t i = 0;
    // Empty text still counts as one line, with a widest of 0.
    b.lines = 1;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            ++spaces;
            ++i;
            continue;
        }
        if (c == '\n') {
            if (line > b.widest) b.widest = line;
            line = 0;
            lineHasWord = false;
            spaces = 0;
            ++b.lines;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n') ++j;
        const float w = PieceWidth(s.substr(i, j - i), bold) * k;
        // With width 100, words of 60 and 50 and a space of 10 make 120, so the second word opens
        // a new line. A word wider than the box is not split, which leaves widest above width;
        // FitFontSize relies on that to reject the size.
        if (lineHasWord && line + spaces * space + w > width) {
            if (line > b.widest) b.widest = line;
            ++b.lines;
            line = w;
        } else {
            line += (lineHasWord ? spaces * space : 0) + w;
        }
        lineHasWord = true;
        spaces = 0;
        i = j;
    }
    if (line > b.widest) b.widest = line;
    return b;
}

float FitFontSize(std::string_view s, float fontSize, float minFontSize, bool bold, float width, float height) {
    // Each step is 6 per cent smaller: 24, 22.56, 21.21 and so on.
    for (float size = fontSize; size > minFontSize; size *= 0.94f) {
        const TextBlock b = WrapText(s, size, bold, width);
        if (b.widest <= width && b.lines * LineHeight(size) <= height) return size;
    }
    // Returned unmeasured. A start size below the minimum is kept: 10 with a minimum of 12 gives
    // 10.
    return minFontSize < fontSize ? minFontSize : fontSize;
}

}  // namespace tf
