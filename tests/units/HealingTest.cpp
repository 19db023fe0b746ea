/*
 * Checks how a unit regains life, either by a visible heal or by quiet regeneration, and how a
 * raised unit leaves the fight when its time is up. The fixture hooks an observer into the battle
 * and gives units a number template; the tests then change a unit's life directly, run the world's
 * clock and compare unit, side total, observer and floating number. Link has to follow the placing
 * of units, and the world has to run before routines and numbers show their effect.
 */
#include "units/UnitFixture.h"

namespace tf::test {
namespace {

struct HealObserver : RecordingObserver {
    // Gathers the heals of a whole test, so a table case looks at the last entry only.
    std::vector<std::pair<int, int>> heals;  // shown, gained
    void OnHeal(const HeroLogic&, int shown, int gained) override { heals.emplace_back(shown, gained); }
};

class UnitHealing : public UnitFixture {
protected:
    // The template is declared further down but already exists here, as members are built before
    // the constructor's body runs. It needs a Label to carry the amount.
    UnitHealing() {
        battle->observer = &healObserver;
        numberTemplate.AddComponent<Label>();
    }
    HealObserver healObserver;
    SceneObject& numberTemplate = world.CreateTemplate("Number");
};

struct HealCase {
    const char* name;
    int life;
    float amount;
    // Written straight into the side's total, so it need not match the sum of the units' lives.
    int sideBefore;
    int lifeAfter, sideAfter;
    const char* shown;
    bool hurt;  // the reaction without flash starts
};

// Life drops the fraction while the number rounds: 50 healed by 12.7 becomes 62, yet shows "+13".
// A dead unit gains nothing but still gets its number.
TEST_F(UnitHealing, HealsWholePointsShowsTheRoundedAmountAndNeverRevives) {
    // Two heroes of 100: the side maximum is 200.
    const HealCase cases[] = {
        {"90 healed by 25: the side gains the 10 the unit gained", 90, 25, 170, 100, 180, "+25", false},
        {"side total capped", 90, 25, 190, 100, 200, "+25", false},
        {"fraction dropped", 50, 12.7f, 150, 62, 162, "+13", true},
        {"full life", 100, 10, 180, 100, 180, "+10", true},
        {"below one", 50, 0.4f, 150, 50, 150, "+0", true},
        {"dead", 0, 10, 100, 0, 100, "+10", false},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the heroes of earlier cases would count towards the side as well.
        battle->allHeroes.clear();
        HeroLogic& u = Place(c.name, true, {0, 0, 0}, {{"allLife", 100}});
        Place("Other", true, {1, 0, 0}, {{"allLife", 100}});
        Link();
        u.damageNumberTemplate = &numberTemplate;
        u.curLife = c.life;
        u.isLife = c.life > 0;
        battle->heroLife.total = c.sideBefore;

        u.GetHealth(c.amount);
        EXPECT_EQ(u.curLife, c.lifeAfter);
        EXPECT_EQ(battle->heroLife.total, c.sideAfter);
        // The label is compared only where the heal finds a living unit below its maximum.
        if (c.life > 0 && c.life < 100) {
            EXPECT_EQ(battle->heroLife.label->text, std::to_string(c.sideAfter));
        }
        EXPECT_EQ(u.isDamage, c.hurt);
        ASSERT_FALSE(healObserver.heals.empty());
        EXPECT_EQ(healObserver.heals.back().second, c.lifeAfter - c.life);

        world.RunFor(0.15);
        SceneObject* number = u.tempDamage.Get();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetComponentInChildren<Label>()->text, c.shown);
        EXPECT_EQ(number->GetComponentInChildren<Label>()->color, u.damageNumberColorHeal);
        EXPECT_EQ(number->parent(), u.canvasLife);
        world.RunFor(0.5);
    }
}

TEST_F(UnitHealing, RegenerationAddsQuietlyAndARaisedUnitFallsAgainOnce) {
    HeroLogic& u = Place("Regen", true, {0, 0, 0}, {{"allLife", 100}});
    HeroLogic& ally = Place("Ally", true, {1, 0, 0}, {{"allLife", 100}});
    HeroLogic& third = Place("Third", true, {2, 0, 0}, {{"allLife", 100}});
    HeroLogic& enemy = Place("Enemy", false, {3, 0, 0}, {{"allLife", 100}});
    Link();
    u.damageNumberTemplate = &numberTemplate;
    const struct {
        int life;
        float amount;
        int after;
    } cases[] = {{50, 30.9f, 80}, {80, 30.9f, 100}};
    for (const auto& c : cases) {
        u.curLife = c.life;
        u.StartRoutine(u.Regeneration(c.amount));
        EXPECT_EQ(u.curLife, c.life);  // one frame later
        world.RunFrames(1);
        EXPECT_EQ(u.curLife, c.after);
    }
    EXPECT_EQ(battle->heroLife.total, 300);
    world.RunFor(0.2);
    EXPECT_FALSE(u.tempDamage);
    EXPECT_FALSE(u.isDamage);

    // A unit raised for 2 s leaves the fight once, even when killed before its time is up.
    u.StartRoutine(u.DeathAfterRessurected(2));
    ally.StartRoutine(ally.DeathAfterRessurected(2));
    // Ally falls at once and Regen when its 2 s are over, which fixes the order of the names
    // below; Ally's own timer then runs out without a second report.
    ally.GetDamage(1000, &enemy);
    world.RunFor(2.1);
    EXPECT_FALSE(u.isLife);
    EXPECT_EQ(battle->allHeroes, (std::vector<HeroLogic*>{&third}));
    EXPECT_EQ(healObserver.deaths, (std::vector<std::string>{"Ally", "Regen"}));
    EXPECT_EQ(battle->deathsReported, (std::vector<std::string>{"Ally", "Regen"}));
}

}  // namespace
}  // namespace tf::test
