/*
 * Checks abilities that add units to a running battle: demons made from a template, skeletons made
 * from a body, and fallen heroes brought back. A test prepares templates and bodies, calls Link(),
 * casts, and looks twice: at once for the timer and the lists of the dead, and after 0.55 s for
 * the new unit, which takes half a second to appear. A new unit must also enter the side's life
 * totals and the lists of the units already fighting. Counts and totals are therefore read before
 * the cast and compared as differences.
 */
#include <algorithm>

#include "abilities/AbilityFixture.h"

namespace tf::test {
namespace {

// Adds ways to build templates and dead units to the shared fixture, and to find a unit that has
// just joined a list.
class SummonRaise : public AbilityFixture {
protected:
    // A failed build is reported but does not stop the test, which goes on with whatever pointer
    // the result holds.
    const SceneObject* Template(const std::string& name, const Fields& fields) {
        UnitTemplateResult r = BuildUnitTemplate(world, {name, "HeroLogic", fields, {}});
        EXPECT_TRUE(r.ok());
        return r.templ;
    }
    // A unit of the side lying dead on the field, listed as Die lists it.
    HeroLogic& Corpse(const std::string& name, bool hero, Vec3 at, const Fields& fields = {}) {
        // The state is set directly, without dealing damage, and the body is taken off its side's
        // living list. The caller must then put it into allDieHeroes, allDieEnemies or
        // allDiePersons, as the ability under test needs.
        HeroLogic& u = Unit(name, "HeroLogic", hero, at, fields);
        u.isLife = false;
        u.curLife = 0;
        std::erase(hero ? battle->allHeroes : battle->allEnemies, &u);
        u.gameObject().SetActive(false);
        return u;
    }
    static bool Has(const std::vector<HeroLogic*>& list, const HeroLogic* u) {
        return std::find(list.begin(), list.end(), u) != list.end();
    }
    // Relies on new units being added at the end. It returns null when the list has not grown, so
    // that an older unit is not taken for a new one.
    HeroLogic* Newest(const std::vector<HeroLogic*>& list, std::size_t before) {
        return list.size() > before ? list.back() : nullptr;
    }
};

TEST_F(SummonRaise, DemonsScaleAfterTheirSetUpAndJoinTheCastersSide) {
    struct Case {
        bool hero;
        int casterLevel;
        int allLife, curLife;
        int minOffset, maxOffset;
    };
    // Level 10, 5 % a level: 100 + 45 at most, but the set-up has already filled 100.
    const Case cases[] = {{true, 10, 145, 100, 3, 19}, {false, 1, 100, 100, -20, -4}};
    const SceneObject* demonTemplate = Template("Demon", {{"allLife", 100},
                                                          {"level", 1},
                                                          {"attackDistance", 1000.f},
                                                          {"percentLifeForLevel", 5},
                                                          {"personName", std::string("Demon")}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero ? "player side" : "enemy side");
        HeroLogic& caster = Unit("Summoner", "Hero_CreateDemon", c.hero, {0, 2, 0}, {{"level", c.casterLevel}});
        HeroLogic& foe = Unit("Foe", "HeroLogic", !c.hero, {40, 0, 0});
        Link();
        *caster.TemplateSlot("demon") = demonTemplate;
        FieldValue barColour;
        // The expected bar colour is read from the caster's own field for its side, so the test
        // holds no colour values of its own.
        ASSERT_TRUE(GetField(caster, c.hero ? "tempColorLifeHero" : "tempColorLifeEnemy", barColour).ok());
        std::vector<HeroLogic*>& side = c.hero ? battle->allHeroes : battle->allEnemies;
        // The position is random, so eight casts give the range check a better chance of catching
        // a value outside it.
        for (int i = 0; i < 8; ++i) {
            const std::size_t before = side.size();
            const int total = c.hero ? battle->heroLife.total : battle->enemyLife.total;
            const int maximum = c.hero ? battle->heroLife.maximum : battle->enemyLife.maximum;
            Cast(caster, 1);
            EXPECT_EQ(caster.curAbilityDelay, 0.f);
            world.RunFor(0.55);
            HeroLogic* demon = Newest(side, before);
            ASSERT_NE(demon, nullptr);
            const float offset = demon->transform().position().x - caster.transform().position().x;
            EXPECT_GE(offset, c.minOffset);
            EXPECT_LE(offset, c.maxOffset);
            // Holds only for a whole number, so the offset must be drawn in whole units.
            EXPECT_EQ(offset, static_cast<float>(static_cast<int>(offset)));
            EXPECT_EQ(demon->allLife, c.allLife);
            // For the level 10 caster this stays at 100 while allLife is 145, because the life was
            // filled before the scaling.
            EXPECT_EQ(demon->curLife, c.curLife);
            EXPECT_EQ(demon->level, c.casterLevel);
            EXPECT_EQ(demon->gameObject().tag, c.hero ? "Hero" : "Enemy");
            EXPECT_EQ(demon->heroSide, caster.heroSide);
            EXPECT_EQ(FieldValue{demon->imgLife->color}, barColour);
            // The side's total and maximum both grow by the scaled allLife, 145 for the player
            // side, and not by the current life of 100.
            EXPECT_EQ((c.hero ? battle->heroLife.total : battle->enemyLife.total), total + c.allLife);
            EXPECT_EQ((c.hero ? battle->heroLife.maximum : battle->enemyLife.maximum), maximum + c.allLife);
            // The links must run both ways: the caster and the demon's own list know it as an
            // ally, the foe lists it as an enemy, and it lists the foe.
            EXPECT_TRUE(Has(caster.allHeroes, demon) && Has(demon->allHeroes, demon));
            EXPECT_TRUE(Has(foe.allEnemies, demon) && Has(demon->allEnemies, &foe));
            // Waits out the caster's busy time, so that the next cast is not held back by this
            // one.
            world.RunFor(caster.abilityTime);
        }
        battle->allHeroes.clear();
        battle->allEnemies.clear();
    }
}

// The chosen body leaves the list before the check for remaining bodies. With one body the list is
// then empty and no skeleton comes, yet the timer is spent and the cast is reported. With two, a
// skeleton rises.
TEST_F(SummonRaise, ASkeletonNeedsASecondBodyStillListed) {
    const SceneObject* skeletonTemplate = Template("Skeleton", {{"allLife", 50}, {"level", 1}});
    for (const int bodies : {1, 2}) {
        SCOPED_TRACE(bodies);
        battle->allHeroes.clear();
        battle->allDiePersons.clear();
        HeroLogic& caster = Unit("Necro", "Hero_CreateSkeleton", true, {0, 0, 0}, {{"level", 1}});
        *caster.TemplateSlot("skeleton") = skeletonTemplate;
        HeroLogic& first = Corpse("Body1", false, {5, 1, 0});
        HeroLogic& second = Corpse("Body2", false, {7, 1, 0});
        battle->allDiePersons =
            bodies == 1 ? std::vector<HeroLogic*>{&first} : std::vector<HeroLogic*>{&first, &second};
        Link();
        const int life = battle->heroLife.total;
        // Fixes the draw to index 0, so the skeleton must stand where the first body lay, at (5,
        // 1), and the second body must stay listed.
        world.random.Script({0});  // the first body
        Cast(caster, 1);
        EXPECT_EQ(caster.curAbilityDelay, 0.f);
        EXPECT_FALSE(Has(battle->allDiePersons, &first));
        world.RunFor(0.55);
        if (bodies == 1) {
            EXPECT_EQ(battle->allHeroes.size(), 1u);  // the caster alone
            EXPECT_EQ(battle->heroLife.total, life);
        } else {
            ASSERT_EQ(battle->allHeroes.size(), 2u);
            HeroLogic* skeleton = battle->allHeroes.back();
            EXPECT_FLOAT_EQ(skeleton->transform().position().x, 5);
            EXPECT_FLOAT_EQ(skeleton->transform().position().y, 1);
            EXPECT_EQ(battle->allDiePersons, std::vector<HeroLogic*>{&second});
            // 50 is the template's allLife; a level 1 caster adds nothing to it.
            EXPECT_EQ(battle->heroLife.total, life + 50);
        }
        ASSERT_FALSE(events.casts.empty());
        EXPECT_EQ(events.casts.back().kind, "Hero_CreateSkeleton");
    }
}

TEST_F(SummonRaise, AResurrectorWithNoDeadAllySpendsItsTimerAndKeepsAttacking) {
    // The ability comes due every 0.5 s and the attack every 1 s, so failed attempts fall between
    // the attacks. A speed of 0 keeps the caster in place, with the foe at 3 well inside its reach
    // of 20.
    HeroLogic& caster = Unit("Priest", "Hero_BackToLife", true, {0, 0, 0},
                             {{"abilityDelay", 0.5f},
                              {"attackDelay", 1.f},
                              {"attackDistance", 20.f},
                              {"attackDamageMax", 10},
                              {"typeHero", std::string("melee")},
                              {"speed", 0.f}});
    HeroLogic& foe = Unit("Foe", "HeroLogic", false, {3, 0, 0}, {{"allLife", 1000}});
    HeroLogic& fallenFoe = Corpse("FallenFoe", false, {6, 0, 0});
    // Only the enemies' list of the dead is filled; there is no fallen ally to raise.
    battle->allDieEnemies = {&fallenFoe};
    Link();
    caster.targetAttack = &foe;
    battle->roundIsTrue = true;
    caster.StartRoutine(caster.StartBattle());
    world.RunFor(3.05);
    EXPECT_TRUE(events.casts.empty());
    // Three seconds at one attack a second leave room for at least two hits, unless the failed
    // attempts hold the attacks back.
    EXPECT_GE(events.HitsOn("Foe").size(), 2u);
    EXPECT_EQ(battle->allDieEnemies.size(), 1u);  // enemies are not its to raise
}

TEST_F(SummonRaise, ARaisedHeroComesBackFreshUnderAMarkedName) {
    // The new unit is built from the template whose personName matches the body's, so the two
    // names have to agree.
    battle->allHeroesInGame.push_back(Template("Avenger", {{"allLife", 120}, {"personName", std::string("Avenger")}}));
    HeroLogic& caster = Unit("Priest", "Hero_BackToLife", true, {0, 0, 0});
    Unit("Foe", "HeroLogic", false, {30, 0, 0});
    // countHero is set on the body and not on the template, so finding 3 on the raised hero shows
    // that it was carried over.
    HeroLogic& fallen = Corpse("Avenger", true, {2, 1, 0},
                               {{"personName", std::string("Avenger")}, {"countHero", 3}, {"allLife", 120}});
    // The same body is in both lists and must leave both, or it could be raised a second time.
    battle->allDieHeroes = {&fallen};
    battle->allDiePersons = {&fallen};
    Link();
    const int life = battle->heroLife.total;
    const std::size_t before = battle->allHeroes.size();
    Cast(caster);
    HeroLogic* newest = Newest(battle->allHeroes, before);  // listed at once, shown after the wait
    ASSERT_NE(newest, nullptr);
    SceneObject& raisedObject = newest->gameObject();
    EXPECT_FALSE(raisedObject.activeSelf());  // hidden for the half second
    EXPECT_TRUE(battle->allDieHeroes.empty());
    EXPECT_TRUE(battle->allDiePersons.empty());
    world.RunFor(0.55);

    HeroLogic& raised = *raisedObject.GetComponent<HeroLogic>();
    EXPECT_TRUE(raisedObject.activeSelf());
    EXPECT_TRUE(raisedObject.name.ends_with("Ressurected"));
    EXPECT_EQ(raised.curLife, raised.allLife);
    EXPECT_GT(raised.curLife, 0);
    EXPECT_FALSE(raised.isCanRessurected);
    EXPECT_EQ(raised.countHero, 3);
    EXPECT_FLOAT_EQ(raisedObject.transform.localScale.x, 0.6f);
    EXPECT_TRUE(Has(battle->allHeroes, &raised) && Has(caster.allHeroes, &raised));
    // The side's total grows by the raised hero's full life, since it returns with curLife equal
    // to allLife.
    EXPECT_EQ(battle->heroLife.total, life + raised.allLife);
}

// No template is named "Nobody", so nothing can be built. The body is still used up and the timer
// spent, and the caster must not stay locked.
TEST_F(SummonRaise, ABodyWithoutAHeroTemplateLeavesItsListsAndTheCastEnds) {
    HeroLogic& caster = Unit("Priest", "Hero_BackToLife", true, {0, 0, 0}, {{"abilityTime", 0.4f}});
    HeroLogic& fallen = Corpse("Stranger", true, {2, 1, 0}, {{"personName", std::string("Nobody")}});
    battle->allDieHeroes = {&fallen};
    battle->allDiePersons = {&fallen};
    Link();
    const std::size_t units = battle->allHeroes.size();
    // Objects are counted by tag as well as through the battle's list, so a unit that was created
    // but never listed would also be noticed.
    const std::size_t objects = world.FindObjectsWithTag("Hero").size();
    Cast(caster);
    EXPECT_TRUE(battle->allDieHeroes.empty());
    EXPECT_TRUE(battle->allDiePersons.empty());
    EXPECT_EQ(caster.curAbilityDelay, 0.f);
    // 0.5 s is past the abilityTime of 0.4 s, after which the caster must be free again.
    world.RunFor(0.5);
    EXPECT_TRUE(caster.isCanAttackCast);  // released after its busy time
    EXPECT_EQ(battle->allHeroes.size(), units);
    EXPECT_EQ(world.FindObjectsWithTag("Hero").size(), objects);  // nothing was made
}

}  // namespace
}  // namespace tf::test
