#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace tf {

std::string EscapeRichText(const std::string& typed) {
    // A zero-width space after '<' keeps a tag from forming while the text looks the same.
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        out += c;
        if (c == '<') out += "\xE2\x80\x8B";
    }
    return out;
}

void Slider::SetValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    if (onValueChanged) onValueChanged(value);
}

float Slider::Normalized() const {
    if (maxValue <= minValue) return 0.f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

int Utf16Length(const std::string& s) {
    int units = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

int InputField::LengthUtf16() const { return Utf16Length(text); }

namespace {

// The length of the well-formed UTF-8 sequence at `i` and its code point; 0 when malformed
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
std::size_t DecodeUtf8(const std::string& s, std::size_t i, char32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (n & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool ControlCharacter(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

void InputField::SetText(const std::string& utf8) {
    // Whatever is typed or pasted: malformed bytes and control characters (line breaks,
    // tabs, escapes) never enter the field, and the limit cuts at whole code points.
    std::string t;
    t.reserve(utf8.size());
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        const int u = cp >= 0x10000 ? 2 : 1;
        if (!ControlCharacter(cp)) {
            if (characterLimit > 0 && units + u > characterLimit) break;
            t.append(utf8, i, len);
            units += u;
        }
        i += len;
    }
    if (t == text) return;
    text = t;
    if (onValueChanged) onValueChanged(text);
}

}  // namespace tf
