#pragma once
#include <string_view>

namespace tf {

// Sizes of text as the backends draw it with the shipped fonts (DejaVu Sans, regular and
// bold), from the fonts' own advance widths: what layouts use to fit a caption into its
// button and what checks use to find text that runs out of its box. Close to the pixel
// (hinting at small sizes may add a few per cent); characters outside Latin, Latin-1 and
// Cyrillic count as a wide letter.

// One line's width in pixels at this font size (pixels per em).
float TextWidth(std::string_view utf8, float fontSize, bool bold = false);
// The distance from one line to the next.
float LineHeight(float fontSize);

// How text wraps at spaces to `width` (the backends' rule: a word that does not fit on a
// line that has something moves to the next; a line break starts one).
struct TextBlock {
    int lines = 0;
    float widest = 0;  // the widest line, in pixels
};
TextBlock WrapText(std::string_view utf8, float fontSize, bool bold, float width);

// The largest size from `fontSize` down to `minFontSize` at which the text fits `width` x
// `height` when wrapped; minFontSize when none does.
float FitFontSize(std::string_view utf8, float fontSize, float minFontSize, bool bold, float width, float height);

}  // namespace tf
