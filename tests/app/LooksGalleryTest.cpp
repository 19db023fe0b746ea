/*
 * Builds each gallery page in its own world, turns one frame into a display list and checks its
 * texts for collisions. Each text is wrapped and measured, made into a box and compared with the
 * boxes before it.
 */
#include <gtest/gtest.h>

#include "app/LooksGallery.h"
#include "engine/DisplayListBuilder.h"
#include "engine/TextMetrics.h"
#include "engine/World.h"

namespace tf {
namespace {

// Every page's captions stand apart: no two drawn texts share pixels.
TEST(LooksGallery, NoTwoCaptionsOfAPageOverlap) {
    for (int page = 0; page < LooksGalleryPages(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        World world;
        world.screen = {1280, 720};
        BuildLooksGallery(world, page);
        world.Frame(1.0 / 60);
        DisplayList list;
        BuildDisplayList(world, list);
        struct Box {
            float x0, y0, x1, y1;
            std::string text;
        };
        std::vector<Box> boxes;
        for (const DrawItem& it : list.items) {
            if (it.kind != DrawItem::Kind::text) continue;
            const std::string text = list.TextOf(it);
            const TextBlock b = WrapText(text, it.fontSize, it.bold, it.size.x);
            // Half the height and half the width, as the box spreads from its centre: two lines of
            // 20 pixels give h = 20, so 40 in all.
            const float h = b.lines * LineHeight(it.fontSize) * 0.5f, w = b.widest * 0.5f;
            const Box box{it.center.x - w, it.center.y - h, it.center.x + w, it.center.y + h, text};
            EXPECT_LE(b.widest, it.size.x + 1) << text;
            for (const Box& o : boxes) {
                // Boxes that only touch pass: one may end at x = 100 where another starts.
                EXPECT_FALSE(box.x0 < o.x1 && o.x0 < box.x1 && box.y0 < o.y1 && o.y0 < box.y1)
                    << '"' << text << "\" and \"" << o.text << '"';
            }
            boxes.push_back(box);
        }
        if (page < 3) {  // the figure, condition and effect pages are captioned
            EXPECT_GE(boxes.size(), 6u);
        }
    }
}

}  // namespace
}  // namespace tf
