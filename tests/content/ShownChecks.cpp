/*
 * Rebuilds the display list from the world and measures the texts and buttons in it as plain
 * rectangles. A first pass finds where the topmost window begins, separately for drawn items and
 * for tap targets, and two further passes check what comes after those points. The checks are
 * expectations rather than assertions, so one call reports all the faults of a screen together.
 */
#include "content/ShownChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DisplayListBuilder.h"
#include "engine/TextMetrics.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

struct Box {
    float x0, y0, x1, y1;
    // Two boxes overlap only if they do so on both axes by more than the slack. With a right edge
    // at 100, a neighbour starting at 99.6 is still clear, since 99.6 is not below 99.5, while one
    // starting at 99.4 counts.
    bool Overlaps(const Box& o, float slack = 0.5f) const {
        return x0 < o.x1 - slack && o.x0 < x1 - slack && y0 < o.y1 - slack && o.y0 < y1 - slack;
    }
    // Half a pixel past an edge is tolerated, so rounding in the layout does not fail a box that
    // ends at the border.
    bool Inside(float w, float h) const { return x0 >= -0.5f && y0 >= -0.5f && x1 <= w + 0.5f && y1 <= h + 0.5f; }
};

// Where a text item's letters lie (its wrapped lines, placed by its alignment).
Box TextBox(const DisplayList& list, const DrawItem& it) {
    // Wrapping uses the item's own width, font size and weight, so the box fits the letters and
    // not the larger area reserved for them.
    const TextBlock b = WrapText(list.TextOf(it), it.fontSize, it.bold, it.size.x);
    const float h = b.lines * LineHeight(it.fontSize);
    float cx = it.center.x;
    if (it.align == TextAlign::left) cx = it.center.x - it.size.x * 0.5f + b.widest * 0.5f;
    if (it.align == TextAlign::right) cx = it.center.x + it.size.x * 0.5f - b.widest * 0.5f;
    return {cx - b.widest * 0.5f, it.center.y - h * 0.5f, cx + b.widest * 0.5f, it.center.y + h * 0.5f};
}

std::string Describe(const Box& b) {
    return "(" + std::to_string(static_cast<int>(b.x0)) + "," + std::to_string(static_cast<int>(b.y0)) + ")-(" +
           std::to_string(static_cast<int>(b.x1)) + "," + std::to_string(static_cast<int>(b.y1)) + ")";
}

}  // namespace

void CheckShownScreen(World& world, DisplayList& shown, const char* state) {
    SCOPED_TRACE(state);
    BuildDisplayList(world, shown);
    const float w = static_cast<float>(world.screen.width), h = static_cast<float>(world.screen.height);
    // What lies under a shown window is dimmed and cannot be pressed: only the window counts.
    std::size_t firstItem = 0, firstTarget = 0;
    for (std::size_t i = 0; i < shown.items.size(); ++i) {
        const DrawItem& it = shown.items[i];
        // A window's dimming is recognised by its looks: a rectangle covering the screen, nearly
        // black in its red channel and more than a fifth opaque. The loop runs on after a match,
        // so the last one counts; without a match the index stays 0 and all items are checked.
        if (it.kind == DrawItem::Kind::rect && it.size.x >= w - 1 && it.size.y >= h - 1 && it.color.r < 0.01f &&
            it.color.a > 0.2f)
            firstItem = i + 1;
    }
    // Targets have their own list and indices, so the window's start is found again here, as the
    // last target whose picture takes taps.
    for (std::size_t i = 0; i < shown.hitTargets.size(); ++i)
        if (const SceneObject* o = shown.hitTargets[i].object.Get())
            if (const Picture* p = o->GetComponent<Picture>(); p && p->takesTaps) firstTarget = i + 1;
    std::vector<Box> texts;
    std::vector<std::string> words;
    for (std::size_t i = firstItem; i < shown.items.size(); ++i) {
        const DrawItem& it = shown.items[i];
        if (it.kind != DrawItem::Kind::text || it.color.a < 0.05f) continue;
        const std::string text = shown.TextOf(it);
        EXPECT_GE(it.fontSize, 12.f) << '"' << text << '"';
        const Box b = TextBox(shown, it);
        EXPECT_TRUE(b.Inside(w, h)) << '"' << text << "\" at " << Describe(b);
        // The box is added to the list only after this loop, so each pair of texts is compared
        // once and no text with itself. The inner index hides the outer one and counts the earlier
        // texts.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_FALSE(b.Overlaps(texts[i])) << '"' << text << "\" and \"" << words[i] << '"';
        texts.push_back(b);
        words.push_back(text);
    }
    std::vector<Box> buttons;
    std::vector<std::string> names;
    for (std::size_t i = firstTarget; i < shown.hitTargets.size(); ++i) {
        const HitTarget& t = shown.hitTargets[i];
        const SceneObject* o = t.object.Get();
        // Targets whose object is gone, or that are not buttons, have no minimum size to meet.
        if (!o || !o->GetComponent<Button>()) continue;
        EXPECT_GE(t.size.x, 44.f) << o->name;
        EXPECT_GE(t.size.y, 44.f) << o->name;
        const Box b{t.center.x - t.size.x * 0.5f, t.center.y - t.size.y * 0.5f, t.center.x + t.size.x * 0.5f,
                    t.center.y + t.size.y * 0.5f};
        EXPECT_TRUE(b.Inside(w, h)) << o->name << " at " << Describe(b);
        for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_FALSE(b.Overlaps(buttons[i])) << o->name << " and " << names[i];
        buttons.push_back(b);
        names.push_back(o->name);
    }
}

}  // namespace tf
