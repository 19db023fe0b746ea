#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace tf {

// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> (quotes allowed, names and hex
// in any case) up to </color>, nested. A tag without its partner, an unknown tag or a malformed
// one shows as the characters it was written with. A tag colour's alpha is multiplied by the
// label's, so fading a label fades its coloured words too.
//
// EscapeRichText (engine/Widgets.h) puts a zero-width space after every '<' of typed text;
// the parser takes "<" + that space as a plain '<' and drops the space, so typed text comes
// back exactly as it was typed.

struct RichTextRun {
    std::string text;
    Color color;
    bool operator==(const RichTextRun&) const = default;
};

using RichTextSink = void (*)(void* context, std::string_view piece, Color color);

// Calls sink for each piece of text in order with its colour; neighbouring pieces may share
// a colour. Allocates nothing. At most kMaxRichTags tags take effect; the rest show as text.
inline constexpr int kMaxRichTags = 64;
void ParseRichText(std::string_view text, Color base, void* context, RichTextSink sink);

template <class F>
void ForEachRichPiece(std::string_view text, Color base, F&& f) {
    ParseRichText(text, base, &f, [](void* c, std::string_view piece, Color color) { (*static_cast<F*>(c))(piece, color); });
}

// The runs of one colour each (neighbours of one colour merged, empty runs left out).
std::vector<RichTextRun> ParseRichText(std::string_view text, Color base);
// The text as shown, without its tags.
std::string RichTextPlain(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name; false (and `out` untouched) otherwise.
bool ParseRichColor(std::string_view value, Color& out);

}  // namespace tf
