/*
 * Drives a unit's attack and ability routines directly and checks the amounts that reach the
 * target. Melee strikes and plain abilities show their effect within a frame, while arrows must
 * fly first, so those hits are read after the world has run on. Random amounts are checked as a
 * set or a range over many strikes, or pinned with a scripted draw.
 */
#include <algorithm>
#include <set>

#include "units/UnitFixture.h"

namespace tf::test {
namespace {

using UnitAttack = UnitFixture;

// The hits are compared as an exact set, so a missing amount fails just like an unexpected one.
struct MeleeCase {
    const char* name;
    Fields attacker;
    std::set<int> hits;
};

// Strikes `n` times and returns the distinct amounts the target took.
std::set<int> Strike(World& world, RecordingObserver& observer, HeroLogic& a, int n) {
    // Drops earlier hits, so an empty result means that none of these strikes landed.
    observer.hits.clear();
    for (int i = 0; i < n; ++i) {
        a.StartRoutine(a.UseAttack());
        world.RunFrames(1);
    }
    std::set<int> seen;
    for (const Hit& h : observer.hits) seen.insert(h.amount);
    return seen;
}

// A maximum of 10 draws 5 to 9. Weakness halves the draw and rounds halves to even: 5, 6, 7, 8, 9
// become 2, 3, 4, 4, 4, hence the set 2, 3, 4. Motivation gives the full 10 with or without
// weakness.
TEST_F(UnitAttack, MeleeDamageRanges) {
    const MeleeCase cases[] = {
        {"draws 5 to 9", {}, {5, 6, 7, 8, 9}},
        {"motivated", {{"nowIsMotivation", true}}, {10}},
        {"weakened: 2.5 to 4.5 rounded", {{"nowIsWeakness", true}}, {2, 3, 4}},
        {"motivation beats weakness", {{"nowIsMotivation", true}, {"nowIsWeakness", true}}, {10}},
    };
    // Shared by all four rows: 4 * 200 strikes of at most 10 take no more than 8000, so it can't
    // die midway.
    HeroLogic& target = Place("Target", false, {1, 0, 0}, {{"allLife", 1000000}});
    for (const MeleeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fields f = c.attacker;
        f["attackDamageMax"] = 10;
        f["typeHero"] = std::string("melee");
        HeroLogic& a = Place(c.name, true, {0, 0, 0}, f);
        Link();
        a.targetAttack = &target;
        EXPECT_EQ(Strike(world, observer, a, 200), c.hits);
        EXPECT_TRUE(a.isCanAttackCast || a.curAttackDelay == 0);
    }
    EXPECT_GT(target.curLife, 0);
}

// The doubled strike deals twice the maximum, 2 * 10 = 20, and not twice a draw, which would give
// 10 to 18. It is used up by that one strike.
TEST_F(UnitAttack, DoubledStrikeAndOwnStatusesScaleTheHit) {
    HeroLogic& target = Place("Target", false, {1, 0, 0}, {{"allLife", 1000}});
    HeroLogic& a = Place("Striker", true, {0, 0, 0}, {{"attackDamageMax", 10}, {"nowIsDouble", true}});
    Link();
    a.targetAttack = &target;
    EXPECT_EQ(Strike(world, observer, a, 1), std::set<int>{20});
    EXPECT_FALSE(a.nowIsDouble);

    a.attackDamageMax = 20;
    a.nowIsFire = a.nowIsFear = true;
    // Fixes the next draw at 12, which lies within the 10 to 19 that a maximum of 20 allows.
    world.random.Script({12});
    EXPECT_EQ(Strike(world, observer, a, 1), std::set<int>{4});  // 12 / 1.5 * 0.5
}

TEST_F(UnitAttack, NoStrikeOutOfReachOrWhileStunned) {
    HeroLogic& target = Place("Target", false, {5, 0, 0}, {{"allLife", 100}});
    HeroLogic& a = Place("Striker", true, {0, 0, 0}, {{"attackDistance", 4.f}, {"curAttackDelay", 3.f}});
    Link();
    a.targetAttack = &target;
    EXPECT_TRUE(Strike(world, observer, a, 1).empty());
    EXPECT_FLOAT_EQ(a.curAttackDelay, 3.f);  // the timer stays full
    // 3.5 is inside the reach of 4, so from here on the stun alone can hold the strike back.
    target.transform().localPosition.x = 3.5f;
    a.nowIsStun = true;
    EXPECT_TRUE(Strike(world, observer, a, 1).empty());
    a.nowIsStun = false;
    EXPECT_EQ(Strike(world, observer, a, 1).size(), 1u);
    // The strike blocks further attacks for a moment; 0.4 s later the unit may attack again and
    // its animation is back to idle.
    EXPECT_FALSE(a.isCanAttackCast);
    world.RunFor(0.4);
    EXPECT_TRUE(a.isCanAttackCast);
    EXPECT_EQ(a.anim->CurrentState(), "Idle");
}

// Arrows take their damage from abilityDamage, not attackDamageMax: 20 gives hits from 10 to 20.
TEST_F(UnitAttack, ArrowsLandWithTheShootersRangedDamage) {
    HeroLogic& target = Place("Target", false, {3.5f, 0, 0}, {{"allLife", 100000}});
    HeroLogic& archer = Place("Archer", true, {0, 0, 0}, {{"abilityDamage", 20}, {"attackDistance", 4.f}});
    Link();
    archer.targetAttack = &target;
    observer.hits.clear();
    for (int i = 0; i < 40; ++i) {
        archer.StartRoutine(archer.UseDistanceAttack());
        world.RunFrames(1);
    }
    // Projectiles are handed to the battle when they are shot, before the hits are counted.
    EXPECT_EQ(battle->allFlyWeapons.size(), 40u);
    world.RunFor(3);
    ASSERT_EQ(observer.hits.size(), 40u);
    // Both start outside the expected range, so the first hit replaces them; lo below hi then
    // proves that the amounts vary.
    int lo = 100, hi = 0;
    for (const Hit& h : observer.hits) lo = std::min(lo, h.amount), hi = std::max(hi, h.amount);
    EXPECT_GE(lo, 10);
    EXPECT_LE(hi, 20);
    EXPECT_LT(lo, hi);

    // With both set the hit is exactly 10, half of abilityDamage.
    archer.isHalfDamage = true;
    archer.nowIsMotivation = true;
    observer.hits.clear();
    archer.StartRoutine(archer.UseDistanceAttack());
    world.RunFor(3);
    ASSERT_EQ(observer.hits.size(), 1u);
    EXPECT_EQ(observer.hits[0].amount, 10);
}

TEST_F(UnitAttack, PlainAbilityHurtsEnemiesOrHealsFriends) {
    HeroLogic& enemy = Place("Enemy", false, {1, 0, 0}, {{"allLife", 100}});
    HeroLogic& caster = Place("Caster", true, {0, 0, 0}, {{"abilityDamage", 15}});
    // Starts at half life, so the heal of 15 has room to show: 50 becomes 65.
    HeroLogic& friendly = Place("Friend", true, {0, 1, 0}, {{"allLife", 100}, {"curLife", 50}});
    Link();
    caster.targetAbility = &enemy;
    caster.curAbilityDelay = 5;
    caster.StartRoutine(caster.UseAbility());
    world.RunFrames(1);
    EXPECT_EQ(enemy.curLife, 85);
    EXPECT_EQ(caster.curAbilityDelay, 0);

    // The same routine now heals, because targetForAbility decides the direction and not the side
    // of the target.
    caster.targetForAbility = HeroLogic::TargetCast::friend_;
    caster.targetAbility = &friendly;
    caster.StartRoutine(caster.UseAbility());
    world.RunFrames(1);
    EXPECT_EQ(friendly.curLife, 65);
}

}  // namespace
}  // namespace tf::test
