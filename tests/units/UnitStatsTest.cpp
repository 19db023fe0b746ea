/*
 * Checks the numbers a unit starts a battle with. The tests build units with Spawn, which leaves
 * them not yet set up, then call SetupStartLife or SetupLevels themselves. Saved levels, items and
 * squad bonuses go in through the preference store and every random draw of the table is scripted,
 * so the results are exact. The order is fixed: save the values, spawn, script the draws, then set
 * up.
 */
#include "units/UnitFixture.h"

namespace tf::test {
namespace {

struct StatCase {
    const char* name;
    bool hero;
    Fields fields;
    std::map<std::string, int> savedInts;
    std::map<std::string, std::string> savedTexts;
    bool bot;
    std::vector<double> draws;  // range, range, [speed: player side], ability spread, attack spread
    int life;
    int damageMax;
    float abilityDelayInfo;
    float attackDistance;
};

// Has to stay above kCases, which copies it while the file's globals are initialised from top to
// bottom.
const Fields kAvenger{{"personName", std::string("Avenger")}, {"allLife", 100}, {"attackDamageMax", 20},
                      {"abilityDelay", 5.f}, {"attackDistance", 2.f}};

// Takes f by value, so kAvenger itself is never changed. A field present in both gets the value
// from more.
Fields With(Fields f, const Fields& more) {
    for (const auto& [k, v] : more) f[k] = v;
    return f;
}

// Expected numbers follow 5 % of the template per level above 1: at level 10, life is 100 + 9 * 5
// = 145 and damage 20 + 9 * 1 = 29. Halves go to the even number: 52.5 gives 52, 73.5 gives 74.
// The tutorial doubles 145 to 290, and the human bonus makes it 167. A worn item with 20 life at
// level 10 counts as 30, while the item saved as 0 adds none of its 500.
const StatCase kCases[] = {
    {"level 10", true, kAvenger, {{"Avenger_lvl", 10}}, {}, false, {1.7, 1.5, 1, 2.8, 3}, 145, 29, 2.8f, 4.f},
    {"tutorial done doubles first", true, With(kAvenger, {{"attackDistance", 3.f}}),
     {{"Avenger_lvl", 10}, {"isTutorEnd", 1}}, {}, false, {1.5, 1.5, 1, 3.3, 4}, 290, 29, 3.3f, 4.5f},
    {"automatic play is not toughened", true, kAvenger, {{"Avenger_lvl", 10}, {"isTutorEnd", 1}}, {}, true,
     {1.6, 1.6, 1, 2.8, 3}, 145, 29, 2.8f, 4.f},
    {"human squad bonus", true, kAvenger, {{"Avenger_lvl", 10}}, {{"SquadBonus", "Human"}}, false,
     {1.6, 1.6, 1, 2.8, 3}, 167, 29, 2.8f, 4.f},
    {"undead squad bonus", true, kAvenger, {{"Avenger_lvl", 1}}, {{"SquadBonus", "Undead"}}, false,
     {1.6, 1.6, 1, 5, 3}, 100, 22, 5.f, 4.f},
    {"unknown squad bonus", true, kAvenger, {{"Avenger_lvl", 1}}, {{"SquadBonus", "Elf"}}, false,
     {1.6, 1.6, 1, 5, 3}, 100, 20, 5.f, 4.f},
    {"life gain 2.5 adds 2", true, With(kAvenger, {{"allLife", 50}}), {{"Avenger_lvl", 2}}, {}, false,
     {1.6, 1.6, 1, 5, 3}, 52, 21, 4.8f, 4.f},
    {"life gain 3.5 adds 4", true, With(kAvenger, {{"allLife", 70}}), {{"Avenger_lvl", 2}}, {}, false,
     {1.6, 1.6, 1, 5, 3}, 74, 21, 4.8f, 4.f},
    {"level 1 keeps the template", true, kAvenger, {{"Avenger_lvl", 1}}, {}, false, {1.6, 1.6, 1, 5, 3}, 100, 20,
     5.f, 4.f},
    {"worn items at their level", true, kAvenger,
     {{"Avenger_lvl", 1}, {"AvengerItem_2", 1}, {"AvengerLvl_2", 10}, {"AvengerHp_2", 20}, {"AvengerDamage_2", 4},
      {"AvengerItem_3", 0}, {"AvengerHp_3", 500}},
     {}, false, {1.6, 1.6, 1, 5, 3}, 130, 24, 4.25f, 4.f},
    {"a missing saved level counts as 1", true, kAvenger, {}, {}, false, {1.6, 1.6, 1, 5, 3}, 100, 20, 5.f, 4.f},
    {"enemy keeps its level and gets no items or bonus", false, With(kAvenger, {{"level", 10}}),
     {{"Avenger_lvl", 3}, {"AvengerItem_0", 1}, {"AvengerHp_0", 50}}, {{"SquadBonus", "Human"}}, false,
     {1.6, 1.6, 2.8, 3}, 145, 29, 2.8f, 4.f},
};

using UnitStats = UnitFixture;

TEST_F(UnitStats, SetupStartLifeScalesByLevelItemsAndBonus) {
    for (const StatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const auto& [k, v] : c.savedInts) prefs().SetInt(k, v);
        for (const auto& [k, v] : c.savedTexts) prefs().SetString(k, v);
        // Saved for every case, but it shows only where item 2 is worn: there the delay shown
        // drops from 5 to 4.25.
        prefs().SetFloat("AvengerAbility_2", 0.5f);
        battle->isBot = c.bot;
        HeroLogic& u = Spawn("Avenger", c.hero, {}, c.fields);
        // Drops draws left over from an earlier case. The count is read after Spawn, so it covers
        // SetupStartLife alone, and a draw added or removed there fails the case instead of
        // silently shifting the later values.
        world.random.ClearScript();
        for (double d : c.draws) world.random.Script({d});
        const uint64_t before = world.random.DrawCount();
        u.SetupStartLife();
        EXPECT_EQ(world.random.DrawCount() - before, c.draws.size());
        EXPECT_EQ(u.allLife, c.life);
        EXPECT_EQ(u.attackDamageMax, c.damageMax);
        EXPECT_FLOAT_EQ(u.abilityDelayInfo, c.abilityDelayInfo);
        EXPECT_FLOAT_EQ(u.attackDistance, c.attackDistance);
        // Counted from the end because the enemy's list is one shorter: it has no speed draw, and
        // its speed is expected to be 1.
        EXPECT_FLOAT_EQ(u.abilityDelay, static_cast<float>(c.draws[c.draws.size() - 2]));
        if (!c.hero) {
            EXPECT_FLOAT_EQ(u.speed, 1.f);
        }
        // The cases share one store. Without this, a saved isTutorEnd or SquadBonus would change
        // the next case, and the one about a missing level would find a level.
        prefs().DeleteAll();
    }
}

// The scripted ability draw of 0.05 lies under the floor, so both the delay used and the delay
// shown must come out as 0.1.
TEST_F(UnitStats, AbilityDelayNeverEndsBelowOneTenth) {
    HeroLogic& u = Spawn("Avenger", true, {}, With(kAvenger, {{"abilityDelay", 0.15f}}));
    prefs().SetInt("Avenger_lvl", 1);
    world.random.Script({1.6, 1.6, 1, 0.05, 3});
    u.SetupStartLife();
    EXPECT_FLOAT_EQ(u.abilityDelay, 0.1f);
    EXPECT_FLOAT_EQ(u.abilityDelayInfo, 0.1f);
}

TEST_F(UnitStats, SetupLevelsTakesTheTemplateApart) {
    HeroLogic& u = Spawn("Ghoul", false, {3, 1, 0}, {{"factionCard", std::string("undead")}, {"allLife", 40}});
    u.SetupLevels({1, 0, 0, 1}, {0.2f, 0, 0, 1});
    // An ASSERT, because the lines below dereference these pointers.
    ASSERT_TRUE(u.body && u.anim && u.material && u.imgLife && u.imgLifeBack && u.timeAttack && u.timeCast &&
                u.damagePos && u.canvasLife && u.canvasTime);
    // The body is found as the fourth child, so the order of the template's children matters here.
    EXPECT_EQ(u.body, &u.gameObject().GetChild(3)->transform);
    EXPECT_FALSE(u.isCanRessurected);
    EXPECT_FALSE(u.isCanBeSkeleton);
    EXPECT_EQ(u.body->localEulerAngles, (Vec3{0, 180, 0}));  // enemies face left
    EXPECT_EQ(u.imgLife->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(u.canvasLife->activeSelf());
    EXPECT_FALSE(u.canvasTime->activeSelf());
    EXPECT_EQ(u.material->GetColor("_Color"), (Color{1, 1, 1, 0}));
    EXPECT_EQ(u.curLife, u.allLife);
    EXPECT_EQ(u.startPosition, (Vec2{3, 1}));
    // The depth is set by the frame, not by SetupLevels. At (3, 1) it is 1 - 15 + 0.3 = -13.7, so
    // a unit lower on the field gets a smaller z.
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(u.transform().position().z, 1.f - 15.f + 0.3f);  // drawing depth follows y and x
}

}  // namespace
}  // namespace tf::test
