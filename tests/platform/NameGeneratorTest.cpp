/*
 * Checks that generated names fit the length limit, look like words and repeat for the same random
 * seed.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/Random.h"
#include "platform/NameGenerator.h"

namespace tf {
namespace {

TEST(SyllableNameGenerator, DeterministicPronounceableAndShort) {
    SyllableNameGenerator names;
    Random a(42), b(42);
    std::set<std::string> distinct;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = names.Next(a);
        ASSERT_EQ(name, names.Next(b));
        ASSERT_FALSE(name.empty());
        ASSERT_LE(name.size(), NameGenerator::kMaxLength);
        // The cast is needed because isupper is undefined for a negative char.
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (size_t c = 1; c < name.size(); ++c) ASSERT_TRUE(std::islower(static_cast<unsigned char>(name[c]))) << name;
        // The first letter is a capital and so does not match here; a lower-case vowel or y must
        // follow it.
        ASSERT_EQ(name.find_first_of("aeiouy", 0) == std::string::npos, false) << name;
        distinct.insert(name);
    }
    EXPECT_GT(distinct.size(), 500u);
}

TEST(SyllableNameGenerator, ScriptedOutOfRangeDrawsStillGiveAName) {
    SyllableNameGenerator names;
    Random r;
    r.Script({1e6, -5, 99});
    const std::string name = names.Next(r);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), NameGenerator::kMaxLength);
}

TEST(ScriptedNameGenerator, HandsOutTheScriptThenSyllableNames) {
    ScriptedNameGenerator names;
    names.names = {"Morwen", "", "AVeryLongNameThatGoesOnAndOn"};
    Random r;
    EXPECT_EQ(names.Next(r), "Morwen");
    // The empty entry is passed over, and the long one is cut to its first 16 characters; with the
    // script used up, the next name comes from syllables.
    EXPECT_EQ(names.Next(r), "AVeryLongNameTha");
    EXPECT_FALSE(names.Next(r).empty());
}

}  // namespace
}  // namespace tf
