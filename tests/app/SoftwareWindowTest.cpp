/*
 * Checks a window that shows a picture drawn in memory, on SDL's offscreen driver so that no
 * display is needed. The test fits the picture to the window, fills it, presents it and reads the
 * window's own surface back, then resizes the window and fits again. Fit returns true when the
 * picture was made anew, false when it was kept.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "app/desktop/SoftwareWindow.h"

namespace tf {
namespace {

struct OffscreenWindow : ::testing::Test {
    SDL_Window* window = nullptr;
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // TearDown runs after a skipped or failed SetUp as well, when there may be no window.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// What is drawn into the picture reaches the window's surface in the window's own layout,
// and a new window size gets a new picture of that size.
TEST_F(OffscreenWindow, ThePictureReachesTheWindowInItsColoursAndFollowsItsSize) {
    SoftwareWindow soft(window);
    EXPECT_TRUE(soft.Fit());
    ASSERT_TRUE(soft.ok());
    EXPECT_FALSE(soft.Fit());  // the same size: kept
    EXPECT_EQ(soft.Width(), 64);
    EXPECT_EQ(soft.Height(), 48);
    SDL_Surface* picture = soft.Picture();
    const uint8_t colours[][4] = {{200, 30, 90, 255}, {0, 0, 255, 255}, {255, 128, 0, 255}};
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
            // The colours run in diagonals, so a shift of one pixel sideways or down shows: pixel
            // (63, 47) gets colour (63 + 47) % 3 = 2.
            for (int k = 0; k < 4; ++k) p[k] = colours[(x + y) % 3][k];
        }
    ASSERT_TRUE(soft.Present());
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    ASSERT_NE(screen, nullptr);
    for (int y : {0, 7, 47})
        for (int x : {0, 1, 2, 5, 63}) {
            const auto* at = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch + x * screen->format->BytesPerPixel;
            Uint32 pixel = 0;
            // Copies only as many bytes as the surface has per pixel, which may be under four; the
            // rest of pixel stays zero.
            std::memcpy(&pixel, at, screen->format->BytesPerPixel);
            uint8_t r, g, b;
            SDL_GetRGB(pixel, screen->format, &r, &g, &b);
            const uint8_t* want = colours[(x + y) % 3];
            EXPECT_EQ(r, want[0]) << x << "," << y;
            EXPECT_EQ(g, want[1]) << x << "," << y;
            EXPECT_EQ(b, want[2]) << x << "," << y;
        }
    // Resizing invalidates the window surface, so screen must not be read from here on.
    SDL_SetWindowSize(window, 80, 30);
    EXPECT_TRUE(soft.Fit());
    ASSERT_TRUE(soft.ok());
    EXPECT_EQ(soft.Width(), 80);
    EXPECT_EQ(soft.Height(), 30);
    EXPECT_TRUE(soft.Present());
}

}  // namespace
}  // namespace tf
