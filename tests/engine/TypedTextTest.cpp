/*
 * Checks that TypedLine turns any typed bytes into one displayable line, and that it shortens a
 * line too wide for its limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TextMetrics.h"
#include "engine/TypedText.h"

namespace tf {
namespace {

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

TEST(TypedText, NamesAreShownAsWrittenOnOneLine) {
    // A control or direction character gives one mark however many bytes it has; malformed input
    // gives one per byte. The split literal keeps the "e" of "evil" out of the hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"Ayla", "Ayla"},
        {"<color=red>Boss</color>", "<color=red>Boss</color>"},  // markup stays text
        {"two\nlines\r", "two" + kBad + "lines" + kBad},
        {std::string("nul\0x", 5), "nul" + kBad + "x"},
        {"\xE2\x80\x8F" "evil\xE2\x80\xAE", kBad + "evil" + kBad},  // right-to-left mark, override
        {"bad\xFF\xC3", "bad" + kBad + kBad},                        // not UTF-8
        {"\xED\xA0\x80", kBad + kBad + kBad},                        // a surrogate is no character
        {"Ключ ☃", "Ключ ☃"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(TypedLine(typed), shown) << typed;
}

TEST(TypedText, ALongNameIsCutToTheWidthWithDots) {
    const std::string huge(10000, 'W');
    const std::string line = TypedLine(huge, 24, false, 200);
    EXPECT_LE(TextWidth(line, 24), 200.f);
    // The lower bound catches a cut that drops more than it must.
    EXPECT_GT(TextWidth(line, 24), 150.f);
    EXPECT_EQ(line.substr(line.size() - 3), "...");
    EXPECT_EQ(TypedLine("Ayla", 24, false, 200), "Ayla");
    // Even a width too small for the dots yields the dots, not an empty line.
    EXPECT_EQ(TypedLine("Ayla", 24, false, 1), "...");
    EXPECT_LT(TypedLine(huge).size(), 1000u);
}

}  // namespace
}  // namespace tf
