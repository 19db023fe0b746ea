/*
 * Checks that a renderer which keeps the still field between frames gives the same pixels as one
 * starting afresh. Field makes a display list with the background first and a unit after it, and
 * marks where the still part ends. Painter draws such lists into a surface in memory and copies
 * the pixels out, so that painters with different pasts can be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/desktop/SdlRenderer.h"
#include "content/Backgrounds.h"
#include "content/SceneValues.h"
#include "engine/DisplayList.h"
#include "engine/World.h"

namespace tf {
namespace {

constexpr int kW = 640, kH = 360;

// The five layers of a field, then a unit in front of it.
DisplayList Field(BackgroundName::Mode mode, int variant, float time, float unitX) {
    DisplayList list;
    list.width = kW;
    list.height = kH;
    // Each layer is wider than the picture: 640 * 1.125 = 720, so it reaches 40 pixels past either
    // side.
    for (int layer = 0; layer < static_cast<int>(kBackgroundLayers.size()); ++layer)
        DrawBackgroundPicture(BackgroundSprite(mode, layer, variant), {kW / 2, kH / 2}, {kW * 1.125f, kH}, Color::White(),
                              time, list);
    // Counts the background's items alone, so it must be taken before the unit's are added.
    list.stillItems = static_cast<uint32_t>(list.items.size());
    list.AddCircle({unitX, 250}, 30, {0.8f, 0.1f, 0.1f, 1});
    list.AddRect({unitX, 200}, {60, 8}, {0, 0, 0, 0.5f});
    DrawItem& name = list.BeginText({unitX, 180}, {120, 24}, 18, Color::White());
    name.outlineWidth = 2;
    list.AddRun("Archer", Color::White());
    return list;
}

struct Painter {
    World world;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SdlRenderer painter{renderer, world.resources, world.log, surface};
    Painter() { EXPECT_TRUE(painter.Open(std::string(TENFOLD_ASSETS_DIR) + "/fonts")); }
    ~Painter() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint8_t> Draw(const DisplayList& list) {
        painter.Draw(list);
        // Flushes SDL's queued drawing; without it the surface might lack part of the frame.
        SDL_RenderPresent(renderer);
        std::vector<uint8_t> px(static_cast<std::size_t>(kW) * kH * 4);
        // Goes row by row because the surface's pitch may exceed 640 * 4 = 2560 bytes, and padding
        // must stay out of the comparison.
        for (int y = 0; y < kH; ++y)
            std::memcpy(px.data() + y * kW * 4, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, kW * 4);
        return px;
    }
};

TEST(StillPictureTest, AFrameFromTheKeptFieldIsTheFrameDrawnAfresh) {
    ASSERT_EQ(TTF_Init(), 0);
    const struct {
        const char* name;
        BackgroundName::Mode mode;
        int variant;
        bool sameAsInOrder;  // where no translucent scenery lies over a moving part
    } fields[] = {
        {"meadow with clouds", BackgroundName::Mode::level, 0, true},
        {"night forest with stars", BackgroundName::Mode::level, 3, true},
        {"arena at night (crowd, torches)", BackgroundName::Mode::arena, 2, false},
        {"prison with torches", BackgroundName::Mode::prison, 0, true},
    };
    for (const auto& f : fields) {
        Painter going, fresh, inOrder;
        going.Draw(Field(f.mode, f.variant, 0.f, 100));
        going.Draw(Field(f.mode, f.variant, 0.5f, 200));  // the unit and its name walk away from where they stood
        // The name's box moves from x 140 to 260 to x 360 to 480, clear of its old place, so
        // leftovers there would show.
        const DisplayList now = Field(f.mode, f.variant, 3.25f, 420);
        const std::vector<uint8_t> kept = going.Draw(now);
        EXPECT_TRUE(kept == fresh.Draw(now)) << f.name;
        if (f.sameAsInOrder) {
            DisplayList plain = now;
            // With no items marked still, the whole list is drawn in its own order.
            plain.stillItems = 0;
            EXPECT_TRUE(kept == inOrder.Draw(plain)) << f.name;
        }
    }
    TTF_Quit();
}

}  // namespace
}  // namespace tf
