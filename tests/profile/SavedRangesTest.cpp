/*
 * Checks that saved numbers are kept within their keys' ranges, both when read and by
 * CheckSavedRanges, which rewrites bad values in the store, logs a line for each and returns how
 * many it replaced. Hero keys are built from names, so the caller passes the names to look at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "profile/SaveKeys.h"
#include "profile/SavedRanges.h"

namespace tf {
namespace {

using namespace SaveKeys;

TEST(SavedRanges, ValuesOutsideTheirKeysRangeReadAsTheNearestAndAreReplacedWithALine) {
    MemoryPreferenceStore prefs;
    std::vector<std::string> lines;
    Log log;
    log.SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    prefs.SetInt("Level", -5);
    prefs.SetInt("CountSquad", 4000);
    prefs.SetInt("Avenger_lvl", INT32_MAX);
    prefs.SetInt("AllGold", 250);
    // NaN fails every ordered comparison, so a plain clamp would let it through; it has to become
    // 0 instead.
    prefs.SetFloat("Music", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("0_HeroPositionX", 1e30f);
    prefs.SetString("AllCrystal", "lots");  // another kind: absent, nothing to replace
    prefs.SetInt(WornItem("Avenger", 2).name, 7);
    prefs.SetInt(IsItem(3, 1).name, -1);

    // Reads are safe before the check already.
    EXPECT_EQ(Read(prefs, Level), 0);
    // Reading limits only the returned value: the check below still finds the bad numbers in the
    // store.
    EXPECT_EQ(Read(prefs, CountSquad), kSquadSlots);
    EXPECT_EQ(Read(prefs, Music), 0.f);

    // The seven are Level, CountSquad, Avenger_lvl, Music, 0_HeroPositionX and the two flags;
    // AllGold is in range and AllCrystal holds text.
    EXPECT_EQ(CheckSavedRanges(prefs, {"Avenger"}, log), 7);
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[0].find("Level holds -5, outside 0..1000000; 0 is used"), std::string::npos) << lines[0];
    EXPECT_EQ(prefs.GetInt("Level"), 0);
    EXPECT_EQ(prefs.GetInt("CountSquad"), 10);
    EXPECT_EQ(prefs.GetInt("Avenger_lvl"), kMaxHeroLevel);
    EXPECT_EQ(prefs.GetInt("AllGold"), 250);
    EXPECT_EQ(prefs.GetFloat("Music"), 0.f);
    EXPECT_EQ(prefs.GetFloat("0_HeroPositionX"), kMaxPosition);
    EXPECT_EQ(Read(prefs, WornItem("Avenger", 2)), 1);
    EXPECT_EQ(prefs.GetInt(IsItem(3, 1).name), 0);
    // The replacements were written back, so a second check finds nothing.
    EXPECT_EQ(CheckSavedRanges(prefs, {"Avenger"}, log), 0);

    // Adding stops at the range instead of wrapping.
    prefs.SetInt("AllGold", INT32_MAX - 3);
    EXPECT_EQ(Add(prefs, AllGold, 500), INT32_MAX);
    EXPECT_EQ(Add(prefs, Level, -40), 0);
}

TEST(SavedRanges, HeroesAreLookedAtByTheBeginningOfTheirKeys) {
    MemoryPreferenceStore prefs;
    Log log;
    log.SetQuiet(true);
    prefs.SetInt(WornRecord("Tamsin", 1).Lvl.name, kMaxHeroLevel + 9);
    prefs.SetInt(WornItem("Tam", 0).name, 5);
    prefs.SetInt("Level", 3);
    // The prefix test works on raw key text, hence the true for "Lev" and for the empty prefix.
    for (const auto& [prefix, held] : std::vector<std::pair<std::string, bool>>{
             {"Tam", true}, {"Tamsin", true}, {"Tamsin1", false}, {"Nobody", false}, {"Lev", true}, {"", true}})
        EXPECT_EQ(prefs.MayHoldKeysStartingWith(prefix), held) << prefix;
    // A name that begins another's, and a hero the store holds nothing of.
    EXPECT_EQ(CheckSavedRanges(prefs, {"Nobody", "Tam", "Tamsin"}, log), 2);
    // The total of 2 means one replacement per key: Tamsin's key also begins with "Tam" but is not
    // counted twice.
    EXPECT_EQ(prefs.GetInt(WornItem("Tam", 0).name), 1);
    EXPECT_EQ(prefs.GetInt(WornRecord("Tamsin", 1).Lvl.name), kMaxHeroLevel);
}

}  // namespace
}  // namespace tf
