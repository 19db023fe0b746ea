/*
 * Sends pointer and text input to buttons, sliders and input fields and checks how they react. The
 * fixture holds a world with one canvas; Tap builds the display list, then routes a press and a
 * release through UiPointer with a frame after each. The last test needs no world and checks the
 * text filter of InputField alone.
 */
#include <gtest/gtest.h>

#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

struct WidgetPointerTest : ::testing::Test {
    World w;
    DisplayList shown;
    UiPointer ui;
    SceneObject* canvas = nullptr;
    int clicks[2] = {0, 0};

    void SetUp() override {
        canvas = &w.Create("canvas");
        canvas->AddComponent<Canvas>();
    }
    // Anchor and pivot keep their defaults, which centre the widget: on the 1280x720 screen,
    // offset {0, 0} and size {100, 40} cover x 590 to 690 and y 340 to 380.
    SceneObject& Widget(Vec2 centreOffset, Vec2 size) {
        SceneObject& o = w.Create("widget", canvas);
        auto& l = o.AddComponent<RectLayout>();
        l.offset = centreOffset;
        l.size = size;
        return o;
    }
    // The index must be 0 or 1, as clicks has two entries.
    Button& ButtonAt(Vec2 centreOffset, int index) {
        auto& b = Widget(centreOffset, {100, 40}).AddComponent<Button>();
        b.onClick = [this, index] { ++clicks[index]; };
        return b;
    }
    // One frame with the pointer going down at `down` and up at `up` (screen pixels, y up).
    void Tap(Vec2 down, Vec2 up) {
        // Rebuilt for each tap so that widgets hidden or added since the last one count; press and
        // release share one list.
        BuildDisplayList(w, shown);
        w.input.PointerDown(down);
        ui.Route(w, shown);
        w.Frame(1.0 / 60);
        w.input.PointerUp(up);
        ui.Route(w, shown);
        w.Frame(1.0 / 60);
    }
};

TEST_F(WidgetPointerTest, PressAndReleaseOnTheSameButtonClicksTheTopmost) {
    ButtonAt({0, 0}, 0);
    ButtonAt({50, 0}, 1);  // drawn later, overlaps the right half of the first
    Tap({600, 360}, {600, 360});
    // x = 670 lies in both buttons (590 to 690 and 640 to 740), and the later one takes the click.
    Tap({670, 360}, {670, 360});
    Tap({600, 360}, {900, 100});  // dragged off: no click
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 1);

    canvas->GetChild(1)->SetActive(false);
    Tap({670, 360}, {670, 360});
    EXPECT_EQ(clicks[0], 2);
    canvas->GetChild(0)->GetComponent<Button>()->interactable = false;
    Tap({600, 360}, {600, 360});
    EXPECT_EQ(clicks[0], 2);
}

TEST_F(WidgetPointerTest, SliderFollowsTheDragAndFieldsTakeText) {
    auto& slider = Widget({0, -100}, {200, 20}).AddComponent<Slider>();
    auto& field = Widget({0, 100}, {300, 40}).AddComponent<InputField>();
    std::string ended;
    field.onEndEdit = [&](const std::string& t) { ended = t; };

    // The slider spans x 540 to 740, so 690 is 150 / 200 = 0.75 of the way.
    Tap({640 + 50, 260}, {640 + 50, 260});
    EXPECT_FLOAT_EQ(slider.value, 0.75f);
    Tap({640, 460}, {640, 460});
    EXPECT_TRUE(field.focused);
    ui.TypeText("Gr\xC3\xB6\xC3\x9F");
    // Removes the whole two-byte character, not just its last byte.
    ui.Backspace();
    EXPECT_EQ(field.text, "Gr\xC3\xB6");
    Tap({100, 100}, {100, 100});  // elsewhere: editing ends
    EXPECT_FALSE(field.focused);
    EXPECT_EQ(ended, "Gr\xC3\xB6");
}

TEST(InputFieldTest, KeepsOneLineOfWellFormedTextWithinItsLimit) {
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    };
    // A limit of 0 means no limit. Unwanted bytes are dropped, not replaced, and a character that
    // does not fit whole is left out: with limit 3, "ab" leaves one unit and the pair needs two.
    for (Case c : {Case{"Ann\nLee\r\t", 0, "AnnLee"}, Case{"\x1B[31m<b>", 0, "[31m<b>"},
                   Case{"a\xC2\x85" "b\x7F", 0, "ab"},                  // NEL and DEL are controls
                   Case{"a\xFF\xC3", 0, "a"}, Case{"\xC0\xAFx", 0, "x"},   // malformed, overlong
                   Case{"ab\xF0\x9F\x98\x80", 3, "ab"},                  // a surrogate pair is two units
                   Case{"ab\xF0\x9F\x98\x80", 4, "ab\xF0\x9F\x98\x80"}, Case{"\xC3\xB6\xC3\xB6\xC3\xB6", 2, "\xC3\xB6\xC3\xB6"}}) {
        SCOPED_TRACE(c.typed);
        InputField field;
        field.characterLimit = c.limit;
        field.SetText(c.typed);
        EXPECT_EQ(field.text, c.kept);
    }
}

}  // namespace
}  // namespace tf
