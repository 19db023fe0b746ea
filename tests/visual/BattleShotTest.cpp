#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "visual/GameShot.h"

namespace tf::visualtest {
namespace {

// The side colours of the shipped scene (assets/content/scene.json).
const Color kHeroLife{0x4C / 255.f, 0xD9 / 255.f, 0x59 / 255.f, 1};
const Color kEnemyLife{0xEB / 255.f, 0x42 / 255.f, 0x38 / 255.f, 1};

struct Shot {
    Image img;
    std::string error;
};

Shot TakeShot(const std::string& name, const std::vector<Saved>& profile, const std::string& args) {
    Shot s;
    const std::string db = WriteProfile(name, profile);
    const std::string png = ::testing::TempDir() + "tenfold-" + name + ".png";
    const int code = Shoot(db, png, args);
    RemoveProfile(db);
    if (code != 0) {
        s.error = "the program exited with " + std::to_string(code);
        return s;
    }
    s.error = ReadPng(png, s.img);
    std::remove(png.c_str());
    return s;
}

// Unit life bars hang over the field, below the side panels at the top of the screen.
int FieldPixels(const Image& img, Color c) { return CountColour(img, c, 12, 0, img.height / 7, img.width, img.height); }
// The dark outline every figure is drawn with.
int FigurePixels(const Image& img, int x0, int x1) {
    return CountColour(img, {0.09f, 0.07f, 0.1f, 1}, 8, x0, img.height / 7, x1, img.height * 6 / 7);
}

const std::vector<Saved> kSquad = VeteranProfile({"Avenger", "Assassin", "Avenger"}, 4);

TEST(BattleShotTest, PlacementShowsBothSidesAndTheStartButton) {
    const Shot s = TakeShot("placement", kSquad, "--campaign --frames 60");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.img.width, 1280);
    // Each side's panel bar at the top, full.
    EXPECT_GT(CountColour(s.img, kHeroLife, 12, 0, 0, 640, 100), 6000);
    EXPECT_GT(CountColour(s.img, kEnemyLife, 12, 640, 0, 1280, 100), 6000);
    // The squad on the left half of the field, the enemies on the right.
    EXPECT_GT(FigurePixels(s.img, 0, 640), 3 * 150);
    EXPECT_GT(FigurePixels(s.img, 640, 1280), 2 * 150);
    // The start button's caption at the bottom centre.
    EXPECT_GT(BrightPixels(s.img, 520, 600, 760, 700), 150);
}

TEST(BattleShotTest, ABattleFourSecondsInShowsClockBarsAndUnits) {
    struct Case {
        const char* name;
        const char* size;
        int width, height;
        int clockPixels;  // the interface is smaller on a narrow screen
    };
    for (const Case c : {Case{"landscape", "1280x720", 1280, 720, 150}, Case{"portrait", "720x1280", 720, 1280, 60}}) {
        const Shot s = TakeShot(std::string("battle-") + c.name, kSquad,
                                std::string("--start-battle --frames 240 --size ") + c.size);
        ASSERT_EQ(s.error, "") << c.name;
        ASSERT_EQ(s.img.width, c.width);
        ASSERT_EQ(s.img.height, c.height);
        // The clock in the top centre: white digits on its dark panel.
        EXPECT_GT(BrightPixels(s.img, c.width / 2 - 60, 0, c.width / 2 + 60, c.height / 8), c.clockPixels) << c.name;
        // Both sides' life bars over their units, and the figures inside the screen.
        EXPECT_GT(FieldPixels(s.img, kHeroLife), 3 * 40) << c.name;
        EXPECT_GT(FieldPixels(s.img, kEnemyLife), 2 * 40) << c.name;
        EXPECT_GT(FigurePixels(s.img, 0, c.width), 5 * 120) << c.name;
    }
}

}  // namespace
}  // namespace tf::visualtest
