/*
 * Runs the World's resource loader against a small folder written to disk for each test. SetUp
 * writes a text, the start of a PNG and a file that is no picture, then points the loader at the
 * folder and collects its log lines in a vector. The tests follow a resource through loading,
 * caching, replacement and release, and use the number of log lines to check that failures are
 * reported while successes stay quiet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/World.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

struct ResourcesTest : ::testing::Test {
    World world;
    // Each case has its own folder: ctest runs the cases in parallel.
    fs::path root = fs::path(::testing::TempDir()) /
                    ("tenfold-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::vector<std::string> lines;

    void SetUp() override {
        // Clears what an interrupted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(root);
        Write("Ranking/Month_1.txt", "Aldric 10\nBrenna 12\n");
        // A PNG's signature and header chunk are enough for its size: 64 x 32.
        const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                     0,    0,   0,   64,  0,    0,    0,    32,   8, 2, 0, 0, 0, 0, 0, 0, 0};
        // The length is passed along because the bytes contain zeros; built from the pointer
        // alone, the string would end after the 8 bytes of the signature.
        Write("StaticSprites/1_Common/Avenger.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
        Write("Items/Ring/3.png", "not a picture");
        world.resources.SetRoot(root.string());
        world.log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { fs::remove_all(root); }
    // Binary mode writes the bytes as given, so line ends are not translated and the texts compare
    // equal on any platform.
    void Write(const std::string& rel, const std::string& bytes) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
};

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtensionAndCaches) {
    auto text = world.resources.LoadText("Ranking/Month_1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Aldric 10\nBrenna 12\n");
    // Compares the handles, not the texts: the second load must return the very object the first
    // one made.
    EXPECT_EQ(world.resources.LoadText("Ranking/Month_1"), text);

    auto pic = world.resources.LoadPicture("StaticSprites/1_Common/Avenger");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width, 64);
    EXPECT_EQ(pic->height, 32);
    // The path is kept as it was asked for, without the extension found on disk.
    EXPECT_EQ(pic->path, "StaticSprites/1_Common/Avenger");
    EXPECT_EQ(world.resources.LoadPicture("StaticSprites/1_Common/Avenger.png")->width, 64);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ResourcesTest, AReplacedTextWinsOverTheFileAndItsCachedCopy) {
    ASSERT_TRUE(world.resources.LoadText("Ranking/Month_1"));  // cached
    // Replaced under a name with its extension and then loaded without it, so both spellings must
    // lead to the same entry.
    world.resources.ReplaceText("Ranking/Month_1.txt", "Cedric 40\n");
    EXPECT_EQ(world.resources.LoadText("Ranking/Month_1")->text, "Cedric 40\n");
    world.resources.ReplaceText("Ranking/Month_2", "Dara 5\n");  // no file behind it
    EXPECT_EQ(world.resources.LoadText("Ranking/Month_2")->text, "Dara 5\n");
    // Passing nullopt makes the text missing instead of bringing the file back: Month_1.txt is
    // still on disk, yet the load fails and logs one line.
    world.resources.ReplaceText("Ranking/Month_1.txt", std::nullopt);
    EXPECT_FALSE(world.resources.LoadText("Ranking/Month_1"));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ResourcesTest, MissingOddOrDamagedGivesEmptyAndOneLineEach) {
    // Among these are a picture that does not exist, a path that climbs out of the root, an
    // absolute path and a file whose bytes are not a picture. Each must give an empty result and
    // exactly one log line.
    const char* const bad[] = {"StaticSprites/2_Rare/Nobody", "../outside", "/etc/passwd", "Items/Ring/3", ""};
    for (const char* path : bad) EXPECT_FALSE(world.resources.LoadPicture(path)) << path;
    EXPECT_EQ(lines.size(), std::size(bad));
    EXPECT_FALSE(world.resources.LoadText("Ranking/Month_13"));
    EXPECT_FALSE(world.resources.LoadText("Ranking"));  // a folder is not a text
    EXPECT_EQ(lines.size(), std::size(bad) + 2);
}

TEST_F(ResourcesTest, ReleaseUnusedDropsOnlyWhatNobodyHolds) {
    auto held = world.resources.LoadText("Ranking/Month_1");
    // The result is not kept, so the cache alone holds the picture and ReleaseUnused may drop it,
    // while held protects the text.
    world.resources.LoadPicture("StaticSprites/1_Common/Avenger");
    EXPECT_EQ(world.resources.CachedCount(), 2u);
    EXPECT_EQ(world.resources.ReleaseUnused(), 1u);
    EXPECT_EQ(world.resources.CachedCount(), 1u);
    EXPECT_EQ(world.resources.LoadText("Ranking/Month_1"), held);
    // Once the last outside handle is gone, the text can be released as well and the cache ends up
    // empty.
    held.reset();
    EXPECT_EQ(world.resources.ReleaseUnused(), 1u);
    EXPECT_EQ(world.resources.CachedCount(), 0u);
}

}  // namespace
}  // namespace tf
