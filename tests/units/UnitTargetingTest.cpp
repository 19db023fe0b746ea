#include "units/UnitFixture.h"

namespace tf::test {
namespace {

using UnitTargeting = UnitFixture;

struct StickyCase {
    float first, second;
    int chosen;  // index of the enemy taken
};

TEST_F(UnitTargeting, ALaterCandidateWinsOnlyWhenMoreThanTenPercentCloser) {
    const StickyCase cases[] = {{5, 4.6f, 0}, {5, 4.4f, 1}, {10, 9.5f, 0}, {5, 5, 0}, {4, 9, 0}};
    for (const StickyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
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

TEST_F(UnitTargeting, FriendAimingAbilityEndsOnItselfAndFacingFollowsTheTarget) {
    Place("Ally", true, {0.5f, 0, 0});
    HeroLogic& healer = Place("Healer", true, {0, 0, 0}, {{"targetForAbility", std::string("friend")}});
    HeroLogic& enemy = Place("Enemy", false, {-3, 0, 0});
    Link();
    healer.StartRoutine(healer.SetupTarget());
    EXPECT_EQ(healer.targetAbility.Get(), &healer);
    EXPECT_EQ(healer.targetAttack.Get(), &enemy);
    EXPECT_EQ(healer.body->localEulerAngles, (Vec3{0, 180, 0}));  // the enemy is to the left

    enemy.transform().localPosition.x = 3;
    world.RunFor(0.1);
    EXPECT_EQ(healer.body->localEulerAngles, (Vec3{0, 0, 0}));
}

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

using UnitActionTimer = UnitFixture;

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

    battle->isBattleStart = true;
    const float rightEdge = cam->ScreenToWorldPoint({static_cast<float>(world.screen.width), 0, 0}).x;
    e.transform().localPosition.x = rightEdge + 5;
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(e.transform().position().x, rightEdge);
}

}  // namespace
}  // namespace tf::test
