/*
 * Checks abilities that work through a strike or a shot. A unit built with typeHero "melee" hits
 * directly, and the tests read life and the recorded hits; without that field the tested kinds
 * shoot, and the tests read the marks on the projectile. Two targets matter: targetAbility and
 * targetAttack can be different units at different distances, and several tests set them apart to
 * show which one decides. Recorded hits pile up over a test and are looked up by the target's
 * name, so table cases give their targets distinct names.
 */
#include "abilities/AbilityFixture.h"

namespace tf::test {
namespace {

using OnHitAbility = AbilityFixture;

TEST_F(OnHitAbility, MeleeColdChillsEveryEnemyInAbilityReachAndShowsItsEffectForColdTime) {
    HeroLogic& frost = Unit("Frost", "Hero_Cold", true, {0, 0, 0},
                            {{"typeHero", std::string("melee")}, {"abilityDistance", 4.f}, {"attackDistance", 1.5f},
                             {"abilityDamage", 12}, {"coldTime", 3.f}});
    HeroLogic* at[3];
    // The distances 1 and 2 are inside the reach of 4, and 5 is outside it.
    const float xs[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i)
        at[i] = &Unit("Enemy" + std::to_string(i), "HeroLogic", false, {xs[i], 0, 0}, {{"allLife", 100}, {"speed", 2.f}});
    Link();
    // The ability target at 2 is beyond the attackDistance of 1.5 but within ability reach, and
    // the attack target at 1 is within both. Both are chilled, for 100 - 12 = 88 life left and a
    // speed of 2 halved to 1.
    frost.targetAbility = at[1];
    frost.targetAttack = at[0];
    Cast(frost);
    EXPECT_EQ(at[0]->curLife, 88);
    EXPECT_EQ(at[1]->curLife, 88);
    EXPECT_EQ(at[2]->curLife, 100);
    EXPECT_TRUE(at[0]->nowIsCold && at[1]->nowIsCold);
    EXPECT_FALSE(at[2]->nowIsCold);
    EXPECT_FLOAT_EQ(at[0]->speed, 1.f);
    EXPECT_EQ(frost.curAbilityDelay, 0.f);
    ASSERT_EQ(EffectsOn(frost).size(), 1u);
    EXPECT_FLOAT_EQ(EffectsOn(frost).front()->transform.localPosition.z, 20.f);  // behind the caster
    // The chill lasts 3 s: 2.9 s is just before its end, and the next 0.2 s passes it. The effect
    // on the caster must go with it.
    world.RunFor(2.9);
    EXPECT_TRUE(at[1]->nowIsCold);
    EXPECT_EQ(EffectsOn(frost).size(), 1u);
    world.RunFor(0.2);
    EXPECT_FALSE(at[1]->nowIsCold);
    EXPECT_TRUE(EffectsOn(frost).empty());
}

// attackDistance 8, abilityDistance 4, ability target within reach, attack target at 6:
// Fire's extra shot is within its reach, Cold's is not, and Cold keeps trying.
TEST_F(OnHitAbility, RangedFireShootsWhereRangedColdKeepsWaiting) {
    struct Case {
        const char* kind;
        const char* timeField;
        bool fires;
    };
    // Cold comes first and must cast nothing, so the Fire case can expect exactly one event
    // without emptying the list.
    for (Case c : {Case{"Hero_Cold", "coldTime", false}, Case{"Hero_Fire", "fireTime", true}}) {
        SCOPED_TRACE(c.kind);
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        const float y = c.fires ? 20.f : 0.f;  // two separate scenes
        // curAbilityDelay starts equal to abilityDelay, so the ability is due from the first pass
        // and the test need not wait five seconds.
        HeroLogic& archer = Unit(std::string("Archer") + c.kind, c.kind, true, {0, y, 0},
                                 {{"attackDistance", 8.f}, {"abilityDistance", 4.f}, {"abilityDelay", 5.f},
                                  {"curAbilityDelay", 5.f}, {"curAttackDelay", 3.f}, {c.timeField, 1.f}});
        HeroLogic& nearOne = Unit(std::string("Near") + c.kind, "HeroLogic", false, {3, y, 0}, {{"allLife", 100}});
        HeroLogic& farOne = Unit(std::string("Far") + c.kind, "HeroLogic", false, {6, y, 0}, {{"allLife", 100}});
        Link();
        archer.targetAbility = &nearOne;
        archer.targetAttack = &farOne;
        battle->roundIsTrue = true;
        archer.StartRoutine(archer.StartBattle());
        world.RunFor(1.0);
        battle->roundIsTrue = false;
        if (c.fires) {
            // The timer started at 5, so a value below 1 shows that it was restarted during this
            // second.
            EXPECT_LT(archer.curAbilityDelay, 1.f);
            ASSERT_EQ(events.casts.size(), 1u);
            EXPECT_EQ(events.casts[0].kind, "Hero_Fire");
            EXPECT_FALSE(battle->allFlyWeapons.empty());
        } else {
            // Cold never restarts its timer here: its ability stays due, and that also holds back
            // the ordinary shot at a target which attackDistance 8 would allow.
            EXPECT_GE(archer.curAbilityDelay, 5.f);
            EXPECT_TRUE(battle->allFlyWeapons.empty());  // and no ordinary shot meanwhile
            EXPECT_TRUE(events.casts.empty());
        }
        archer.StopAllRoutines();
    }
}

// The hit of 20 comes at once, then one tick a second. A tick is 5 % of allLife, 300 * 5 / 100 =
// 15, not of the life left, which would give 14 from 280. In all 20 + 3 * 15 = 65 is lost, leaving
// 235.
TEST_F(OnHitAbility, MeleePoisonHitsThenTicksFivePercentForThreeSeconds) {
    HeroLogic& viper = Unit("Viper", "Hero_Poison", true, {0, 0, 0},
                            {{"typeHero", std::string("melee")}, {"abilityDistance", 4.f}, {"abilityDamage", 20}});
    HeroLogic& target = Unit("Target", "HeroLogic", false, {2, 0, 0}, {{"allLife", 300}});
    Link();
    viper.targetAbility = viper.targetAttack = &target;
    Cast(viper);
    EXPECT_EQ(events.HitsOn("Target"), std::vector<int>{20});
    EXPECT_EQ(EffectsOn(target).size(), 1u);
    // Just past the third tick, so all three have been recorded.
    world.RunFor(3.05);
    EXPECT_EQ(events.HitsOn("Target"), (std::vector<int>{20, 15, 15, 15}));
    EXPECT_EQ(target.curLife, 235);
}

// The ranged forms send one ordinary, listed shot at the attack target, carrying the mark.
TEST_F(OnHitAbility, RangedFormsShootMarkedShotsAtTheAttackTarget) {
    struct Case {
        const char* kind;
        bool poison, stun, doubled;
    };
    const Case cases[] = {{"Hero_Poison", true, false, false},
                          {"Hero_Stun", false, true, false},
                          {"Hero_DoubleDamage", false, false, true}};
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Shots of the previous kind must not be counted in the check for exactly one listed shot.
        battle->allFlyWeapons.clear();
        HeroLogic& archer = Unit(std::string("Archer ") + c.kind, c.kind, true, {0, y, 0},
                                 {{"attackDistance", 12.f}, {"abilityDistance", 12.f}});
        HeroLogic& t = Unit(std::string("Target ") + c.kind, "HeroLogic", false, {10, y, 0}, {{"allLife", 100}});
        y += 30;
        archer.allEnemies = {&t};
        archer.targetAbility = archer.targetAttack = &t;
        Cast(archer);
        ASSERT_EQ(battle->allFlyWeapons.size(), 1u);
        // The list holds the projectile's scene object, so its logic has to be fetched as a
        // component. The ASSERT above keeps index 0 valid.
        auto* shot = battle->allFlyWeapons[0].Get()->GetComponent<ProjectileLogic>();
        EXPECT_EQ(shot->target.Get(), &t);
        EXPECT_EQ(shot->isPoison, c.poison);
        EXPECT_EQ(shot->isStun, c.stun);
        // Poison and stun travel as marks on the shot, but the doubling stays on the archer until
        // the shot lands, and is cleared by the time the 3 s are over.
        EXPECT_EQ(archer.nowIsDouble, c.doubled);  // applied where it lands
        EXPECT_EQ(archer.curAbilityDelay, 0.f);
        world.RunFor(3);
        EXPECT_FALSE(archer.nowIsDouble);
    }
}

// One row of the table: each hit must lie between low and high inclusive, and there must be
// exactly count hits.
struct DoubleCase {
    const char* name;
    const char* kind;
    Fields fields;
    int low, high, count;
    std::size_t effects;  // shown on the target
};

TEST_F(OnHitAbility, DoubleKindsStrikeValues) {
    // With a maximum of 10, double attack gives two hits of 5 to 9. Weakness with a maximum of 9
    // gives exactly 4 twice, which is 9 / 2 in whole numbers. Double damage is one hit of 2 * 10 =
    // 20, and burning brings it down to 13.
    const DoubleCase cases[] = {
        {"double attack", "Hero_DoubleAttack", {{"attackDamageMax", 10}}, 5, 9, 2, 0},
        {"weakened double attack", "Hero_DoubleAttack", {{"attackDamageMax", 9}, {"nowIsWeakness", true}}, 4, 4, 2, 0},
        {"double damage", "Hero_DoubleDamage", {{"attackDamageMax", 10}}, 20, 20, 1, 1},
        {"burning double damage", "Hero_DoubleDamage", {{"attackDamageMax", 10}, {"nowIsFire", true}}, 13, 13, 1, 1},
    };
    float y = 0;
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fields f = c.fields;
        f["typeHero"] = std::string("melee");
        f["abilityDistance"] = 4.f;
        f["attackDistance"] = 2.f;
        const std::string target = std::string("Target ") + c.name;
        HeroLogic& u = Unit(c.name, c.kind, true, {0, y, 0}, f);
        HeroLogic& t = Unit(target, "HeroLogic", false, {1, y, 0}, {{"allLife", 1000}});
        y += 20;
        u.allEnemies = {&t};
        u.targetAbility = u.targetAttack = &t;
        Cast(u);
        // Long enough for the second strike of a double attack, which comes half a second after
        // the first.
        world.RunFor(1.2);
        const std::vector<int> hits = events.HitsOn(target);
        ASSERT_EQ(static_cast<int>(hits.size()), c.count);
        for (int h : hits) {
            EXPECT_GE(h, c.low);
            EXPECT_LE(h, c.high);
        }
        EXPECT_FALSE(u.nowIsDouble);
        EXPECT_EQ(u.curAbilityDelay, 0.f);
        EXPECT_TRUE(u.isCanAttackCast);
        EXPECT_EQ(EffectsOn(t).size(), c.effects);
    }
}

TEST_F(OnHitAbility, DoubleAttackStrikesHalfASecondApartAndRestartsItsTimerAfterTheSecond) {
    HeroLogic& twin = Unit("Twin", "Hero_DoubleAttack", true, {0, 0, 0},
                           {{"typeHero", std::string("melee")}, {"attackDamageMax", 10}, {"attackTime", 0.4f},
                            {"abilityDistance", 4.f}, {"attackDistance", 2.f}});
    HeroLogic& t = Unit("Target", "HeroLogic", false, {1, 0, 0}, {{"allLife", 1000}});
    Link();
    twin.targetAttack = &t;  // the gate tests the attack target
    // The timer is filled and UseAbility started by hand, so that the loop below can look at the
    // state after every single frame.
    twin.curAbilityDelay = twin.abilityDelay;
    twin.StartRoutine(twin.UseAbility());
    std::vector<double> at;
    for (int frame = 0; frame < 120; ++frame) {
        const std::size_t before = events.hits.size();
        world.RunFrames(1);
        // A frame adds at most one entry, so two strikes landing in the same frame would leave one
        // entry and fail the size check below.
        if (events.hits.size() > before) at.push_back(world.time.time());
        if (at.size() == 1) {
            // Between the two strikes the timer must not have been restarted yet; otherwise the
            // pause would count towards the next cast.
            EXPECT_GT(twin.curAbilityDelay, 0.f);
        }
    }
    ASSERT_EQ(at.size(), 2u);
    // The tolerance is one and a half frames at 60 frames a second, because a strike can only be
    // seen at a frame boundary.
    EXPECT_NEAR(at[1] - at[0], 0.5, 1.5 / 60);
    EXPECT_EQ(twin.curAbilityDelay, 0.f);
}

// A form that cannot strike keeps the double pending; the next ordinary strike uses it.
TEST_F(OnHitAbility, PendingDoubleWaitsForTheNextStrike) {
    HeroLogic& brute = Unit("Brute", "Hero_DoubleDamage", true, {0, 0, 0},
                            {{"typeHero", std::string("melee")}, {"attackDamageMax", 10}, {"abilityDistance", 4.f},
                             {"attackDistance", 2.f}});
    HeroLogic& near = Unit("Near", "HeroLogic", false, {3, 0, 0}, {{"allLife", 1000}});
    HeroLogic& far = Unit("Far", "HeroLogic", false, {3, 3, 0}, {{"allLife", 1000}});
    Link();
    // Near at 3 is inside the ability's reach of 4, so the cast begins. Far at (3, 3) is about 4.2
    // away, beyond the attack's reach of 2, so no strike follows and the timer is not restarted.
    brute.targetAbility = &near;
    brute.targetAttack = &far;  // out of the attack's reach
    Cast(brute);
    EXPECT_TRUE(brute.nowIsDouble);
    EXPECT_GT(brute.curAbilityDelay, 0.f);
    EXPECT_TRUE(events.hits.empty());
    // Now at distance 1, Far can be hit by an ordinary attack. That attack uses the waiting
    // double, 2 * 10 = 20, and clears it.
    far.transform().SetPosition({1, 0, 0});
    brute.StartRoutine(brute.UseAttack());
    world.RunFrames(2);
    EXPECT_EQ(events.HitsOn("Far"), std::vector<int>{20});
    EXPECT_FALSE(brute.nowIsDouble);
}

}  // namespace
}  // namespace tf::test
