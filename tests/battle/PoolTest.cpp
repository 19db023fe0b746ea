/*
 * Checks how battle effects are handed out, reused, timed and removed, and how two small display
 * parts work. The pool tests spawn copies of two templates through ObjectPool, give them back with
 * Unspawn or destroy them, and compare the pool's record, the battle's effect list, the world's
 * object count and the logged warnings. Time moves only when a test runs the world, so timers and
 * routines are checked to the frame. The hero card and frame label tests each use a world of their
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "units/effects/DamageNumber.h"
#include "units/effects/DestroyAfterTime.h"
#include "battle/effects/FPSDisplay3D.h"
#include "battle/effects/FlyCrystall.h"
#include "battle/effects/HeroInformation.h"
#include "units/effects/ObjectPool.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

// The world is declared before the two template references because their initialisers create the
// templates in it. Warnings are collected so that tests can also prove that none were given.
class Pool : public ::testing::Test {
protected:
    World world;
    TestServices services;
    std::vector<std::string> warnings;
    BattleLogic* battle = nullptr;
    SceneObject& spark = world.CreateTemplate("Spark");
    SceneObject& number = world.CreateTemplate("Number");
    ObjectPool* pool = nullptr;

    Pool() {
        world.log.SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::warning) warnings.emplace_back(line);
        });
        battle = &world.Create("Battle").AddComponent<BattleLogic>();
        battle->services = &services.services;
        // The tag and the number's label are set on the templates before the pool exists, because
        // copies take them over. Only the spark is tagged, which lets the tests tell listed
        // effects from other copies.
        spark.tag = "Ability";
        DamageNumber& n = number.AddComponent<DamageNumber>();
        n.timeMove = 0.5f;
        n.hightMove = 2;
        n.textDamage = &world.Create("Text", &number).AddComponent<Label>();
        pool = &world.Create("Pool").AddComponent<ObjectPool>();
        pool->battle = battle;
        // Ten places for sparks and three for numbers; the counts expected below follow from
        // these.
        pool->caches = {{&spark, 10}, {&number, 3}};
        pool->Initialise();
    }
    SceneObject& SpawnSpark() { return ObjectPool::Spawn(world, ObjectPool::Of(battle), spark, {1, 2, 0}, {}); }
};

// Every spark goes back before the next is asked for, yet ten different copies appear, so the pool
// moves on through its places instead of reusing the first. The record then holds 11, ten sparks
// and one number, although none is in use: it counts copies made, not copies out.
TEST_F(Pool, MakesNumberedCopiesOnFirstUseKeepsThemAndListsAbilityEffects) {
    EXPECT_EQ(ObjectPool::Of(battle), pool);
    EXPECT_TRUE(battle->tempPoolObjects.empty());  // nothing is made before it is asked for
    for (int i = 0; i < 10; ++i) ObjectPool::Unspawn(SpawnSpark());
    ObjectPool::Unspawn(ObjectPool::Spawn(world, pool, number, {}, {}));
    ASSERT_EQ(battle->tempPoolObjects.size(), 10u);  // only the "Ability" copies
    EXPECT_EQ(battle->tempPoolObjects[0]->name, "Spark0");
    EXPECT_EQ(battle->tempPoolObjects[9]->name, "Spark9");
    for (const ObjectRef& o : battle->tempPoolObjects) EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(pool->activeCachedObjects.size(), 11u);

    // Once made, a place's copy is handed out again: nothing new is made.
    const std::size_t objects = world.ObjectCount();
    for (int i = 0; i < 10; ++i) ObjectPool::Unspawn(SpawnSpark());
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(battle->tempPoolObjects.size(), 10u);
    EXPECT_TRUE(warnings.empty());
}

// Running out of places is not an error: the caller still gets a working object, but it is one
// that somebody else is already showing. The test does not fix which of the ten is taken.
TEST_F(Pool, EleventhSpawnWarnsAndReusesAShownCopy) {
    std::vector<SceneObject*> out;
    for (int i = 0; i < 10; ++i) out.push_back(&SpawnSpark());
    EXPECT_TRUE(warnings.empty());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[static_cast<std::size_t>(i)]->name, "Spark" + std::to_string(i));
        EXPECT_TRUE(out[static_cast<std::size_t>(i)]->activeSelf());
    }
    const std::size_t objects = world.ObjectCount();
    SceneObject& eleventh = SpawnSpark();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Spawn of Spark exceeds cache size of 10! Reusing already active object.");
    EXPECT_NE(std::find(out.begin(), out.end(), &eleventh), out.end());
    EXPECT_TRUE(eleventh.activeSelf());
    EXPECT_TRUE(pool->IsHandedOut(eleventh));
    EXPECT_EQ(world.ObjectCount(), objects);

    // A copy handed back is the next one out, without a warning.
    ObjectPool::Unspawn(*out[3]);
    EXPECT_FALSE(out[3]->activeSelf());
    EXPECT_FALSE(pool->IsHandedOut(*out[3]));
    // Nine sparks are still showing, so the pool has to find the one free place, and must do so
    // before it falls back to reuse.
    EXPECT_EQ(&SpawnSpark(), out[3]);
    EXPECT_EQ(warnings.size(), 1u);
}

// A template without places, or a null pool, still yields a visible copy, but no pool knows it.
// Unspawn has nowhere to return it and destroys it instead, so callers can treat both kinds alike.
TEST_F(Pool, UncachedTemplatesAndAbsentPoolGiveUntrackedCopiesThatUnspawnDestroys) {
    SceneObject& loose = world.CreateTemplate("Loose");
    SceneObject& a = ObjectPool::Spawn(world, pool, loose, {3, 4, 0}, {0, 180, 0});
    SceneObject& b = ObjectPool::Spawn(world, nullptr, spark, {0, 0, 0}, {});
    for (SceneObject* o : {&a, &b}) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_FALSE(pool->IsHandedOut(*o));
    }
    EXPECT_FLOAT_EQ(a.transform.position().x, 3);
    EXPECT_FLOAT_EQ(a.transform.localEulerAngles.y, 180);
    // The plain references may not be used once the objects are gone. An ObjectRef can still be
    // tested and then reads as false.
    const ObjectRef ra(&a), rb(&b);
    ObjectPool::Unspawn(a);
    ObjectPool::Unspawn(b);
    world.RunFrames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
}

// A destroyed copy must free its place: after one is lost, ten more spawns fit without a warning.
// The rounds destroy 150 numbers, and a record that kept dead entries would grow with them, while
// 13 is ten sparks plus three numbers.
TEST_F(Pool, ACopyDestroyedByOtherMeansIsMadeAgain) {
    SceneObject& first = SpawnSpark();
    world.Destroy(&first);
    world.RunFrames(1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(SpawnSpark().activeSelf());
    EXPECT_TRUE(warnings.empty());

    // Round after round the numbers go with what they hung under; the pool's record of its
    // copies stays within its places (10 sparks, 3 numbers).
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 3; ++i) world.Destroy(&ObjectPool::Spawn(world, pool, number, {}, {}));
        world.RunFrames(1);
    }
    EXPECT_TRUE(ObjectPool::Spawn(world, pool, number, {}, {}).activeSelf());
    EXPECT_EQ(pool->activeCachedObjects.size(), 13u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Pool, DamageNumberRisesFadesAndIsBackAfterItsTime) {
    SceneObject& n = ObjectPool::Spawn(world, pool, number, {0, 0, 0}, {});
    DamageNumber& d = *n.GetComponent<DamageNumber>();
    ASSERT_NE(d.textDamage, nullptr);
    // The template's label pointer must be redirected to the copy's own child, or every number
    // would write to the same label.
    EXPECT_EQ(&d.textDamage->gameObject(), n.GetChild(0));  // the copy's own label
    d.textDamage->color = {1, 0, 0, 1};
    d.StartRoutine(d.Move());
    // One frame short of the 0.5 seconds the number still shows, and the next frame hides it. Move
    // itself returns it to the pool, at the full rise of 2 and with just the alpha faded to 0.
    world.RunFor(0.5 - 1.0 / 60);
    EXPECT_TRUE(n.activeSelf());
    world.RunFrames(1);
    EXPECT_FALSE(n.activeSelf());
    EXPECT_FALSE(pool->IsHandedOut(n));
    EXPECT_FLOAT_EQ(n.transform.localPosition.y, 2);
    EXPECT_EQ(d.textDamage->color, (Color{1, 0, 0, 0}));
}

// The first timer would fire at 2 seconds. The copy is returned at 1 and taken again at once, so
// 1.5 seconds later that moment has passed, and a leftover timer would have hidden the new use.
TEST_F(Pool, AReturnTimerDoesNotOutliveTheUseItWasFor) {
    SceneObject& s = SpawnSpark();
    DestroyAfterTime::Start(s, 2);
    world.RunFor(1);
    ObjectPool::Unspawn(s);  // taken back early (the field is cleared)
    SceneObject* again = nullptr;
    // The pool may give its other places first, so sparks are taken until the same copy comes
    // round, within ten tries.
    for (int i = 0; i < 10 && again != &s; ++i) again = &SpawnSpark();
    ASSERT_EQ(again, &s);
    world.RunFor(1.5);
    EXPECT_TRUE(s.activeSelf());  // the first timer died with its use
    DestroyAfterTime::Start(s, 0.5f);
    world.RunFor(0.5);
    EXPECT_FALSE(s.activeSelf());
}

// The two cases fly in opposite directions, so an arrival test that works for one sign only would
// leave the other coin flying until the 30 second limit.
TEST_F(Pool, FlyingIconReachesItsCounterPulsesItAndGoes) {
    struct Case {
        Vec3 from, to;
    } cases[] = {{{10, 10, 0}, {300, 200, 0}}, {{-50, -50, 0}, {-300, -200, 0}}};
    SceneObject& icon = world.CreateTemplate("Coin");
    icon.AddComponent<FlyCrystall>();
    for (const Case& c : cases) {
        SceneObject& counter = world.Create("Counter");
        counter.transform.localPosition = c.to;
        SceneObject& coin = world.Instantiate(icon, c.from, {});
        FlyCrystall& fly = *coin.GetComponent<FlyCrystall>();
        fly.target = &counter.transform;
        // Equal limits leave no room for a random speed.
        fly.speedMin = fly.speedMax = 20;
        const ObjectRef ref(&coin);
        fly.StartRoutine(fly.SetPathMoney());
        EXPECT_TRUE(world.RunUntil([&] { return !ref; }, 30)) << c.to.x;
        // The run stops as soon as the coin is gone, so the counter must be back at its normal
        // size by then. Only the ObjectRef is read after the flight, since the coin and its
        // component no longer exist.
        EXPECT_FLOAT_EQ(counter.transform.localScale.x, 1);
    }
}

// Life doubles from 200 to 400 and ability goes from 10 to 11. The frames apply this once and the
// direct call must add nothing, or life would reach 800. The wizard's card ends with no attack
// damage, while the archer keeps 30.
TEST(PoolHeroCard, CreationAdjustsTheCardValuesOnce) {
    struct Case {
        HeroInformation::TypeHero type;
        float damage;
    } cases[] = {{HeroInformation::TypeHero::Archer, 30}, {HeroInformation::TypeHero::Wizard, 0}};
    for (const Case& c : cases) {
        World world;
        HeroInformation& card = world.Create("Mage").AddComponent<HeroInformation>();
        card.heroLife = 200;
        card.heroAbility = 10;
        card.heroDamageMax = 30;
        card.heroType = c.type;
        world.RunFrames(2);
        card.ApplyCreationAdjustments();
        EXPECT_FLOAT_EQ(card.heroLife, 400);
        EXPECT_FLOAT_EQ(card.heroAbility, 11);
        EXPECT_FLOAT_EQ(card.heroDamageMax, c.damage);
    }
}

TEST(PoolFramesLabel, ShowsTheSampledRate) {
    World world;
    SceneObject& o = world.Create("Fps");
    FPSDisplay3D& f = o.AddComponent<FPSDisplay3D>();
    f.fpsString = &o.AddComponent<Label>();
    // Slightly more than a second leaves time for a sample to finish. The world steps 60 frames a
    // second, and the label shows that as a whole number.
    world.RunFor(1.05);
    EXPECT_EQ(f.fpsString->text, "60");
}

}  // namespace
}  // namespace tf
