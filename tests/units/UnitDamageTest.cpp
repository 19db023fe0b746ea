/*
 * Calls GetDamage directly, without an attack, and follows one hit through status factors,
 * dodging, reflection and death. Results are read from three places that must agree: the unit's
 * life, the life total and lists of its side in the battle, and the observer's record. Expected
 * numbers assume the full hit is passed in, so randomness enters only through evasion, where it is
 * scripted.
 */
#include "units/UnitFixture.h"

namespace tf::test {
namespace {

using UnitDamage = UnitFixture;

// The statuses are field names set to true before the unit is placed; taken is the life lost after
// all factors and rounding.
struct MultiplierCase {
    const char* name;
    std::vector<const char*> statuses;
    float hit;
    int taken;
    bool visible;
};

// Berserk and fear double the hit, lightning adds half and a shield halves it: 10 * 2 * 1.5 * 2 =
// 60, and 10 * 0.5 * 1.5 * 2 = 15. The hits of 5 and 7 behind a shield give 2.5 and 3.5, which
// tell rounding to even (2 and 4) from rounding up (3 and 4).
TEST_F(UnitDamage, StatusesMultiplyTheHitInOrderAndRoundHalfToEven) {
    const MultiplierCase cases[] = {
        {"plain", {}, 10, 10, true},
        {"berserk", {"nowIsBerserk"}, 10, 20, true},
        {"shield", {"nowIsShieldUp"}, 10, 5, true},
        {"lightning", {"nowIsLightning"}, 10, 15, true},
        {"fear", {"nowIsFear"}, 10, 20, true},
        {"berserk lightning fear", {"nowIsBerserk", "nowIsLightning", "nowIsFear"}, 10, 60, true},
        {"shield lightning fear", {"nowIsShieldUp", "nowIsLightning", "nowIsFear"}, 10, 15, true},
        {"2.5 rounds to 2", {"nowIsShieldUp"}, 5, 2, true},
        {"3.5 rounds to 4", {"nowIsShieldUp"}, 7, 4, true},
        {"astral form", {"nowIsAstral", "nowIsBerserk"}, 10, 0, false},
        {"zero hit still shows", {}, 0, 0, true},
    };
    HeroLogic& attacker = Place("Attacker", true, {0, 0, 0});
    for (const MultiplierCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fields f{{"allLife", 1000}};
        for (const char* s : c.statuses) f[s] = true;
        HeroLogic& u = Place(c.name, false, {1, 0, 0}, f);
        Link();
        observer.hits.clear();
        u.GetDamage(c.hit, &attacker);
        EXPECT_EQ(u.curLife, 1000 - c.taken);
        // Measured against the side's maximum and not a fixed number, because every pass places
        // one more enemy.
        EXPECT_EQ(battle->enemyLife.total, battle->enemyLife.maximum - c.taken);
        ASSERT_EQ(observer.hits.size(), 1u);
        EXPECT_EQ(observer.hits[0].visible, c.visible);
        // Reads as "visible implies isDamage"; for an invisible hit nothing is demanded.
        EXPECT_EQ(u.isDamage || !c.visible, true);  // a visible hit starts the hurt reaction
    }
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "Start damage 0"), logLines.end());
}

// The scripted draws lie on both sides of the limit: 49 dodges, 50 is hit for the full 10. A
// dodged hit is still recorded, but as not visible.
TEST_F(UnitDamage, EvasionDodgesOnDrawsBelowFifty) {
    HeroLogic& attacker = Place("Attacker", true, {0, 0, 0});
    HeroLogic& u = Place("Dodger", false, {1, 0, 0}, {{"allLife", 100}, {"nowIsEvasion", true}});
    Link();
    world.random.Script({49, 50});
    u.GetDamage(10, &attacker);
    EXPECT_EQ(u.curLife, 100);
    u.GetDamage(10, &attacker);
    EXPECT_EQ(u.curLife, 90);
    ASSERT_EQ(observer.hits.size(), 2u);
    EXPECT_FALSE(observer.hits[0].visible);
    EXPECT_TRUE(observer.hits[1].visible);
}

struct ReflectCase {
    const char* name;
    Fields defender, attacker;
    int defenderTakes, attackerTakes;
};

// The hit of 20 goes back at full size, before the defender's own shield: the defender takes 10,
// the attacker 20. The attacker's shield then halves what comes back. A reflected hit that meets
// another mirror or damage back is lost, which is what stops two such units from hitting each
// other endlessly.
TEST_F(UnitDamage, ReflectionsGoBackOnceAndNeverBounce) {
    const ReflectCase cases[] = {
        {"damage back, shielded", {{"nowIsDamageBack", true}, {"nowIsShieldUp", true}}, {}, 10, 20},
        {"damage back onto a shielded attacker", {{"nowIsDamageBack", true}}, {{"nowIsShieldUp", true}}, 20, 10},
        {"mirror", {{"nowIsMirror", true}}, {}, 0, 20},
        {"mirror onto a mirrored attacker", {{"nowIsMirror", true}}, {{"nowIsMirror", true}}, 0, 0},
        {"damage back onto damage back", {{"nowIsDamageBack", true}}, {{"nowIsDamageBack", true}}, 20, 0},
        {"mirrored attacker hits a plain unit", {}, {{"nowIsMirror", true}}, 20, 0},
    };
    for (const ReflectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fields d = c.defender, a = c.attacker;
        d["allLife"] = 100;
        a["allLife"] = 100;
        HeroLogic& attacker = Place(std::string(c.name) + " A", true, {0, 0, 0}, a);
        HeroLogic& defender = Place(std::string(c.name) + " D", false, {1, 0, 0}, d);
        Link();
        defender.GetDamage(20, &attacker);
        // Both started at 100, so the difference is the life lost.
        EXPECT_EQ(100 - defender.curLife, c.defenderTakes);
        EXPECT_EQ(100 - attacker.curLife, c.attackerTakes);
    }
}

// Enemy has 7 life and takes a hit of 30, yet the side's total falls from 17 to 10 and not below:
// damage beyond the remaining life isn't counted.
TEST_F(UnitDamage, LethalHitTakesExactlyTheRemainingLifeAndTheDeadAreListed) {
    HeroLogic& hero = Place("Hero", true, {0, 0, 0}, {{"allLife", 50}});
    HeroLogic& enemy = Place("Enemy", false, {1, 0, 0}, {{"allLife", 7}});
    HeroLogic& other = Place("Other", false, {2, 0, 0}, {{"allLife", 10}, {"factionCard", std::string("undead")}});
    Link();
    enemy.GetDamage(30, &hero);
    EXPECT_EQ(enemy.curLife, 0);
    EXPECT_FALSE(enemy.isLife);
    EXPECT_EQ(battle->enemyLife.total, 10);
    EXPECT_EQ(battle->allEnemies, std::vector<HeroLogic*>{&other});
    EXPECT_EQ(hero.allEnemies, std::vector<HeroLogic*>{&other});  // no one targets the dying any more
    // A unit's own lists are relative: allHeroes holds its own side, itself included, and
    // allEnemies its foes, whatever side the battle has it on.
    EXPECT_EQ(other.allHeroes, std::vector<HeroLogic*>{&other});
    EXPECT_EQ(battle->deathsReported, std::vector<std::string>{"Enemy"});

    enemy.GetDamage(5, &hero);  // a second hit on the dying takes nothing and kills no one again
    EXPECT_EQ(battle->enemyLife.total, 10);
    EXPECT_EQ(observer.deaths.size(), 1u);
    EXPECT_EQ(battle->deathsReported.size(), 1u);

    // Death is counted at once, but the object stays active for a short while; by 0.6 s it is
    // switched off and in the lists of the dead.
    EXPECT_TRUE(enemy.gameObject().activeSelf());
    world.RunFor(0.6);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_EQ(battle->allDieEnemies, std::vector<HeroLogic*>{&enemy});
    EXPECT_EQ(battle->allDiePersons, std::vector<HeroLogic*>{&enemy});
    EXPECT_TRUE(battle->allDieHeroes.empty());
}

// The round it decides is in the battle's tests (RoundDecision).
TEST_F(UnitDamage, ReflectedLethalHitKillsTheAttackerBeforeTheStrike) {
    HeroLogic& hero = Place("LastHero", true, {0, 0, 0}, {{"allLife", 5}});
    HeroLogic& enemy = Place("LastEnemy", false, {1, 0, 0}, {{"allLife", 5}, {"nowIsDamageBack", true}});
    Link();
    // The reflected 10 is dealt first and kills the hero, but the strike still lands on the enemy.
    // Both orders below therefore start with LastHero.
    enemy.GetDamage(10, &hero);
    EXPECT_FALSE(hero.isLife);
    EXPECT_FALSE(enemy.isLife);
    EXPECT_EQ(observer.deaths, (std::vector<std::string>{"LastHero", "LastEnemy"}));
    EXPECT_EQ(battle->deathsReported, (std::vector<std::string>{"LastHero", "LastEnemy"}));
}

}  // namespace
}  // namespace tf::test
