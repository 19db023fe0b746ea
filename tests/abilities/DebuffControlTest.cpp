/*
 * Checks abilities that take control of a unit or its targeting, in two ways. Some tests start
 * SetupTarget() by itself and watch which enemy it draws; others set targetAbility or call Link(),
 * cast, and read the flags on both sides, since a mirror or astral state changes who is affected.
 * Random draws are scripted where the order matters. Tests that reuse unit names or call Link()
 * for several cases empty the battle's lists first, and events pile up over a whole test.
 */
#include "abilities/AbilityFixture.h"

namespace tf::test {
namespace {

using DebuffControl = AbilityFixture;

TEST_F(DebuffControl, BlindRemembersRangedEnemiesAndNeverPicksAMeleeOne) {
    HeroLogic& blinder = Unit("Blinder", "Hero_Blind", true, {0, 0, 0}, {{"abilityDistance", 4.f}, {"blindTime", 2.f}});
    Unit("Brute", "HeroLogic", false, {1, 0, 0}, {{"typeHero", std::string("melee")}});
    HeroLogic& archer = Unit("Archer", "HeroLogic", false, {2, 0, 0}, {{"typeHero", std::string("archer")}});
    Link();

    // The first pass picks a target before any time runs, so the result can be read at once. The
    // brute is nearer but melee, and must be passed over.
    blinder.StartRoutine(blinder.SetupTarget());
    EXPECT_EQ(blinder.targetAbility.Get(), &archer);

    // Once seen, the archer is remembered even after it leaves the blinder's enemy list.
    std::erase(blinder.allEnemies, &archer);
    // Clearing the target first proves that the next pass picks the archer again, and that this is
    // not a leftover value.
    blinder.targetAbility = nullptr;
    world.RunFor(0.2);
    EXPECT_EQ(blinder.targetAbility.Get(), &archer);

    // The dead archer stays listed but is never drawn; with only the brute left, no cast.
    archer.GetDamage(1000, nullptr);
    blinder.targetAbility = nullptr;
    world.RunFor(0.5);
    EXPECT_EQ(blinder.targetAbility.Get(), nullptr);
    Cast(blinder);
    EXPECT_TRUE(events.casts.empty());
    // With no target the timer is not restarted, so it stays at abilityDelay or above.
    EXPECT_GE(blinder.curAbilityDelay, blinder.abilityDelay);
}

TEST_F(DebuffControl, FearOnAMirroringEnemyFrightensTheCasterWithTheEffectAboveIt) {
    HeroLogic& caster = Unit("Caster", "Hero_Fear", true, {0, 0, 0}, {{"fearTime", 2.f}, {"abilityDistance", 4.f}});
    HeroLogic& foe = Unit("Foe", "HeroLogic", false, {2, 0, 0});
    foe.GetMirror(5);
    caster.targetAbility = &foe;
    // No time is run after the cast: the fear and its effect must already be there when Cast
    // returns.
    Cast(caster);
    EXPECT_TRUE(caster.nowIsFear);
    EXPECT_FALSE(foe.nowIsFear);
    const std::vector<SceneObject*> fx = EffectsOn(caster);
    ASSERT_EQ(fx.size(), 1u);
    // The effect is measured from damagePos, not from the unit's own position: same x, one unit
    // higher.
    const Vec3 anchor = caster.damagePos->position();
    EXPECT_FLOAT_EQ(fx[0]->transform.position().x, anchor.x);
    EXPECT_FLOAT_EQ(fx[0]->transform.position().y, anchor.y + 1);
    EXPECT_TRUE(EffectsOn(foe).empty());
}

TEST_F(DebuffControl, ProvocationTurnsItsTargetUnlessTheTargetIsAstral) {
    for (const bool astral : {false, true}) {
        SCOPED_TRACE(astral);
        battle->allEnemies.clear();
        battle->allHeroes.clear();
        HeroLogic& caster =
            Unit("Provoker", "Hero_Provocation", true, {0, 0, 0}, {{"provocationTime", 3.f}, {"abilityDistance", 4.f}});
        HeroLogic& foe = Unit("Foe", "HeroLogic", false, {2, 0, 0});
        *caster.TemplateSlot("provocationPrebab") = effectTemplate;
        Link();
        if (astral) foe.GetAstral(5);
        // The event list is not emptied between the two cases, so the cast is counted against this
        // starting size.
        const std::size_t castsBefore = events.casts.size();
        Cast(caster);
        EXPECT_EQ(events.casts.size(), castsBefore + 1);  // the cast counts either way
        EXPECT_EQ(caster.curAbilityDelay, 0.f);
        EXPECT_EQ(foe.nowIsProvocation, !astral);
        // Provocation turns both of the foe's targets to the caster; an astral foe keeps them as
        // they were.
        EXPECT_EQ(foe.targetAttack.Get() == &caster, !astral);
        EXPECT_EQ(foe.targetAbility.Get() == &caster, !astral);
        EXPECT_EQ(EffectsOn(foe).size(), astral ? 0u : 1u);
        EXPECT_EQ(EffectsOn(caster).size(), astral ? 0u : 1u);
    }
}

TEST_F(DebuffControl, TeleportLandsOneUnitBeyondItsTarget) {
    struct Case {
        float casterX;
        Vec3 targetMovesTo;  // during the half-second wait; x 0 when it stays
        float landX, landZ;
    };
    // The target starts at x 3. Coming from -3 the caster passes it and lands at 3 + 1 = 4; coming
    // from 9 it lands at 3 - 1 = 2. The sign of the z offset of 20 follows the same side. When the
    // target moves to 5, the landing becomes 5 + 1 = 6, so the spot is worked out at the jump and
    // not at the cast.
    const Case cases[] = {
        {-3, {}, 4, 20},         // from the left: target x + 1
        {9, {}, 2, -20},         // from the right: target x - 1
        {-3, {5, 1, 0}, 6, 20},  // the jump follows a target that moved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.casterX);
        HeroLogic& caster = Unit("Jumper", "Hero_Teleport", true, {c.casterX, 0, 0},
                                 {{"abilityDistance", 20.f}, {"abilityDamage", 12}});
        HeroLogic& foe = Unit("Foe", "HeroLogic", false, {3, 1, 0}, {{"allLife", 100}});
        caster.targetAbility = &foe;
        Cast(caster);
        // The move has to come after the cast and before the wait ends. A case cannot move the
        // target to x 0, because 0 means that it stays.
        if (c.targetMovesTo.x != 0) foe.transform().SetPosition(c.targetMovesTo);
        world.RunFor(0.55);
        const Vec3 p = caster.transform().position();
        EXPECT_FLOAT_EQ(p.x, c.landX);
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_FLOAT_EQ(p.z, foe.transform().position().z + c.landZ);
        EXPECT_EQ(foe.curLife, 88);
        EXPECT_EQ(caster.curAbilityDelay, 0.f);
    }
}

// At distance 50 against a reach of 4 none of the four kinds may affect the foe. Hypnosis alone
// restarts its timer, and even then it reports no cast.
TEST_F(DebuffControl, OnlyHypnosisSpendsItsTimerWhenItsTargetIsOutOfReach) {
    struct Case {
        const char* kind;
        bool spends;
    };
    for (const Case c : {Case{"Hero_Hypnosis", true}, Case{"Hero_Fear", false}, Case{"Hero_Weakness", false},
                         Case{"Hero_Blind", false}}) {
        SCOPED_TRACE(c.kind);
        HeroLogic& caster = Unit(std::string("Caster") + c.kind, c.kind, true, {0, 0, 0}, {{"abilityDistance", 4.f}});
        HeroLogic& foe = Unit(std::string("Far") + c.kind, "HeroLogic", false, {50, 0, 0});
        caster.targetAbility = &foe;
        Cast(caster);
        EXPECT_EQ(caster.curAbilityDelay == 0.f, c.spends);
        EXPECT_FALSE(foe.nowIsHypnosis || foe.nowIsFear || foe.nowIsWeakness || foe.nowIsStun);
    }
    EXPECT_TRUE(events.casts.empty());
}

TEST_F(DebuffControl, WeaknessAndHypnosisRedrawTheirTargetEveryPassAmongTheLiving) {
    for (const char* kind : {"Hero_Weakness", "Hero_Hypnosis"}) {
        SCOPED_TRACE(kind);
        battle->allEnemies.clear();
        battle->allHeroes.clear();
        HeroLogic& caster = Unit("Caster", kind, true, {0, 0, 0});
        HeroLogic& a = Unit("A", "HeroLogic", false, {2, 0, 0});
        HeroLogic& dead = Unit("Dead", "HeroLogic", false, {3, 0, 0});
        HeroLogic& b = Unit("B", "HeroLogic", false, {4, 0, 0});
        Link();
        dead.isLife = false;  // still listed, never drawn
        // The draws index the living enemies, A then B, so 1, 0, 1 gives B, A, B. If the dead unit
        // were counted, index 1 would name it instead.
        world.random.Script({1, 0, 1});
        caster.StartRoutine(caster.SetupTarget());
        EXPECT_EQ(caster.targetAbility.Get(), &b);
        // Passes are 0.1 s apart, so each step here uses up exactly one scripted draw.
        world.RunFor(0.1);
        EXPECT_EQ(caster.targetAbility.Get(), &a);
        world.RunFor(0.1);
        EXPECT_EQ(caster.targetAbility.Get(), &b);
        EXPECT_EQ(caster.targetAttack.Get(), nullptr);
        // A routine left running would keep drawing from the random script of the next kind.
        caster.StopAllRoutines();
    }
}

}  // namespace
}  // namespace tf::test
