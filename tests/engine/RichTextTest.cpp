/*
 * Checks how ParseRichText splits marked-up text into runs of one colour each, starting from the
 * label colour it is given. A table covers nesting, colour forms and broken tags; the other tests
 * cover alpha and text passed through EscapeRichText before it is parsed. RichTextPlain is checked
 * last, as the way to get the words without their tags.
 */
#include <gtest/gtest.h>

#include "engine/RichText.h"
#include "engine/Widgets.h"

namespace tf {
namespace {

const Color W = Color::White();
const Color Red{1, 0, 0, 1};
const Color Blue{0, 0, 1, 1};

struct Case {
    const char* text;
    std::vector<RichTextRun> runs;
};

TEST(RichTextTest, ParsesTagsIntoColourRuns) {
    const Case cases[] = {
        {"plain", {{"plain", W}}},
        {"", {}},
        {"<color=red>a</color>b", {{"a", Red}, {"b", W}}},
        {"<COLOR=Red>a</COLOR>", {{"a", Red}}},
        {"<color=\"blue\">q</color>", {{"q", Blue}}},
        {"<color=#00FF00>g</color>", {{"g", {0, 1, 0, 1}}}},
        {"Daily Login Rewards <color=#f6e19c>3</color>/7",
         {{"Daily Login Rewards ", W}, {"3", {0xf6 / 255.f, 0xe1 / 255.f, 0x9c / 255.f, 1}}, {"/7", W}}},
        {"<color=#FF000080>h</color>", {{"h", {1, 0, 0, 0x80 / 255.f}}}},
        {"<color=red>a<color=blue>b</color>c</color>d", {{"a", Red}, {"b", Blue}, {"c", Red}, {"d", W}}},
        {"<color=red></color>", {}},
        // Unclosed, stray, malformed and unknown tags show as written.
        {"<color=red>a", {{"<color=red>a", W}}},
        {"a</color>b", {{"a</color>b", W}}},
        {"<color=red>a</color></color>", {{"a", Red}, {"</color>", W}}},
        {"<color=red><color=blue>a</color>", {{"<color=red>", W}, {"a", Blue}}},
        {"<color=#12>x</color>", {{"<color=#12>x</color>", W}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", W}}},
        {"<color=banana>x</color>", {{"<color=banana>x</color>", W}}},
        {"<b>x</b> 1 < 2 <color=red", {{"<b>x</b> 1 < 2 <color=red", W}}},
    };
    // Runs are compared exactly, so an expected channel has to be written as its byte over 255.f,
    // as in 0xf6 / 255.f; a rounded decimal would fail.
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, W), c.runs) << c.text;
}

TEST(RichTextTest, TagAlphaFollowsTheLabel) {
    const auto runs = ParseRichText("<color=#0000FF80>x</color>y", {1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    // The alpha of the tag is multiplied by that of the label: 128 / 255 * 0.5 is about 0.25. Text
    // outside the tag keeps the 0.5 of the label.
    EXPECT_FLOAT_EQ(runs[0].color.a, 0x80 / 255.f * 0.5f);
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
}

TEST(RichTextTest, TypedTextComesBackAsTyped) {
    for (const char* typed : {"<color=red>boss</color>", "a<b", "<<color=red>>", "</color>", "plain"}) {
        const auto runs = ParseRichText(EscapeRichText(typed), W);
        // One run means that escaping neither splits the text nor leaves marks of its own in it.
        // The first string is the telling one: unescaped, its tag pair would be taken as a colour.
        ASSERT_EQ(runs.size(), 1u) << typed;
        EXPECT_EQ(runs[0].text, typed);
        EXPECT_EQ(runs[0].color, W);
    }
    // Escaped text inside the game's own tags keeps both.
    EXPECT_EQ(ParseRichText("<color=red>" + EscapeRichText("<color=blue>x") + "</color>", W),
              (std::vector<RichTextRun>{{"<color=blue>x", Red}}));
    EXPECT_EQ(RichTextPlain("<color=red>Round win </color>7"), "Round win 7");
}

}  // namespace
}  // namespace tf
