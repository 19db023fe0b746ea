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

void InputField::SetText(const std::string& utf8) {
    std::string t = utf8;
    if (characterLimit > 0) {
        // Cut at whole code points so the text stays valid UTF-8.
        std::string cut;
        int units = 0;
        for (std::size_t i = 0; i < t.size();) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
            const int u = len == 4 ? 2 : 1;
            if (units + u > characterLimit) break;
            cut.append(t, i, len);
            units += u;
            i += len;
        }
        t = cut;
    }
    if (t == text) return;
    text = t;
    if (onValueChanged) onValueChanged(text);
}

}  // namespace tf
