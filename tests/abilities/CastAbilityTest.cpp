/*
 * Casts area, chained and knock-back abilities inside a simulated world and checks who is hit, for
 * how much and for how long. A test places units by distance around the caster, sets the target
 * and the enemy lists (by Link() or by hand), casts, and reads life, status flags and effects
 * before any time runs. It then advances the world past the durations it configured and looks
 * again. A curAbilityDelay of 0 means the cast was spent, while a value equal to abilityDelay
 * means it was refused. Tables of cases share one world, so later cases sit on a different y.
 */
#include <set>

#include "abilities/AbilityFixture.h"

namespace tf::test {
namespace {

using CastAbility = AbilityFixture;

TEST_F(CastAbility, RoundKickDamagesStunsAndSlidesEveryEnemyInReach) {
    HeroLogic& kicker = Unit("Kicker", "Hero_RoundKick", true, {0, 0, 0},
                             {{"abilityDistance", 4.f}, {"abilityDamage", 10}, {"distance", 2.f}, {"stunTime", 1.5f}});
    // With a reach of 4, A at distance 1 and B at distance 3 are struck and C at 5 is not. A and B
    // lie on different axes, so the slide must go away from the kicker: A ends at x 1 + 2 = 3 and
    // B at y 3 + 2 = 5.
    HeroLogic& a = Unit("A", "HeroLogic", false, {1, 0, 0}, {{"allLife", 100}});
    HeroLogic& b = Unit("B", "HeroLogic", false, {0, 3, 0}, {{"allLife", 100}});
    HeroLogic& c = Unit("C", "HeroLogic", false, {5, 0, 0}, {{"allLife", 100}});
    Link();
    kicker.targetAbility = &a;
    Cast(kicker, 1);
    EXPECT_EQ(a.curLife, 90);
    EXPECT_EQ(b.curLife, 90);
    EXPECT_EQ(c.curLife, 100);
    EXPECT_TRUE(a.nowIsStun && b.nowIsStun);
    EXPECT_FALSE(c.nowIsStun);
    // ASSERT stops the test here if the count is wrong, because the next line indexes the list.
    ASSERT_EQ(EffectsOn(kicker).size(), 2u);
    EXPECT_FLOAT_EQ(EffectsOn(kicker)[0]->transform.localEulerAngles.z, -90.f);  // facing right

    // 0.375 s is a quarter of the 1.5 s stun. An even slide of 2 units would have covered 0.5 by
    // now, so a smaller positive distance shows the slow start.
    world.RunFor(0.375);
    const float quarter = a.transform().position().x - 1;
    EXPECT_GT(quarter, 0.f);
    EXPECT_LT(quarter, 0.5f);  // eased: slower than even at the start
    // This makes 1.375 s, still inside the stun. The next step brings it to 1.575 s, when the
    // stun, both effects and the slide must all be over.
    world.RunFor(1.0);
    EXPECT_TRUE(a.nowIsStun);
    EXPECT_EQ(EffectsOn(kicker).size(), 2u);
    world.RunFor(0.2);
    EXPECT_FALSE(a.nowIsStun || b.nowIsStun);
    EXPECT_TRUE(EffectsOn(kicker).empty());
    EXPECT_NEAR(a.transform().position().x, 3.f, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 5.f, 1e-4);
    EXPECT_FLOAT_EQ(c.transform().position().x, 5.f);
}

// The mirror sends back the stun and cancels the damage, but not the push: the target still slides
// from x 2 to 2 + 2 = 4.
TEST_F(CastAbility, KickOnAMirroringTargetStunsTheKickerButStillPushesTheTarget) {
    HeroLogic& kicker = Unit("Kicker", "Hero_Kick", true, {0, 0, 0},
                             {{"abilityDistance", 4.f}, {"abilityDamage", 10}, {"distance", 2.f}, {"stunTime", 1.f}});
    HeroLogic& t = Unit("T", "HeroLogic", false, {2, 0, 0}, {{"allLife", 100}, {"nowIsMirror", true}});
    Link();
    kicker.targetAbility = &t;
    Cast(kicker, 1);
    EXPECT_TRUE(kicker.nowIsStun);
    EXPECT_FALSE(t.nowIsStun);
    EXPECT_EQ(t.curLife, 100);  // no damage
    world.RunFor(1.1);
    EXPECT_NEAR(t.transform().position().x, 4.f, 1e-4);
    EXPECT_FALSE(kicker.nowIsStun);
}

TEST_F(CastAbility, AKnockBackStopsAtTheScreenEdge) {
    // The edge is taken from the camera rather than written as a number, so the test holds for
    // other screen widths.
    const float edge = cam->ScreenToWorldPoint({static_cast<float>(world.screen.width), 0, 0}).x;
    // Kicker and target are 2 apart, inside the reach of 4. An unchecked push of 2 would carry the
    // target from edge - 1 to edge + 1, so ending at the edge proves the stop.
    HeroLogic& kicker = Unit("Kicker", "Hero_Kick", true, {edge - 3, 0, 0},
                             {{"abilityDistance", 4.f}, {"distance", 2.f}, {"stunTime", 1.f}});
    HeroLogic& t = Unit("T", "HeroLogic", false, {edge - 1, 0, 0}, {{"allLife", 100}});
    Link();
    battle->isBattleStart = true;
    kicker.targetAbility = &t;
    Cast(kicker, 1);
    world.RunFor(1.1);
    EXPECT_NEAR(t.transform().position().x, edge, 0.05f);
}

// Expected results for one kind of area cast. The effect counts are those on the caster and on a
// struck enemy; stuns also decides whether the caster is given a stunTime at all.
struct AreaCase {
    const char* kind;
    std::size_t casterEffects, targetEffects;
    bool stuns;
};

// Who is struck at the moment of the cast: enemies at 1 and 3 are, the one at 5 is not.
TEST_F(CastAbility, AreaCastsStrikeOnlyTheEnemiesInReach) {
    // The two kinds show their effect in opposite places: the damage cast on the caster, the stun
    // cast on the enemies it strikes.
    const AreaCase cases[] = {{"Hero_RoundDamage", 1, 0, false}, {"Hero_RoundStun", 0, 1, true}};
    float y = 0;
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string k = c.kind;
        Fields f{{"abilityDistance", 4.f}, {"abilityDamage", 10}};
        if (c.stuns) f["stunTime"] = 1.f;
        HeroLogic& caster = Unit(k, c.kind, true, {0, y, 0}, f);
        std::vector<HeroLogic*> enemies;
        for (float x : {1.f, 3.f, 5.f})
            enemies.push_back(&Unit(k + std::to_string(x), "HeroLogic", false, {x, y, 0}, {{"allLife", 100}}));
        // Rows are 30 apart, far more than the reach of 4, so units left from the first case
        // cannot be struck by the second.
        y += 30;
        caster.allEnemies = enemies;
        caster.targetAbility = enemies[0];
        Cast(caster, 1);
        for (int i = 0; i < 3; ++i) {
            const bool struck = i < 2;
            EXPECT_EQ(enemies[i]->curLife, struck ? 90 : 100) << i;
            EXPECT_EQ(enemies[i]->nowIsStun, struck && c.stuns) << i;
            EXPECT_EQ(EffectsOn(*enemies[i]).size(), struck ? c.targetEffects : 0u) << i;
        }
        EXPECT_EQ(EffectsOn(caster).size(), c.casterEffects);
        EXPECT_EQ(caster.curAbilityDelay, 0.f);
        world.RunFor(2.05);
        EXPECT_TRUE(EffectsOn(caster).empty());
        EXPECT_TRUE(EffectsOn(*enemies[0]).empty());
    }
}

// With countTarget 2, one enemy gives one distinct target and five enemies give two. Which ones
// are drawn is left to chance, so the test counts targets and does not name them.
TEST_F(CastAbility, StormArrowsGoAtDistinctRandomEnemiesUnlisted) {
    for (int count : {1, 5}) {
        SCOPED_TRACE(count);
        battle->allEnemies.clear();
        const float y = count * 30.f;
        HeroLogic& storm = Unit("Storm" + std::to_string(count), "Hero_RoundDamageDistance", true, {0, y, 0},
                                {{"abilityDistance", 40.f}, {"countTarget", 2}});
        storm.abilityPrebab = arrowTemplate;
        std::vector<HeroLogic*> enemies;
        // The enemies stand at x 10, 12, 14 and so on up to 18, all within the reach of 40, so
        // distance rules none of them out.
        for (int i = 0; i < count; ++i)
            enemies.push_back(&Unit("E" + std::to_string(count) + "_" + std::to_string(i), "HeroLogic", false,
                                    {10.f + 2 * i, y, 0}, {{"allLife", 100}}));
        storm.allEnemies = enemies;
        storm.targetAbility = enemies[0];
        Cast(storm, 1);
        std::set<HeroLogic*> aimed;
        for (ProjectileLogic* p : Flying()) {
            EXPECT_TRUE(p->isStormArrow);
            // The set drops repeats, so two arrows at the same enemy would count as one and fail
            // the five-enemy case.
            if (p->hero.Get() == &storm) aimed.insert(p->target.Get());
        }
        EXPECT_EQ(aimed.size(), std::min<std::size_t>(count, 2));
        EXPECT_TRUE(aimed.count(storm.targetAbility.Get()));  // the last enemy aimed at
        // Storm arrows stay out of allFlyWeapons, unlike the shots of the ranged on-hit abilities,
        // which are listed there.
        EXPECT_TRUE(battle->allFlyWeapons.empty());
        EXPECT_EQ(storm.curAbilityDelay, 0.f);
        world.RunFor(3);
    }
}

// Two enemies within 2.5 units of each other and one far away; the random pick decides.
TEST_F(CastAbility, LightningMarksAndHitsTheStruckEnemyAndItsNeighbours) {
    struct Case {
        int pick;
        std::vector<int> life;
    };
    // The enemies stand at 5, 7 and 15. Picking either of the first two hits both, as they are 2
    // apart; picking the third hits it alone, 8 from its nearest neighbour. An abilityDamage of 10
    // costs a struck enemy 15 life here.
    const Case cases[] = {{0, {85, 85, 100}}, {1, {85, 85, 100}}, {2, {100, 100, 85}}};
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        HeroLogic& mage = Unit("Mage" + std::to_string(c.pick), "Hero_Lightning", true, {0, y, 0},
                               {{"abilityDistance", 30.f}, {"abilityDamage", 10}, {"lightningTime", 2.f}});
        std::vector<HeroLogic*> enemies;
        for (float x : {5.f, 7.f, 15.f})
            enemies.push_back(&Unit("L" + std::to_string(c.pick) + std::to_string(x), "HeroLogic", false, {x, y, 0},
                                    {{"allLife", 100}}));
        y += 30;
        mage.allEnemies = enemies;
        mage.targetAbility = enemies[0];
        // Fixes the random draw, so the pick is known even though targetAbility is the first enemy
        // in all three cases.
        world.random.Script({static_cast<double>(c.pick)});
        Cast(mage, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(enemies[i]->curLife, c.life[i]) << i;
            EXPECT_EQ(enemies[i]->nowIsLightning, c.life[i] < 100) << i;
        }
        // A neighbour is hurt and marked as well, but the effect is checked on the picked enemy.
        EXPECT_EQ(EffectsOn(*enemies[c.pick]).size(), 1u);
        world.RunFor(2.1);
    }
}

TEST_F(CastAbility, RicochetBouncesToTheNearestNotYetHitAndResetsItsTimer) {
    struct Case {
        int countTarget;
        std::vector<int> life;  // enemies at 2, 4, 5.5 and 12
    };
    // countTarget counts the bounces after the first hit: 0 hurts the target alone, 2 adds the
    // enemies at 4 and 5.5. With 5 the one at 12 is still spared, being 6.5 beyond the last one
    // hit. The enemy at 5.5 is outside the caster's own reach of 4, so it can be hit by a bounce
    // but not directly.
    const Case cases[] = {{0, {90, 100, 100, 100}}, {2, {90, 90, 90, 100}}, {5, {90, 90, 90, 100}}};
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countTarget);
        const std::string k = std::to_string(c.countTarget);
        HeroLogic& r = Unit("Ricochet" + k, "Hero_Ricochet", true, {0, y, 0},
                            {{"abilityDistance", 4.f}, {"abilityDamage", 10}, {"nowIsMotivation", true},
                             {"countTarget", c.countTarget}});
        std::vector<HeroLogic*> enemies;
        for (float x : {5.5f, 2.f, 12.f, 4.f})  // list order is not distance order
            enemies.push_back(&Unit("R" + k + std::to_string(x), "HeroLogic", false, {x, y, 0}, {{"allLife", 100}}));
        y += 30;
        r.allEnemies = enemies;
        r.targetAbility = enemies[1];
        Cast(r, 1);
        // The life table is ordered by distance and the list is not, so the indices 1, 3, 0, 2
        // stand for the enemies at 2, 4, 5.5 and 12.
        EXPECT_EQ(enemies[1]->curLife, c.life[0]);
        EXPECT_EQ(enemies[3]->curLife, c.life[1]);
        EXPECT_EQ(enemies[0]->curLife, c.life[2]);
        EXPECT_EQ(enemies[2]->curLife, c.life[3]);
        EXPECT_EQ(r.curAbilityDelay, 0.f);
        world.RunFor(2.1);
    }
}

TEST_F(CastAbility, CastOutOfReachDoesNothingAndKeepsTheTimerFull) {
    for (const char* kind : {"Hero_Kick", "Hero_RoundKick", "Hero_RoundStun", "Hero_RoundDamage",
                             "Hero_RoundDamageDistance", "Hero_Lightning", "Hero_Ricochet"}) {
        SCOPED_TRACE(kind);
        // The target at 4.5 is just outside the reach of 4.
        HeroLogic& u = Unit(std::string("Far ") + kind, kind, true, {0, 0, 0}, {{"abilityDistance", 4.f}});
        HeroLogic& t = Unit(std::string("Target ") + kind, "HeroLogic", false, {4.5f, 0, 0}, {{"allLife", 100}});
        u.allEnemies = {&t};
        u.targetAbility = &t;
        Cast(u);
        // A refused cast must leave the timer full and the unit free to act, so that it can try
        // again as soon as the target comes into reach.
        EXPECT_EQ(u.curAbilityDelay, u.abilityDelay);
        EXPECT_TRUE(u.isCanAttackCast);
        EXPECT_EQ(t.curLife, 100);
    }
    EXPECT_TRUE(events.casts.empty());
}

}  // namespace
}  // namespace tf::test
