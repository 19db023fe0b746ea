#pragma once
#include <string>
#include <string_view>

namespace tf {

// Text a player typed (or a profile holds), made safe to draw as one line exactly as
// written: bytes that are not UTF-8, control characters (newlines, NUL, tabs) and the
// marks that reorder text (left-to-right and right-to-left marks, embeddings, isolates)
// each become U+FFFD; markup stays literal text. With `width` > 0 the line is cut with
// "..." so that it fits that many pixels at the font size.
std::string TypedLine(std::string_view typed, float fontSize = 0, bool bold = false, float width = 0);

}  // namespace tf
