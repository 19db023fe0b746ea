/*
 * Puts timed statuses on units in a simulated world and checks what they change, when they end and
 * whom they hit. A case table pairs a status with a plain function that applies it and a pointer
 * to the flag it sets, so one loop body serves many statuses. Time moves through world.RunFor, and
 * checks sit shortly before and after a moment when something is due. Status messages and hits are
 * read back from the observer the fixture installs.
 */
#include <algorithm>

#include "units/UnitFixture.h"

namespace tf::test {
namespace {

// Logs statuses in call order beside what the base class records; the poison test reads hits from
// this same object.
struct StatusObserver : RecordingObserver {
    std::vector<std::string> statuses;  // "<unit> <status> on|off"
    void OnStatus(const HeroLogic& u, const std::string& s, bool on, const HeroLogic*, float) override {
        statuses.push_back(u.gameObject().name + " " + s + (on ? " on" : " off"));
    }
};

class UnitStatus : public UnitFixture {
protected:
    // Takes the place of any observer the battle had, so tests here must read statusObserver to
    // see what units report.
    UnitStatus() { battle->observer = &statusObserver; }
    StatusObserver statusObserver;
};

using Apply = void (*)(HeroLogic& u, HeroLogic& from, float seconds);

// The defaults equal the stats the unit is placed with, so a row names just what its status
// changes. Initialisation goes by position: Cold leaves damage alone but must still spell out 15
// to reach speed.
struct RestartCase {
    const char* status;
    Apply apply;
    bool HeroLogic::*flag;
    // While on: attackDamageMax, speed, attackDelay, abilityDelay (from 15, 1, 3, 5).
    int damage = 15;
    float speed = 1, attackDelay = 3, abilityDelay = 5;
};

TEST_F(UnitStatus, ReapplyingRestartsTheDurationAndChangesStatsOnce) {
    // Rage lifts 15 to 22 and Berserk to 30, while Cold halves speed and doubles both delays. A
    // change made twice would show up: speed 1 halved again on renewal would read 0.25, not 0.5.
    const RestartCase cases[] = {
        {"Stun", [](HeroLogic& u, HeroLogic& f, float s) { u.GetStun(s, &f); }, &HeroLogic::nowIsStun},
        {"Rage", [](HeroLogic& u, HeroLogic&, float s) { u.GetRage(s); }, &HeroLogic::nowIsRage, 22},
        {"ShieldUp", [](HeroLogic& u, HeroLogic&, float s) { u.GetArmorUp(s); }, &HeroLogic::nowIsShieldUp},
        {"Berserk", [](HeroLogic& u, HeroLogic&, float s) { u.GetBerserk(s); }, &HeroLogic::nowIsBerserk, 30},
        {"Evasion", [](HeroLogic& u, HeroLogic&, float s) { u.GetEvasion(s); }, &HeroLogic::nowIsEvasion},
        {"Fear", [](HeroLogic& u, HeroLogic& f, float s) { u.GetFear(s, &f); }, &HeroLogic::nowIsFear},
        {"Provocation", [](HeroLogic& u, HeroLogic&, float s) { u.GetProvocation(s); },
         &HeroLogic::nowIsProvocation},
        {"Astral", [](HeroLogic& u, HeroLogic&, float s) { u.GetAstral(s); }, &HeroLogic::nowIsAstral},
        {"Mirror", [](HeroLogic& u, HeroLogic&, float s) { u.GetMirror(s); }, &HeroLogic::nowIsMirror},
        {"Motivation", [](HeroLogic& u, HeroLogic&, float s) { u.GetMotivation(s); },
         &HeroLogic::nowIsMotivation},
        {"Weakness", [](HeroLogic& u, HeroLogic& f, float s) { u.GetWeakness(s, &f); }, &HeroLogic::nowIsWeakness},
        {"DamageBack", [](HeroLogic& u, HeroLogic&, float s) { u.GetDamageBack(s); }, &HeroLogic::nowIsDamageBack},
        {"Cold", [](HeroLogic& u, HeroLogic& f, float s) { u.GetCold(s, &f); }, &HeroLogic::nowIsCold, 15, 0.5f, 6,
         10},
        {"Fire", [](HeroLogic& u, HeroLogic& f, float s) { u.GetFire(s, &f); }, &HeroLogic::nowIsFire},
        {"Lightning", [](HeroLogic& u, HeroLogic& f, float s) { u.GetLightning(s, &f); },
         &HeroLogic::nowIsLightning},
    };
    HeroLogic& caster = Place("Caster", false, {5, 0, 0});
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.status);
        // A new unit for each row, so a stat left wrong by one status can't leak into the next. It
        // bears the status's name, which is why that word appears twice in the expected messages.
        HeroLogic& u = Place(c.status, true, {0, 0, 0},
                             {{"attackDamageMax", 15}, {"speed", 1.f}, {"attackDelay", 3.f}, {"abilityDelay", 5.f}});
        statusObserver.statuses.clear();
        // With on false it demands the placed values again, so the same helper proves that the end
        // undoes the change in full.
        auto expectStats = [&](bool on) {
            EXPECT_EQ(u.*c.flag, on);
            EXPECT_EQ(u.attackDamageMax, on ? c.damage : 15);
            EXPECT_FLOAT_EQ(u.speed, on ? c.speed : 1);
            EXPECT_FLOAT_EQ(u.attackDelay, on ? c.attackDelay : 3);
            EXPECT_FLOAT_EQ(u.abilityDelay, on ? c.abilityDelay : 5);
        };
        c.apply(u, caster, 2);
        expectStats(true);  // set inside the call
        world.RunFor(1);
        c.apply(u, caster, 2);  // half-way: the duration restarts, the change is not made again
        expectStats(true);
        // 1 + 1.5 = 2.5 s: later than the first end at 2 s, earlier than the renewed one at 3 s.
        world.RunFor(1.5);  // past the first end
        expectStats(true);
        world.RunFor(0.6);
        expectStats(false);
        const std::string n = c.status;
        const std::string name = n + " " + n;
        // Renewal reports "on" a second time with no "off" between, and the replaced duration ends
        // without a message.
        EXPECT_EQ(statusObserver.statuses,
                  (std::vector<std::string>{name + " on", name + " on", name + " off"}));
        // The target has no mirror, so the unit that cast the status must not receive it.
        EXPECT_FALSE(caster.*c.flag);
    }
}

TEST_F(UnitStatus, PoisonHitsThreeTimesAndARenewalReplacesTheRemainingTicks) {
    HeroLogic& caster = Place("Caster", false, {5, 0, 0});
    HeroLogic& u = Place("Poisoned", true, {0, 0, 0}, {{"allLife", 100}});
    HeroLogic& weak = Place("Harmless", true, {0, 1, 0}, {{"allLife", 100}});
    Link();
    // The number here is the damage of a tick, not a duration as in the other status calls.
    u.GetPoison(6, &caster);
    weak.GetPoison(0, &caster);
    EXPECT_TRUE(u.nowIsPoison);
    // Times count from the poisoning and lie 0.1 s to either side of a tick, so an early or late
    // tick fails.
    const struct {
        double until;
        int life;
    } steps[] = {{0.9, 100}, {1.1, 94}, {2.1, 88}};
    double now = 0;
    for (const auto& s : steps) {
        // RunFor takes a length of time, hence the difference from the previous absolute mark.
        world.RunFor(s.until - now);
        now = s.until;
        EXPECT_EQ(u.curLife, s.life) << "at " << now;
    }
    world.RunFor(0.4);  // 2.5 s: renewed with 4 from another attacker
    HeroLogic& second = Place("Second", false, {6, 0, 0});
    u.GetPoison(4, &second);
    // Life still at 88 at 3.4 s proves the old third tick is gone. The flag is still on at 4.6 s
    // and off at 5.6 s, so it falls around the last tick and not a full second later.
    const struct {
        double until;
        int life;
        bool on;
    } renewed[] = {{3.4, 88, true}, {3.6, 84, true}, {4.6, 80, true}, {5.6, 76, false}, {7.0, 76, false}};
    now = 2.5;
    for (const auto& s : renewed) {
        world.RunFor(s.until - now);
        now = s.until;
        EXPECT_EQ(u.curLife, s.life) << "at " << now;
        EXPECT_EQ(u.nowIsPoison, s.on) << "at " << now;
    }
    int fromSecond = 0, zeroHits = 0;
    for (const Hit& h : statusObserver.hits) {
        // Each condition adds 0 or 1. Matching the name "Second" checks that ticks after the
        // renewal are credited to the new attacker, not to the first.
        fromSecond += h.unit == "Poisoned" && h.from == "Second" && h.amount == 4;
        zeroHits += h.unit == "Harmless" && h.amount == 0 && h.visible;
    }
    EXPECT_EQ(fromSecond, 3);
    EXPECT_EQ(zeroHits, 3);  // a poison of 0 still runs its three ticks
    EXPECT_EQ(weak.curLife, 100);
    EXPECT_FALSE(weak.nowIsPoison);
}

// When reflected is false, the status stays on the target even if the target has a mirror, as with
// Poison.
struct MirrorCase {
    const char* status;
    Apply apply;
    bool HeroLogic::*flag;
    bool reflected;
};

// The target has a mirror throughout. A reflected status lands on a caster without one; if both
// have mirrors it stays on the target instead of going back and forth. Exactly one of the two
// flags is therefore on after the call.
TEST_F(UnitStatus, AMirrorSendsReflectedStatusesBackToACasterWithoutOne) {
    const MirrorCase cases[] = {
        {"Stun", [](HeroLogic& u, HeroLogic& f, float s) { u.GetStun(s, &f); }, &HeroLogic::nowIsStun, true},
        {"Fear", [](HeroLogic& u, HeroLogic& f, float s) { u.GetFear(s, &f); }, &HeroLogic::nowIsFear, true},
        {"Weakness", [](HeroLogic& u, HeroLogic& f, float s) { u.GetWeakness(s, &f); }, &HeroLogic::nowIsWeakness,
         true},
        {"Cold", [](HeroLogic& u, HeroLogic& f, float s) { u.GetCold(s, &f); }, &HeroLogic::nowIsCold, true},
        {"Fire", [](HeroLogic& u, HeroLogic& f, float s) { u.GetFire(s, &f); }, &HeroLogic::nowIsFire, true},
        {"Lightning", [](HeroLogic& u, HeroLogic& f, float s) { u.GetLightning(s, &f); },
         &HeroLogic::nowIsLightning, true},
        {"Hypnosis", [](HeroLogic& u, HeroLogic& f, float s) { u.GetHypnosis(s, &f); }, &HeroLogic::nowIsHypnosis,
         true},
        {"Poison", [](HeroLogic& u, HeroLogic& f, float) { u.GetPoison(1, &f); }, &HeroLogic::nowIsPoison, false},
    };
    for (const MirrorCase& c : cases) {
        for (const bool casterMirrors : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.status << (casterMirrors ? ", caster mirrors" : ""));
            // The mirror is set as a field and not through GetMirror, so the test has no mirror
            // duration to keep in step with the status.
            HeroLogic& caster = Place("Caster", false, {5, 0, 0}, {{"nowIsMirror", casterMirrors}});
            HeroLogic& target = Place("Target", true, {0, 0, 0}, {{"nowIsMirror", true}});
            c.apply(target, caster, 2);
            const bool back = c.reflected && !casterMirrors;
            EXPECT_EQ(caster.*c.flag, back);
            EXPECT_EQ(target.*c.flag, !back);
            // Long enough for the 2 s statuses and for Poison, whose third tick comes at 3 s.
            world.RunFor(3.5);
            EXPECT_FALSE(caster.*c.flag);
            EXPECT_FALSE(target.*c.flag);
        }
    }
}

// The status lasts 0.5 s. At 0.3 s the unit must still hold its old target, and at 0.6 s it must
// have chosen the nearer one by itself.
TEST_F(UnitStatus, StunAndProvocationStopTheTargetChoiceAndRestartItAtTheirEnd) {
    const struct {
        const char* status;
        Apply apply;
    } cases[] = {
        {"Stun", [](HeroLogic& u, HeroLogic& f, float s) { u.GetStun(s, &f); }},
        {"Provocation", [](HeroLogic& u, HeroLogic&, float s) { u.GetProvocation(s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Empties both sides, so units from the first row are not among the candidates of the
        // second.
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        HeroLogic& u = Place("Chooser", true, {0, 0, 0});
        HeroLogic& far = Place("Far", false, {5, 0, 0});
        HeroLogic& later = Place("Later", false, {20, 0, 0});
        Link();
        // The choice is made as soon as the routine starts: the next line expects a target before
        // any time has run.
        u.StartRoutine(u.SetupTarget());
        EXPECT_EQ(u.targetAttack.Get(), &far);
        c.apply(u, far, 0.5f);
        // Moves Later from distance 20 to 1, nearer than Far at 5. A choice that was still running
        // would switch to it.
        later.transform().SetPosition({1, 0, 0});
        world.RunFor(0.3);
        EXPECT_EQ(u.targetAttack.Get(), &far);  // stopped: the nearer unit is not taken
        world.RunFor(0.3);
        EXPECT_EQ(u.targetAttack.Get(), &later);
        // The choice repeats by itself, so it is stopped before the next row sets up its own
        // units.
        u.StopAllRoutines();
    }
}

struct HypnosisCase {
    float allyDistance;
    bool allyTaken;
};

// The limit is 0.9 of the last target distance, 3 * 0.9 = 2.7. An ally at 2 becomes the target;
// one at 2.8 is too far, and the unit keeps the caster although it now counts as an enemy itself.
TEST_F(UnitStatus, HypnosisTurnsTheUnitOnANearFormerAllyUntilItEnds) {
    // The last target choice left distanceTarget = 3: an ally must be at most 2.7 away.
    const HypnosisCase cases[] = {{2, true}, {2.8f, false}};
    for (const HypnosisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ally at " << c.allyDistance);
        battle->allHeroes.clear();
        battle->allEnemies.clear();
        HeroLogic& u = Place("Hypnotised", true, {0, 0, 0});
        HeroLogic& ally = Place("Ally", true, {0, c.allyDistance, 0});
        HeroLogic& caster = Place("Caster", false, {3, 0, 0});
        Link();
        u.targetAttack = u.targetAbility = &caster;
        // Set by hand, since no target choice has run yet that could have left a distance behind.
        u.distanceTarget = 3;

        u.GetHypnosis(2, &caster);
        EXPECT_TRUE(u.nowIsHypnosis);
        EXPECT_EQ(u.heroSide, HeroLogic::Person::enemy);
        // Counting instead of searching also catches a double entry: the former ally must list the
        // unit once, and the unit must not list itself.
        EXPECT_EQ(std::count(ally.allEnemies.begin(), ally.allEnemies.end(), &u), 1);
        EXPECT_EQ(std::count(u.allEnemies.begin(), u.allEnemies.end(), &u), 0);
        HeroLogic* expected = c.allyTaken ? &ally : &caster;
        EXPECT_EQ(u.targetAttack.Get(), expected);
        EXPECT_EQ(u.targetAbility.Get(), expected);

        world.RunFor(1);
        u.GetHypnosis(10, &caster);  // ignored: neither restarted nor extended
        EXPECT_EQ(std::count(ally.allEnemies.begin(), ally.allEnemies.end(), &u), 1);
        // 2.1 s after the first call. Had the second one counted, hypnosis would last until 11 s.
        world.RunFor(1.1);
        EXPECT_FALSE(u.nowIsHypnosis);
        EXPECT_EQ(u.heroSide, HeroLogic::Person::hero);
        EXPECT_EQ(std::count(ally.allEnemies.begin(), ally.allEnemies.end(), &u), 0);
        EXPECT_EQ(u.targetAttack.Get(), &caster);  // its own target choice runs again
        u.StopAllRoutines();
    }
}

}  // namespace
}  // namespace tf::test
