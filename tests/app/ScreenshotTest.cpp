#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include <unistd.h>

#include "visual/GameShot.h"

namespace {

using tf::visualtest::Image;

// Pixels of near-white text in a box.
int TextPixelsInBand(const Image& img, int x0, int x1, int y0, int y1) {
    return tf::visualtest::CountColour(img, tf::Color::White(), 55, x0, y0, x1, y1);
}

TEST(ScreenshotTest, OffscreenRenderWritesTheDemoAsPng) {
    const std::string out = ::testing::TempDir() + "tenfold-screenshot-" + std::to_string(::getpid()) + ".png";
    std::remove(out.c_str());
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen '") + TENFOLD_BINARY + "' --demo --screenshot '" + out +
                            "' --frames 30 > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    Image img;
    ASSERT_EQ(tf::visualtest::ReadPng(out, img), "");
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    std::unordered_set<uint32_t> colours;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        colours.insert(uint32_t(img.rgba[i]) << 24 | uint32_t(img.rgba[i + 1]) << 16 | uint32_t(img.rgba[i + 2]) << 8 |
                       img.rgba[i + 3]);
    EXPECT_GT(colours.size(), 100u);

    // The demo's text panel (top right): the English, German and Russian lines are white
    // text 45 pixels apart; the strip under the last line is empty.
    const int left = 700, right = 1240;
    for (int centre : {115, 160, 205}) EXPECT_GT(TextPixelsInBand(img, left, right, centre - 15, centre + 15), 300) << centre;
    EXPECT_EQ(TextPixelsInBand(img, left, right, 328, 345), 0);
    std::remove(out.c_str());
}

}  // namespace
