/*
 * Fires pooled arrows at placed units and checks what happens at landing: the damage, splash,
 * poison, stun and sound, and the return of the arrow to its pool. Shooter makes the firing unit,
 * Launch sends a copy at a target, and an observer and an audio backend write down what follows as
 * the world runs. A shot takes time to arrive, so the tests change the shooter or the target
 * between launch and landing to show which state counts. Link comes before the first launch
 * wherever units are to be hit.
 */
#include <memory>

#include "units/effects/ObjectPool.h"
#include "units/ProjectileLogic.h"
#include "units/UnitFixture.h"

namespace tf {
namespace {

using test::Fields;
using test::Hit;

struct LandingObserver : test::RecordingObserver {
    // Has to be set before the first hit, because OnDamage reads the time through it.
    World* world = nullptr;
    std::vector<double> hitTimes;
    int landings = 0;
    std::vector<std::string> marks;
    void OnDamage(const HeroLogic& u, const HeroLogic* from, int amount, bool visible) override {
        // The base class keeps the list of hits that HitsOn reads; this override only adds the
        // time of each one.
        RecordingObserver::OnDamage(u, from, amount, visible);
        hitTimes.push_back(world->time.time());
    }
    void OnLand(const HeroLogic&, const HeroLogic*) override { ++landings; }
    void OnProjectile(const HeroLogic&, const HeroLogic*, const std::string& m) override { marks.push_back(m); }
};

// Makes no sound, just notes the name of each clip played in a list that the fixture owns. Every
// clip counts as 0.5 s long.
struct RecordingAudio : AudioBackend {
    std::vector<std::string>* played;
    explicit RecordingAudio(std::vector<std::string>* p) : played(p) {}
    float ClipLength(const std::string&) override { return 0.5f; }
    void Play(const std::string& clip, float, bool, const void*) override { played->push_back(clip); }
    void Stop(const void*) override {}
    void SetVolume(const void*, float) override {}
};

// Shooter at the origin, shots from a pool of ten arrows; a shot at a unit 6 to the right
// lands about 0.35 s after launch.
class Projectile : public test::UnitFixture {
protected:
    SceneObject& arrow = world.CreateTemplate("Arrow");
    ObjectPool* pool = nullptr;
    LandingObserver landing;
    std::vector<std::string> sounds;

    Projectile() {
        // Set on the template, before the pool makes its copies from it.
        arrow.AddComponent<ProjectileLogic>().speed = 12;
        pool = &world.Create("Pool").AddComponent<ObjectPool>();
        pool->battle = battle;
        pool->caches = {{&arrow, 10}};
        pool->Initialise();
        landing.world = &world;
        battle->observer = &landing;
        world.audio.SetBackend(std::make_unique<RecordingAudio>(&sounds));
    }

    // Always placed at the origin on the heroes' side. Its single ability sound means that one
    // audible landing adds exactly one entry to the sounds.
    HeroLogic& Shooter(const Fields& fields, const std::string& kind = "HeroLogic") {
        HeroLogic& s = Place("Shooter", true, {0, 0, 0}, fields, kind);
        s.attackPrebab = &arrow;
        s.abilitySnd = {world.audio.Clip("twang")};
        return s;
    }

    ProjectileLogic& Launch(HeroLogic& shooter, HeroLogic& at) {
        ProjectileLogic& p = SpawnProjectile(shooter, shooter.transform().position() + Vec3{0, 1, 0}, {});
        // The shooter is set before the flight starts, since the damage is worked out from it at
        // landing. The returned copy belongs to the pool and may be handed out again after it goes
        // back.
        p.hero = &shooter;
        p.FlyProjectile(&at.transform());
        return p;
    }

    // Amounts in the order they struck. Units are matched by name, so a test that uses a name
    // again clears the hits first.
    std::vector<int> HitsOn(const std::string& name) const {
        std::vector<int> out;
        for (const Hit& h : landing.hits)
            if (h.unit == name) out.push_back(h.amount);
        return out;
    }
};

// A plain shot draws its damage and rounds a half to the even number: 12.5 gives 12, 13.5 gives
// 14. Weakness halves in whole numbers (21 gives 10), motivation gives the full amount, and both
// together go back to a draw. A doubled shot deals twice the full 20, whatever was drawn.
TEST_F(Projectile, DamageComesFromTheShootersStateAtLanding) {
    struct Case {
        const char* name;
        int a;
        bool weak, motivated, doubled, fire, fear, half;
        std::vector<double> draw;
        int hit;
    } cases[] = {
        {"drawn 12.5 rounds to even", 20, false, false, false, false, false, false, {12.5}, 12},
        {"drawn 13.5 rounds to even", 20, false, false, false, false, false, false, {13.5}, 14},
        {"weakened: half in whole numbers", 21, true, false, false, false, false, false, {}, 10},
        {"weakened and motivated: drawn", 21, true, true, false, false, false, false, {10.5}, 10},
        {"motivated: the full amount", 20, false, true, false, false, false, false, {}, 20},
        {"doubled", 20, false, false, true, false, false, false, {11}, 40},
        {"burning, afraid, half damage", 24, false, true, false, true, true, true, {}, 4},
    };
    HeroLogic& target = Place("Target", false, {6, 0, 0}, {{"allLife", 100000}});
    HeroLogic& s = Shooter({});
    Link();
    for (const Case& c : cases) {
        landing.hits.clear();
        s.abilityDamage = c.a;
        // The shot leaves with no status at all, so anything that changes the hit was taken on
        // after launch.
        s.nowIsWeakness = s.nowIsMotivation = s.nowIsDouble = s.nowIsFire = s.nowIsFear = s.isHalfDamage = false;
        ProjectileLogic& p = Launch(s, target);
        world.RunFrames(1);
        // Statuses taken on in flight count.
        s.nowIsWeakness = c.weak;
        s.nowIsMotivation = c.motivated;
        s.nowIsDouble = c.doubled;
        s.nowIsFire = c.fire;
        s.nowIsFear = c.fear;
        s.isHalfDamage = c.half;
        // Drops draws that an earlier case left unused, which would otherwise feed this one.
        world.random.ClearScript();
        for (double d : c.draw) world.random.Script({d});
        world.RunFor(1);
        EXPECT_EQ(HitsOn("Target"), std::vector<int>{c.hit}) << c.name;
        // Doubling is used up by the shot that lands with it.
        EXPECT_FALSE(s.nowIsDouble) << c.name;
        EXPECT_FLOAT_EQ(p.abilityTime, c.doubled ? 2.f : 0.f) << c.name;
        // Gives the arrow time to go back, then clears its abilityTime by hand so that the 2 of
        // the doubled case can't reach a later check.
        world.RunFor(3);
        p.abilityTime = 0;
    }
}

// With an amount of 21 each draw lies between 10.5 and 21. Over 400 draws the spread has to exceed
// 9, so that a draw stuck in one part of the range fails.
TEST_F(Projectile, DrawsFromHalfToAllOfTheAbilityAmount) {
    HeroLogic& s = Shooter({{"abilityDamage", 21}});
    float lo = 100, hi = 0;
    for (int i = 0; i < 400; ++i) {
        const float v = ProjectileLogic::RangedDamage(s);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 10.5f);
    EXPECT_LE(hi, 21.f);
    EXPECT_LT(hi - lo, 10.5f);
    EXPECT_GT(hi - lo, 9.f);

    // An amount of 0 gives 0 and logs the shooter's name; the log is emptied first so that only
    // this line is compared.
    s.abilityDamage = 0;
    logLines.clear();
    EXPECT_EQ(ProjectileLogic::RangedDamage(s), 0.f);
    EXPECT_EQ(logLines, std::vector<std::string>{"Shooter"});
}

// Near stands 2.9 from the target and is hit, Far stands 3.1 away and is not; Friend is only 1
// away but on the shooter's side. Motivation keeps the damage at a fixed 20.
TEST_F(Projectile, WizardSplashHitsEnemiesWithinItsRadiusOfTheTarget) {
    Place("Target", false, {6, 0, 0}, {{"allLife", 1000}});
    Place("Near", false, {8.9f, 0, 0}, {{"allLife", 1000}});
    Place("Far", false, {6, 3.1f, 0}, {{"allLife", 1000}});
    Place("Friend", true, {6, 1, 0}, {{"allLife", 1000}});
    HeroLogic& wizard = Shooter({{"abilityDamage", 20}, {"nowIsMotivation", true}, {"typeHero", "wizard"}});
    Link();
    ProjectileLogic& p = Launch(wizard, *battle->allEnemies[0]);
    world.RunFor(1);
    EXPECT_EQ(HitsOn("Target"), std::vector<int>{20});
    EXPECT_EQ(HitsOn("Near"), std::vector<int>{20});
    EXPECT_TRUE(HitsOn("Far").empty());
    EXPECT_TRUE(HitsOn("Friend").empty());
    EXPECT_TRUE(sounds.empty());  // a wizard's landing makes no sound
    // The arrow is hidden by a scale of 0 and stays out of the pool while its time runs.
    EXPECT_FLOAT_EQ(p.transform().localScale.x, 0);
    EXPECT_TRUE(pool->IsHandedOut(p.gameObject()));  // hidden for 2 + 1 seconds
    // Landing at about 0.35 s plus 3 s makes about 3.35 s; the clock now reaches 3.5 s.
    world.RunFor(2.5);
    EXPECT_FALSE(pool->IsHandedOut(p.gameObject()));
}

TEST_F(Projectile, ATargetThatDiesInFlightTakesNothingButTheSplashStillLands) {
    for (const char* type : {"archer", "wizard"}) {
        // Clearing the lists does not remove the objects, so the first round's enemies are
        // switched off as well.
        for (HeroLogic* u : battle->allEnemies) u->gameObject().SetActive(false);
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        landing.hits.clear();
        HeroLogic& target = Place("Target", false, {6, 0, 0}, {{"allLife", 50}});
        Place("Beside", false, {7, 0, 0}, {{"allLife", 1000}});
        HeroLogic& s = Shooter({{"abilityDamage", 20}, {"nowIsMotivation", true}, {"typeHero", type}});
        Link();
        Launch(s, target);
        world.RunFrames(2);
        // Kills the target in flight with exactly its 50 life, so this must stay the only hit
        // recorded on it.
        target.GetDamage(50, &s);
        world.RunFor(1);
        EXPECT_EQ(HitsOn("Target"), std::vector<int>{50}) << type;
        EXPECT_EQ(HitsOn("Beside").size(), std::string(type) == "wizard" ? 1u : 0u) << type;
        EXPECT_EQ(landing.landings, 1) << type;
        landing.landings = 0;
        world.RunFor(3);
    }
}

// Unlike a target that dies, one whose object is destroyed leaves nothing to land on: no landing
// is reported and the arrow goes back within two frames.
TEST_F(Projectile, AShotWhoseTargetVanishesGoesBackAtOnce) {
    HeroLogic& target = Place("Target", false, {6, 0, 0}, {{"allLife", 100}});
    HeroLogic& s = Shooter({{"abilityDamage", 20}});
    Link();
    ProjectileLogic& p = Launch(s, target);
    world.RunFrames(2);
    world.Destroy(&target.gameObject());
    world.RunFrames(2);
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_FALSE(pool->IsHandedOut(p.gameObject()));
    world.RunFor(1);
    EXPECT_EQ(landing.landings, 0);
    EXPECT_TRUE(landing.hits.empty());
}

TEST_F(Projectile, ALandingSoundNeedsALivingShooterTheHitDoesNot) {
    for (bool shooterAlive : {true, false}) {
        sounds.clear();
        landing.hits.clear();
        HeroLogic& target = Place("Target", false, {6, 0, 0}, {{"allLife", 1000}});
        HeroLogic& s = Shooter({{"abilityDamage", 20}, {"nowIsMotivation", true}});
        Link();
        ProjectileLogic& p = Launch(s, target);
        world.RunFrames(1);
        // Changed in flight, so the same launch serves both rounds and only the sound may differ.
        s.isLife = shooterAlive;
        world.RunFor(0.5);
        EXPECT_EQ(HitsOn("Target"), std::vector<int>{20}) << shooterAlive;
        EXPECT_EQ(sounds.size(), shooterAlive ? 1u : 0u) << shooterAlive;
        EXPECT_TRUE(pool->IsHandedOut(p.gameObject()));
        world.RunFor(1);  // an ordinary shot is back 1 s after it landed
        EXPECT_FALSE(pool->IsHandedOut(p.gameObject()));
        target.gameObject().SetActive(false);
        battle->allEnemies.clear();
        battle->allHeroes.clear();
    }
}

// Two hits fall at the same moment, the full 20 and the scripted draw of 14; then 10 follows three
// times, one second apart.
TEST_F(Projectile, PoisonedShotHitsThenPoisonsForThreeSeconds) {
    HeroLogic& target = Place("Target", false, {6, 0, 0}, {{"allLife", 250}});
    HeroLogic& s = Shooter({{"abilityDamage", 20}});
    Link();
    ProjectileLogic& p = Launch(s, target);
    p.isPoison = true;
    world.random.Script({14});
    world.RunFor(0.5);
    world.RunFor(4);
    EXPECT_EQ(HitsOn("Target"), (std::vector<int>{20, 14, 10, 10, 10}));
    ASSERT_EQ(landing.hitTimes.size(), 5u);
    EXPECT_DOUBLE_EQ(landing.hitTimes[0], landing.hitTimes[1]);
    for (std::size_t i = 2; i < 5; ++i) EXPECT_NEAR(landing.hitTimes[i] - landing.hitTimes[i - 1], 1.0, 1e-9);
    // The mark is spent by the landing, and the observer hears of the poison once, not at each
    // tick.
    EXPECT_FALSE(p.isPoison);
    EXPECT_EQ(landing.marks, std::vector<std::string>{"poison"});
}

TEST_F(Projectile, StunningShotStunsWhomTheShooterAttacksAtLanding) {
    HeroLogic& flownAt = Place("FlownAt", false, {6, 0, 0}, {{"allLife", 1000}});
    HeroLogic& other = Place("Other", false, {3, 0, 0}, {{"allLife", 1000}});
    HeroLogic& s = Shooter({{"abilityDamage", 20}, {"nowIsMotivation", true}, {"stunTime", 1.5f}}, "Hero_Stun");
    Link();
    s.targetAttack = &flownAt;
    ProjectileLogic& p = Launch(s, flownAt);
    p.isStun = true;
    world.RunFrames(2);
    // The shooter turns to another unit while the arrow flies: the damage still goes to FlownAt,
    // but the stun goes to the new target.
    s.targetAttack = &other;
    world.RunFor(0.5);
    EXPECT_TRUE(other.nowIsStun);
    EXPECT_FALSE(flownAt.nowIsStun);
    EXPECT_EQ(HitsOn("FlownAt"), std::vector<int>{20});
    EXPECT_FLOAT_EQ(p.abilityTime, 1.5f);
    EXPECT_FALSE(p.isStun);

    // The copy comes out of the pool again without the marks of its last flight.
    p.isPoison = true;
    ObjectPool::Unspawn(p.gameObject());
    ProjectileLogic* again = nullptr;
    // The pool may hand out other copies first; with ten in all, ten tries are enough to meet this
    // one again.
    for (int i = 0; i < 10 && again != &p; ++i) again = &SpawnProjectile(s, {}, {});
    EXPECT_EQ(again, &p);
    EXPECT_FALSE(p.isPoison);
}

}  // namespace
}  // namespace tf
