/*
 * Runs the two routines that drive a unit in battle: SetupTarget, which picks whom to attack and
 * whom to aim the ability at, and StartBattle, which fills the timers, walks and strikes. Each
 * test places its units, calls Link so that they know both sides, and then starts a routine. Link
 * has to follow the last Place, because it copies the side lists into the units. SetupTarget makes
 * its first choice before StartRoutine returns, so that choice is checked without running the
 * world; later effects need RunFor. Timer tests that need a target assign it by hand, as
 * SetupTarget is not running there.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "units/UnitFixture.h"

namespace tf::test {
namespace {

using UnitTargeting = UnitFixture;

struct StickyCase {
    float first, second;
    int chosen;  // index of the enemy taken
};

// The enemies stand on the x and y axes, so the numbers are their distances. After a first enemy
// at 5 the limit is 0.9 * 5 = 4.5: one at 4.6 is passed over and one at 4.4 is taken. After 10 the
// limit is 9, so 9.5 is not enough, and an equal distance keeps the first.
TEST_F(UnitTargeting, ALaterCandidateWinsOnlyWhenMoreThanTenPercentCloser) {
    const StickyCase cases[] = {{5, 4.6f, 0}, {5, 4.4f, 1}, {10, 9.5f, 0}, {5, 5, 0}, {4, 9, 0}};
    for (const StickyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        // Units of the previous case still exist in the world. Emptying the side lists keeps Link
        // from handing them out as candidates.
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        HeroLogic& u = Place("Chooser", true, {0, 0, 0});
        HeroLogic* e[] = {&Place("First", false, {c.first, 0, 0}), &Place("Second", false, {0, c.second, 0})};
        Link();
        u.StartRoutine(u.SetupTarget());
        EXPECT_EQ(u.targetAttack.Get(), e[c.chosen]);
        EXPECT_EQ(u.targetAbility.Get(), e[c.chosen]);
        u.StopAllRoutines();
    }
}

// The limit of 3 is included: an archer at 3 does half damage and one at 3.5 does full damage. A
// melee unit keeps full damage even at 1.
TEST_F(UnitTargeting, HalfDamageForShootersCloseToTheirTarget) {
    struct Case {
        const char* type;
        float distance;
        bool half;
    };
    const Case cases[] = {{"archer", 2.5f, true}, {"archer", 3.f, true}, {"archer", 3.5f, false},
                          {"wizard", 1.f, true}, {"melee", 1.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.distance);
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        HeroLogic& u = Place("Shooter", true, {0, 0, 0}, {{"typeHero", std::string(c.type)}});
        Place("Target", false, {c.distance, 0, 0});
        Link();
        u.StartRoutine(u.SetupTarget());
        EXPECT_EQ(u.isHalfDamage, c.half);
        u.StopAllRoutines();
    }
}

// The healer is a candidate for its own ability. The ally at 0.5 comes first in the list, but the
// healer's distance to itself is 0, which beats any limit. The attack target is chosen separately,
// so it is still the enemy.
TEST_F(UnitTargeting, FriendAimingAbilityEndsOnItselfAndFacingFollowsTheTarget) {
    Place("Ally", true, {0.5f, 0, 0});
    HeroLogic& healer = Place("Healer", true, {0, 0, 0}, {{"targetForAbility", std::string("friend")}});
    HeroLogic& enemy = Place("Enemy", false, {-3, 0, 0});
    Link();
    healer.StartRoutine(healer.SetupTarget());
    EXPECT_EQ(healer.targetAbility.Get(), &healer);
    EXPECT_EQ(healer.targetAttack.Get(), &enemy);
    EXPECT_EQ(healer.body->localEulerAngles, (Vec3{0, 180, 0}));  // the enemy is to the left

    // The routine is still running, so a tenth of a second is enough for it to notice the move and
    // turn the body back to the right.
    enemy.transform().localPosition.x = 3;
    world.RunFor(0.1);
    EXPECT_EQ(healer.body->localEulerAngles, (Vec3{0, 0, 0}));
}

// SetupTarget ends at once on a stunned unit and leaves the target empty, so it has to be started
// again when the stun is over. It also ends by itself once the last enemy is dead.
TEST_F(UnitTargeting, TargetChoiceStopsWhileStunnedAndWhenNoEnemyIsLeft) {
    HeroLogic& u = Place("Chooser", true, {0, 0, 0});
    HeroLogic& near = Place("Near", false, {5, 0, 0});
    Link();
    u.nowIsStun = true;
    RoutineHandle h = u.StartRoutine(u.SetupTarget());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(u.targetAttack.Get(), nullptr);
    u.nowIsStun = false;
    h = u.StartRoutine(u.SetupTarget());
    EXPECT_EQ(u.targetAttack.Get(), &near);
    near.GetDamage(1000, &u);
    world.RunFor(0.2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(u.targetAttack.Get(), &near);  // the last target is kept
}

// The choice as a plain scan: each target on its own, every candidate measured in list order.
struct PlainChoice {
    HeroLogic* ability = nullptr;
    HeroLogic* attack = nullptr;
    float attackDistance = 999;
};

PlainChoice ChooseByScanning(const HeroLogic& u) {
    PlainChoice c;
    const bool abilityAtEnemies = u.targetForAbility == HeroLogic::TargetCast::enemy;
    float best = 999;
    for (HeroLogic* o : abilityAtEnemies ? u.allEnemies : u.allHeroes) {
        if ((abilityAtEnemies && o == &u) || !HeroLogic::IsAlive(o)) continue;
        const float d = std::hypot(u.transform().position().x - o->transform().position().x,
                                   u.transform().position().y - o->transform().position().y);
        // A candidate exactly at the limit is taken. On the half-unit grid such ties are common,
        // so rounding in this product can decide the choice.
        if (d <= 0.9f * best) best = d, c.ability = o;
    }
    best = 999;
    for (HeroLogic* o : u.targetForAttack == HeroLogic::TargetCast::enemy ? u.allEnemies : u.allHeroes) {
        if (o == &u || !HeroLogic::IsAlive(o)) continue;
        const float d = std::hypot(u.transform().position().x - o->transform().position().x,
                                   u.transform().position().y - o->transform().position().y);
        if (d <= 0.9f * best) best = d, c.attack = o;
    }
    // Stays 999 when no candidate was found.
    c.attackDistance = best;
    return c;
}

// Crowded fields on a half-unit grid, where many candidates stand exactly 10 % closer than
// another, with dead units and units aiming at their own side among them.
TEST_F(UnitTargeting, ACrowdedFieldGivesTheChoiceOfAPlainScan) {
    // A generator of its own, started the same way on every run, so a failing field comes back and
    // draws made by the units do not alter the layout.
    Random random(5);
    for (int field = 0; field < 40; ++field) {
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        for (int i = 0; i < 24; ++i) {
            // The braces matter: they guarantee that x is drawn before y, which keeps the layout
            // the same with every compiler.
            const Vec3 at{static_cast<float>(random.Range(0, 40)) * 0.5f, static_cast<float>(random.Range(0, 24)) * 0.5f, 0};
            HeroLogic& u = Place("Unit" + std::to_string(i), i % 2 == 0, at);
            // Changed after Place, which builds every unit the same way, and before any unit
            // chooses, so all of them see the same dead units.
            u.isLife = random.Range(0, 5) != 0;
            if (random.Range(0, 4) == 0) u.targetForAbility = HeroLogic::TargetCast::friend_;
            if (random.Range(0, 6) == 0) u.targetForAttack = HeroLogic::TargetCast::friend_;
        }
        Link();
        std::vector<HeroLogic*> everyone = battle->allHeroes;
        everyone.insert(everyone.end(), battle->allEnemies.begin(), battle->allEnemies.end());
        for (HeroLogic* u : everyone) {
            // Dead units choose nothing, but they stay in the lists so that the others have to
            // skip them.
            if (!u->isLife) continue;
            const PlainChoice want = ChooseByScanning(*u);
            u->StartRoutine(u->SetupTarget());
            SCOPED_TRACE(testing::Message() << "field " << field << ", " << u->gameObject().name);
            EXPECT_EQ(u->targetAbility.Get(), want.ability);
            EXPECT_EQ(u->targetAttack.Get(), want.attack);
            // Compared exactly, without a tolerance, so the routine must measure distance just as
            // the scan does.
            EXPECT_EQ(u->distanceTarget, want.attackDistance);
            u->StopAllRoutines();
        }
        // Otherwise 40 fields of 24 units would pile up in the world. The loop walks its own copy
        // of the lists, not those of the battle.
        for (HeroLogic* u : everyone) world.Destroy(&u->gameObject());
    }
}

using UnitActionTimer = UnitFixture;

// One second fills both timers to 1.0, two stunned seconds add nothing, and another half second
// brings them to 1.5. The cast bar then shows 1.5 / 5 = 0.3.
TEST_F(UnitActionTimer, TimersFillEveryTenthAndStandStillWhileStunned) {
    HeroLogic& u = Place("Unit", true, {0, 0, 0}, {{"attackDelay", 3.f}, {"abilityDelay", 5.f}});
    Place("Far", false, {100, 0, 0});
    Link();
    u.StartRoutine(u.StartBattle());
    EXPECT_TRUE(u.canvasLife->activeSelf());
    world.RunFor(1.0);
    EXPECT_NEAR(u.curAttackDelay, 1.0f, 1e-4);
    u.nowIsStun = true;
    world.RunFor(2.0);
    EXPECT_NEAR(u.curAttackDelay, 1.0f, 1e-4);
    EXPECT_NEAR(u.curAbilityDelay, 1.0f, 1e-4);
    u.nowIsStun = false;
    world.RunFor(0.5);
    EXPECT_NEAR(u.curAbilityDelay, 1.5f, 1e-4);
    EXPECT_NEAR(u.timeCast->fillAmount, 0.3f, 1e-4);
}

// A stun at the start of StartBattle cancels walking for good, even after it wears off, but only
// pauses the timer. The stunned unit's timer runs for 1.0 of the 1.5 seconds, while the walker
// covers 1.5 * 2 = 3 and is still short of its target at 10.
TEST_F(UnitActionTimer, AUnitStunnedAsTheBattleStartsNeverWalksButItsTimerRuns) {
    HeroLogic& stunned = Place("Stunned", true, {0, 0, 0}, {{"speed", 2.f}, {"attackDistance", 1.f}});
    HeroLogic& walker = Place("Walker", true, {0, 0, 0}, {{"speed", 2.f}, {"attackDistance", 1.f}});
    HeroLogic& e = Place("Target", false, {10, 0, 0});
    Link();
    stunned.targetAttack = &e;
    walker.targetAttack = &e;
    stunned.nowIsStun = true;
    stunned.StartRoutine(stunned.StartBattle());
    walker.StartRoutine(walker.StartBattle());
    world.RunFor(0.5);
    stunned.nowIsStun = false;
    world.RunFor(1.0);
    EXPECT_EQ(stunned.transform().position().x, 0.f);
    EXPECT_NEAR(stunned.curAttackDelay, 1.0f, 1e-4);
    EXPECT_NEAR(walker.transform().position().x, 3.f, 0.05f);
    EXPECT_NEAR(walker.curAttackDelay, 1.5f, 1e-4);
}

// The enemy at 3 is within the attack's reach of 4 but not the ability's 0.5, and speed 0 keeps
// the unit from walking closer. The ability timer is full after 0.5 s, before the attack's 1 s, so
// no blow lands until the ability's reach is raised to 4.
TEST_F(UnitActionTimer, FullAbilityTimerBlocksOrdinaryAttacksUntilItFires) {
    HeroLogic& u = Place("Unit", true, {0, 0, 0},
                         {{"typeHero", std::string("melee")}, {"attackDelay", 1.f}, {"abilityDelay", 0.5f},
                          {"attackDistance", 4.f}, {"abilityDistance", 0.5f}, {"speed", 0.f}});
    HeroLogic& e = Place("Enemy", false, {3, 0, 0}, {{"allLife", 1000}});
    Link();
    battle->roundIsTrue = true;
    u.targetAttack = &e;
    u.targetAbility = &e;
    u.StartRoutine(u.StartBattle());
    world.RunFor(3);
    EXPECT_EQ(e.curLife, 1000);  // the ability is out of reach and keeps the attack from starting
    u.abilityDistance = 4;
    world.RunFor(0.2);
    EXPECT_LT(e.curLife, 1000);
}

// The chill shows in the animation speed of 0.35; the distance covered is still 2 * 0.5 = 1. The
// walker then stops at its reach of 1, near x = 3.
TEST_F(UnitActionTimer, WalksIntoReachChilledWalksSlowerAndTheScreenEdgeHolds) {
    HeroLogic& u = Place("Walker", true, {0, 0, 0}, {{"speed", 2.f}, {"attackDistance", 1.f}, {"nowIsCold", true}});
    HeroLogic& e = Place("Target", false, {4, 0, 0});
    Link();
    u.targetAttack = &e;
    u.StartRoutine(u.StartBattle());
    world.RunFor(0.5);
    EXPECT_NEAR(u.transform().position().x, 1.f, 0.05f);
    EXPECT_FLOAT_EQ(u.anim->speed, 0.35f);
    EXPECT_EQ(u.anim->CurrentState(), "Walking");
    world.RunFor(2);
    EXPECT_NEAR(u.DistanceTo(e), 1.f, 0.05f);

    // The edge is taken from the camera, so the check holds for any screen width. No routine was
    // started on this enemy: the frame alone brings it back from 5 units outside.
    battle->isBattleStart = true;
    const float rightEdge = cam->ScreenToWorldPoint({static_cast<float>(world.screen.width), 0, 0}).x;
    e.transform().localPosition.x = rightEdge + 5;
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(e.transform().position().x, rightEdge);
}

}  // namespace
}  // namespace tf::test
