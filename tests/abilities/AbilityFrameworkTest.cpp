/*
 * Tests that unit kinds can be built by name and copied, that an ability's effect appears on the
 * right unit and goes back to the pool, that the plain ability heals or hurts, and that a list of
 * units is reduced to its living members. The fixture tests work in the world, battle and pool of
 * AbilityFixture, so units placed in one pass of a loop are still there in the next. Casts go
 * through the fixture's Cast, which fills the timer and runs a few frames. The last test needs no
 * battle and makes bare units in a world of its own.
 */
#include <algorithm>

#include "abilities/AbilityFixture.h"
#include "abilities/SupportCasts.h"

namespace tf::test {
namespace {

using AbilityFramework = AbilityFixture;

// The 14 kinds that are built and copied here. The other 22 of the 36 counted below have their own
// table in BuffHealTest.cpp.
const char* const kKinds[] = {"Hero_Cold",      "Hero_Fire",        "Hero_Poison",       "Hero_Stun",
                              "Hero_DoubleAttack", "Hero_DoubleDamage", "Hero_Kick",       "Hero_RoundKick",
                              "Hero_RoundStun", "Hero_RoundDamage", "Hero_RoundDamageDistance", "Hero_Lightning",
                              "Hero_Ricochet",  "Hero_MagickShield"};

TEST_F(AbilityFramework, EveryKindIsRegisteredAndItsTemplateCopiesKeepKindAndOwnFields) {
    std::string kinds;
    int count = 0;
    // A match at position 0 is a prefix test. HeroLogic, the plain kind, has no underscore after
    // Hero and is not counted.
    for (const std::string& n : UnitKinds::Names())
        if (n.rfind("Hero_", 0) == 0) {
            kinds += n + " ";
            ++count;
        }
    // A new kind with this prefix must raise the number; a failure prints the collected names,
    // which shows the one that came or went.
    EXPECT_EQ(count, 36) << kinds;
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(UnitKinds::Has(kind));
        // The life of 77 is given to the template but read from the copy, so the check fails if
        // instantiating drops the field values.
        UnitTemplateResult r = BuildUnitTemplate(world, {kind, kind, {{"allLife", 77}}, {}});
        ASSERT_TRUE(r.ok());
        SceneObject& copy = world.Instantiate(*r.templ, {1, 2, 0}, {});
        HeroLogic* u = copy.GetComponent<HeroLogic>();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->allLife, 77);
        std::vector<std::string> names = FieldNames(*u);
        EXPECT_NE(std::find(names.begin(), names.end(), "allLife"), names.end());
    }
    UnitTemplateResult cold = BuildUnitTemplate(world, {"Frost", "Hero_Cold", {{"coldTime", 2.5f}}, {}});
    ASSERT_TRUE(cold.ok());
    HeroLogic* copy = world.Instantiate(*cold.templ, {}, {}).GetComponent<HeroLogic>();
    ASSERT_NE(copy, nullptr);
    FieldValue coldTime;
    ASSERT_TRUE(GetField(*copy, "coldTime", coldTime).ok());  // the copy is still of the kind
    EXPECT_EQ(coldTime, FieldValue{2.5f});
    EXPECT_EQ(FieldNames(*copy).front(), "coldTime");  // the kind's own fields first

    // A kind's own field is not a field of another kind.
    UnitTemplateResult plain = BuildUnitTemplate(world, {"Plain", "HeroLogic", {{"coldTime", 1.f}}, {}});
    // The unknown field is reported in the result's errors instead of being ignored, which is also
    // what makes the successful read of coldTime above a proof of the kind.
    EXPECT_FALSE(plain.errors.empty());
}

// onCaster is the expected place of the effect: true only when the target mirrors and the caster
// does not, since two mirrors leave the effect on the target.
struct MirrorCase {
    const char* name;
    bool targetMirrors, casterMirrors, onCaster;
};

TEST_F(AbilityFramework, EffectsGoBackToACasterWithoutMirrorAndLeaveAfterTwoSeconds) {
    const MirrorCase cases[] = {
        {"plain target", false, false, false},
        {"mirroring target", true, false, true},
        {"both mirror", true, true, false},
        {"mirroring caster only", false, true, false},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeroLogic& caster = Unit(std::string("Caster ") + c.name, "HeroLogic", true, {0, 0, 0});
        HeroLogic& target = Unit(std::string("Target ") + c.name, "HeroLogic", false, {3, 0, 0});
        caster.nowIsMirror = c.casterMirrors;
        target.nowIsMirror = c.targetMirrors;
        // Called on the unit that was aimed at, with the caster and both positions, so that one
        // call can place the effect on either side.
        target.SetupAbilityEffect(&caster, effectTemplate, target.damagePos->position(), caster.damagePos->position(),
                                  {0, 0, 0});
        HeroLogic& shownOn = c.onCaster ? caster : target;
        HeroLogic& other = c.onCaster ? target : caster;
        ASSERT_EQ(EffectsOn(shownOn).size(), 1u);
        EXPECT_TRUE(EffectsOn(other).empty());
        // The pointer stays usable after the effect has gone, because the pool hides its copies
        // and does not destroy them.
        SceneObject* effect = EffectsOn(shownOn).front();
        EXPECT_FLOAT_EQ(effect->transform.position().x, shownOn.damagePos->position().x);
        EXPECT_NEAR(effect->transform.position().z, shownOn.damagePos->position().z - 0.1f, 1e-4);
        world.RunFor(2.0);
        EXPECT_EQ(EffectsOn(shownOn).size(), 1u);  // one frame, then 2 s of its own timer
        world.RunFrames(2);
        EXPECT_TRUE(EffectsOn(shownOn).empty());
        // A hidden effect is enough to pass the check above; this one also asks the pool's record,
        // which UnspawnObject sets to false.
        EXPECT_FALSE(pool->IsHandedOut(*effect));
    }
}

// The plain ability, with a friend-aiming and an enemy-aiming template.
TEST_F(AbilityFramework, MagickShieldIsThePlainAbility) {
    for (const char* kind : {"HeroLogic", "Hero_MagickShield"}) {
        SCOPED_TRACE(kind);
        const std::string k = kind;
        // The same abilityDamage of 15 works both ways: with the friend aim it lifts the ally from
        // 50 to 65, and without targetForAbility it takes the enemy from 100 to 85.
        HeroLogic& healer = Unit("Healer " + k, kind, true, {0, 0, 0},
                                 {{"abilityDamage", 15}, {"abilityDistance", 4.f}, {"targetForAbility", std::string("friend")}});
        HeroLogic& ally = Unit("Ally " + k, "HeroLogic", true, {1, 0, 0}, {{"allLife", 100}, {"curLife", 50}});
        HeroLogic& striker = Unit("Striker " + k, kind, true, {0, 1, 0}, {{"abilityDamage", 15}, {"abilityDistance", 4.f}});
        HeroLogic& enemy = Unit("Enemy " + k, "HeroLogic", false, {2, 0, 0}, {{"allLife", 100}});
        Link();
        // Targets are set by hand because SetupTarget is not started here.
        healer.targetAbility = &ally;
        striker.targetAbility = &enemy;
        Cast(healer);
        Cast(striker);
        EXPECT_EQ(ally.curLife, 65);
        EXPECT_EQ(enemy.curLife, 85);
        EXPECT_EQ(healer.curAbilityDelay, 0.f);
        EXPECT_EQ(striker.curAbilityDelay, 0.f);
        ASSERT_FALSE(events.casts.empty());
        // Hero_MagickShield too must report its cast as HeroLogic, so an observer cannot tell the
        // two apart by the reported kind.
        EXPECT_EQ(events.casts.back().kind, "HeroLogic");
        world.RunFor(1);
        // Takes this round's units out before the next kind is tried, since the world and the
        // battle's lists outlive the loop pass.
        for (HeroLogic* u : {&healer, &ally, &striker, &enemy}) u->gameObject().SetActive(false);
        battle->allHeroes.clear();
        battle->allEnemies.clear();
    }
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

// The random and area choices draw from the living enemies, each once in list order: the draw's
// range and what it lands on depend on that list, repeats and all, on short sides and long ones.
TEST(SupportCastsTest, LivingOnceKeepsEachLivingUnitOnceInListOrder) {
    World world;
    std::vector<HeroLogic*> units;
    for (int i = 0; i < 80; ++i) {
        units.push_back(&world.Create("u" + std::to_string(i)).AddComponent<HeroLogic>());
        // Of the first 64 units 9 are dead; of the first 75, as of all 80, it is 11.
        units.back()->isLife = i % 7 != 3;  // 3, 10, 17, ... are dead
    }
    // A negative id stands for a null entry in the list.
    auto of = [&](std::initializer_list<int> ids) {
        std::vector<HeroLogic*> out;
        for (int i : ids) out.push_back(i < 0 ? nullptr : units[static_cast<std::size_t>(i)]);
        return out;
    };
    auto first = [&](int n) {
        std::vector<HeroLogic*> out(units.begin(), units.begin() + n);
        std::erase_if(out, [](HeroLogic* u) { return !u->isLife; });
        return out;
    };
    // Makes 77 entries: unit 60 comes first and again at its old place, unit 40 at its old place
    // and again at the end. Both are alive, so the result must lead with 60, lose its later entry
    // and keep 40 where it first stood.
    std::vector<HeroLogic*> longWithRepeat(units.begin(), units.begin() + 75);
    longWithRepeat.push_back(units[40]);
    longWithRepeat.insert(longWithRepeat.begin(), units[60]);
    std::vector<HeroLogic*> longWithRepeatOnce = first(75);
    std::erase(longWithRepeatOnce, units[60]);
    longWithRepeatOnce.insert(longWithRepeatOnce.begin(), units[60]);
    // The repeats case reads 2, 4, 2, null, 1, 4, 0, 1 from the left: 2 and 4 are taken, the
    // second 2 and the null skipped, 1 taken, the second 4 skipped, 0 taken and the last 1
    // skipped.
    const struct {
        const char* name;
        std::vector<HeroLogic*> list, want;
    } cases[] = {
        {"empty", {}, {}},
        {"plain", of({0, 1, 2}), of({0, 1, 2})},
        {"dead and null left out", of({3, 0, -1, 10, 2}), of({0, 2})},
        {"repeats keep the first place", of({2, 4, 2, -1, 1, 4, 0, 1}), of({2, 4, 1, 0})},
        {"a repeated dead unit", of({3, 5, 3}), of({5})},
        {"a side of 64", first(64), first(64)},
        {"a long side", first(80), first(80)},
        {"a long side with repeats", longWithRepeat, longWithRepeatOnce},
    };
    for (const auto& c : cases) EXPECT_EQ(SupportCasts::LivingOnce(c.list), c.want) << c.name;
}

}  // namespace
}  // namespace tf::test
