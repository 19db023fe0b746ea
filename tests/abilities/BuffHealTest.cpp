/*
 * Tests the support kinds: buffs, heals, area casts, regeneration and life drain. Most tests place
 * units through the fixture, set a target by hand and call Cast, then compare flags, life, shown
 * effects and the cast timer. The tests on choosing a target start SetupTarget instead, and those
 * on waiting or attacking start StartBattle, so that the unit's own routines drive what happens.
 * Loops reuse one battle, so the tests that depend on who is in the hero list empty it before each
 * case.
 */
#include "abilities/AbilityFixture.h"

namespace tf::test {
namespace {

using BuffHeal = AbilityFixture;

// Sets the field on the template and reads it back from a copy, so a kind that is missing, does
// not know its field or loses the value on the way fails with its name in the trace.
TEST_F(BuffHeal, EverySupportKindRegistersAndItsCopiesKeepTheirOwnField) {
    struct Case {
        const char* kind;
        const char* field;  // null for a kind without fields of its own
    };
    // The names cross: Hero_Berserk is timed by rageTime and Hero_Rage by berserkTime. The table
    // follows the fields as the kinds take them.
    const Case cases[] = {
        {"Hero_ArmorUp", "armorUpTime"},
        {"Hero_RoundArmorUp", "armorUpTime"},
        {"Hero_Berserk", "rageTime"},
        {"Hero_Rage", "berserkTime"},
        {"Hero_Evasion", "timeEvasion"},
        {"Hero_DamageBack", "backDamageTime"},
        {"Hero_Motivation", "timeMotivation"},
        {"Hero_Mirror", "timeMirror"},
        {"Hero_Astral", "timeAstral"},
        {"Hero_Health", "valueHealth"},
        {"Hero_RoundHealth", "valueHealth"},
        {"Hero_regeneration", "valueHealth"},
        {"Hero_LifeBack", "percentRestoreLife"},
        {"Hero_Fear", "fearTime"},
        {"Hero_Blind", "blindTime"},
        {"Hero_Weakness", "timeWeakness"},
        {"Hero_Hypnosis", "timeHypnosis"},
        {"Hero_Provocation", "provocationTime"},
        {"Hero_Teleport", nullptr},
        {"Hero_CreateDemon", "tempColorLifeEnemy"},
        {"Hero_CreateSkeleton", "tempColorLifeHero"},
        {"Hero_BackToLife", "timeRessurected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(UnitKinds::Has(c.kind));
        Fields fields;
        // Fields whose name starts with tempColor hold a Color and the others in this table a
        // float, so the value written must have the matching type. The null check comes first
        // because Hero_Teleport has no field name to compare.
        const bool colour = c.field && std::string(c.field).rfind("tempColor", 0) == 0;
        if (c.field) fields[c.field] = colour ? FieldValue{Color{0.5f, 0.5f, 0.5f, 1}} : FieldValue{7.5f};
        UnitTemplateResult r = BuildUnitTemplate(world, {c.kind, c.kind, fields, {}});
        ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
        HeroLogic& copy = *world.Instantiate(*r.templ, {}, {}).GetComponent<HeroLogic>();
        // For Hero_Teleport, registration, building and copying are the whole check.
        if (!c.field) continue;
        FieldValue got;
        ASSERT_TRUE(GetField(copy, c.field, got).ok());
        EXPECT_EQ(got, fields[c.field]);
    }
}

TEST_F(BuffHeal, SingleBuffsLandOnTheirOwnUnitWithAnEffectForTheStatusTime) {
    struct Case {
        const char* kind;
        const char* timeField;
        // Pointer to the status flag the cast must raise, so that one loop body can test a
        // different flag of HeroLogic for each kind.
        bool HeroLogic::*flag;
        bool onTarget;  // else on the caster; the ability target is never touched then
    };
    // The crossing goes on in the flags: Hero_Berserk raises nowIsRage and Hero_Rage raises
    // nowIsBerserk.
    const Case cases[] = {
        {"Hero_ArmorUp", "armorUpTime", &HeroLogic::nowIsShieldUp, true},
        {"Hero_Motivation", "timeMotivation", &HeroLogic::nowIsMotivation, true},
        {"Hero_Mirror", "timeMirror", &HeroLogic::nowIsMirror, true},
        {"Hero_Astral", "timeAstral", &HeroLogic::nowIsAstral, true},
        {"Hero_Berserk", "rageTime", &HeroLogic::nowIsRage, false},
        {"Hero_Rage", "berserkTime", &HeroLogic::nowIsBerserk, false},
        {"Hero_Evasion", "timeEvasion", &HeroLogic::nowIsEvasion, false},
        {"Hero_DamageBack", "backDamageTime", &HeroLogic::nowIsDamageBack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        HeroLogic& caster = Unit(std::string("Caster") + c.kind, c.kind, true, {0, 0, 0},
                                 {{c.timeField, 3.f}, {"abilityDistance", 4.f}});
        // For the kinds that buff their target, the target is placed with hero false, unlike the
        // caster; the buff must follow targetAbility even so.
        HeroLogic& target = Unit(std::string("Target") + c.kind, "HeroLogic", !c.onTarget, {2, 0, 0});
        caster.targetAbility = &target;
        Cast(caster);
        HeroLogic& on = c.onTarget ? target : caster;
        HeroLogic& other = c.onTarget ? caster : target;
        EXPECT_TRUE(on.*c.flag);
        EXPECT_FALSE(other.*c.flag);
        EXPECT_EQ(EffectsOn(on).size(), 1u);
        EXPECT_TRUE(EffectsOn(other).empty());
        EXPECT_EQ(caster.curAbilityDelay, 0.f);
        // The status lasts 3 s. After 2.5 s the effect must still be shown, and 0.7 s later, at
        // 3.2 s, both effect and flag must be gone.
        world.RunFor(2.5);
        EXPECT_EQ(EffectsOn(on).size(), 1u);
        world.RunFor(0.7);
        EXPECT_TRUE(EffectsOn(on).empty());
        EXPECT_FALSE(on.*c.flag);
    }
}

TEST_F(BuffHeal, HealsInWholeHundredthsOfTheTargetsMaximumLife) {
    struct Case {
        int allLife, curLife, healed;
    };
    // 20 % of 250 is 20 x 2 = 40; of 99 it is 20 x 0 = 0, and the cast still counts.
    for (const Case c : {Case{250, 150, 40}, Case{99, 49, 0}}) {
        SCOPED_TRACE(c.allLife);
        HeroLogic& healer = Unit("Healer" + std::to_string(c.allLife), "Hero_Health", true, {0, 0, 0},
                                 {{"valueHealth", 20.f}, {"abilityDistance", 4.f}});
        HeroLogic& ally = Unit("Ally" + std::to_string(c.allLife), "HeroLogic", true, {1, 0, 0},
                               {{"allLife", c.allLife}, {"curLife", c.curLife}});
        healer.targetAbility = &ally;
        Cast(healer);
        // 150 becomes 190, and 49 stays 49.
        EXPECT_EQ(ally.curLife, c.curLife + c.healed);
        EXPECT_EQ(healer.curAbilityDelay, 0.f);
        // The effect is shown on the ally even when the heal came to 0.
        EXPECT_EQ(EffectsOn(ally).size(), 1u);
    }
    EXPECT_EQ(events.casts.size(), 2u);
}

TEST_F(BuffHeal, AHealerWaitsWithAFullTimerUntilAnAllyIsHurt) {
    // An attackDelay of 1000 s keeps attacks out of the few seconds tested, while the ability
    // timer is full after 0.5 s.
    HeroLogic& healer = Unit("Healer", "Hero_Health", true, {0, 0, 0},
                             {{"abilityDelay", 0.5f}, {"attackDelay", 1000.f}, {"abilityDistance", 4.f}});
    HeroLogic& a = Unit("A", "HeroLogic", true, {1, 0, 0}, {{"allLife", 200}});
    HeroLogic& b = Unit("B", "HeroLogic", true, {2, 0, 0}, {{"allLife", 200}});
    Unit("Foe", "HeroLogic", false, {30, 0, 0});
    Link();
    battle->roundIsTrue = true;
    // Unlike Cast, this leaves the timer and the choice of target to the unit's own two routines.
    healer.StartRoutine(healer.StartBattle());
    healer.StartRoutine(healer.SetupTarget());
    world.RunFor(2);
    EXPECT_TRUE(events.casts.empty());
    // The timer stays full while there is nobody to heal, so the cast can follow soon after an
    // ally is hurt.
    EXPECT_GE(healer.curAbilityDelay, healer.abilityDelay);
    EXPECT_EQ(healer.targetAttack.Get(), nullptr);  // it never walks or attacks

    b.curLife = 100;
    world.RunFor(0.5);
    ASSERT_EQ(events.casts.size(), 1u);
    EXPECT_EQ(events.casts[0].target, "B");
    // No valueHealth is given, so the kind's default applies: the 40 gained is 20 x 2, twenty
    // whole hundredths of 200.
    EXPECT_EQ(b.curLife, 140);
    EXPECT_EQ(a.curLife, 200);
}

TEST_F(BuffHeal, TheHealChoosesAlliesOfItsOwnKindOfFaction) {
    struct Ally {
        const char* name;
        const char* faction;
        bool hurt;
    };
    struct Case {
        const char* healerFaction;
        std::vector<Ally> allies;  // after the healer, which stands first at full life
        const char* chosen;
    };
    // A human healer passes over the undead Ghoul though it stands first, and accepts the demon
    // Imp. An undead healer passes over the human Squire: even when the Ghoul is at full life and
    // the Squire is hurt, the choice falls back to the healer itself.
    const Case cases[] = {
        {"human", {{"Ghoul", "undead", true}, {"Squire", "human", true}}, "Squire"},
        {"human", {{"Ghoul", "undead", true}, {"Imp", "demon", true}}, "Imp"},
        {"undead", {{"Squire", "human", true}, {"Ghoul", "undead", true}}, "Ghoul"},
        {"undead", {{"Squire", "human", true}, {"Ghoul", "undead", false}}, "Healer"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(round);
        // Without this the healer and allies of the case before would still be in the list and
        // could be chosen.
        battle->allHeroes.clear();
        ++round;
        HeroLogic& healer =
            Unit("Healer", "Hero_Health", true, {0, 0, 0}, {{"factionCard", std::string(c.healerFaction)}});
        for (const Ally& a : c.allies) {
            HeroLogic& u = Unit(a.name, "HeroLogic", true, {1, 0, 0}, {{"factionCard", std::string(a.faction)}});
            if (a.hurt) u.curLife = u.allLife / 2;
        }
        Link();
        // No frame is run before the check, so SetupTarget must choose in the part it runs at once
        // when started.
        healer.StartRoutine(healer.SetupTarget());
        ASSERT_NE(healer.targetAbility.Get(), nullptr);
        EXPECT_EQ(healer.targetAbility->gameObject().name, c.chosen);
        // Ends the search, so that this healer has no routine left when the next case begins.
        healer.StopAllRoutines();
    }
}

TEST_F(BuffHeal, MirrorAndAstralTakeTheFirstAllyBelowFullLife) {
    struct Case {
        int first, second;  // life in percent, in list order after the caster
        const char* chosen;
    };
    // List order decides and not need: with 90 and 30 the first ally is taken although the second
    // is worse off. An ally at 100 is ruled out, and with nobody hurt the caster targets itself.
    const Case cases[] = {{30, 90, "First"}, {90, 30, "First"}, {100, 30, "Second"}, {100, 100, "Caster"}};
    for (const char* kind : {"Hero_Mirror", "Hero_Astral"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(c.first) + "/" + std::to_string(c.second));
            battle->allHeroes.clear();
            HeroLogic& caster = Unit("Caster", kind, true, {0, 0, 0});
            // A maximum of 100 makes curLife equal to the percentage in the table.
            Unit("First", "HeroLogic", true, {1, 0, 0}, {{"curLife", c.first}, {"allLife", 100}});
            Unit("Second", "HeroLogic", true, {2, 0, 0}, {{"curLife", c.second}, {"allLife", 100}});
            Link();
            caster.StartRoutine(caster.SetupTarget());
            ASSERT_NE(caster.targetAbility.Get(), nullptr);
            EXPECT_EQ(caster.targetAbility->gameObject().name, c.chosen);
            caster.StopAllRoutines();
        }
}

TEST_F(BuffHeal, RoundHealSkipsItsCasterWhileRoundShieldCoversIt) {
    for (const char* kind : {"Hero_RoundHealth", "Hero_RoundArmorUp"}) {
        SCOPED_TRACE(kind);
        battle->allHeroes.clear();
        const bool heal = std::string(kind) == "Hero_RoundHealth";
        // The caster is hurt as well, so its unchanged life after the heal shows that it was left
        // out and not that it was already full.
        Fields own = {{"curLife", 50}, {"allLife", 200}, {"abilityDistance", 4.f}};
        if (!heal) own["armorUpTime"] = 3.f;
        HeroLogic& caster = Unit("Caster", kind, true, {0, 0, 0}, own);
        HeroLogic& near = Unit("Near", "HeroLogic", true, {2, 0, 0}, {{"curLife", 50}, {"allLife", 200}});
        // At 9 this ally is outside the abilityDistance of 4, while the one at 2 is inside.
        HeroLogic& far = Unit("Far", "HeroLogic", true, {9, 0, 0}, {{"curLife", 50}, {"allLife", 200}});
        Link();
        caster.targetAbility = &near;
        Cast(caster);
        EXPECT_EQ(caster.curAbilityDelay, 0.f);
        if (heal) {
            EXPECT_EQ(near.curLife, 60);  // 5 % in whole hundredths of 200
            EXPECT_EQ(caster.curLife, 50);
            EXPECT_EQ(far.curLife, 50);
        } else {
            EXPECT_TRUE(caster.nowIsShieldUp);
            EXPECT_TRUE(near.nowIsShieldUp);
            EXPECT_FALSE(far.nowIsShieldUp);
            EXPECT_EQ(EffectsOn(caster).size(), 1u);
        }
        caster.StopAllRoutines();
    }
}

TEST_F(BuffHeal, RegenerationAtFullLifeStillCastsAndSpendsItsTimer) {
    for (const int life : {100, 50}) {
        SCOPED_TRACE(life);
        // No target is set: the unit heals itself, by default 3 hundredths of 100, so 50 becomes
        // 53 while 100 stays at its maximum.
        HeroLogic& u = Unit("Regen" + std::to_string(life), "Hero_regeneration", true, {0, 0, 0},
                            {{"curLife", life}, {"allLife", 100}});
        Cast(u);
        EXPECT_EQ(u.curLife, life == 100 ? 100 : 53);
        EXPECT_EQ(u.curAbilityDelay, 0.f);
        EXPECT_FALSE(u.isCanAttackCast);  // busy with the cast
        // At full life no effect is shown, unlike the Hero_Health cast, which shows one even for a
        // heal of 0.
        EXPECT_EQ(EffectsOn(u).size(), life == 100 ? 0u : 1u);
    }
    EXPECT_EQ(events.casts.size(), 2u);
}

TEST_F(BuffHeal, LifeDrainRestoresAShareOfItsAbilityDamage) {
    // The heal is a share of the abilityDamage field and not of the damage dealt. Taken from the
    // 15 that pass the shield, 25 % would be 3.75 and the drainer would end at 53.
    HeroLogic& drainer = Unit("Drainer", "Hero_LifeBack", true, {0, 0, 0},
                              {{"curLife", 50}, {"allLife", 100}, {"abilityDamage", 30}, {"abilityDistance", 4.f}});
    HeroLogic& foe = Unit("Foe", "HeroLogic", false, {2, 0, 0}, {{"allLife", 100}, {"nowIsShieldUp", true}});
    Link();
    // The drain aims at targetAttack, where the heals and target buffs above use targetAbility.
    drainer.targetAttack = &foe;
    Cast(drainer);
    EXPECT_EQ(foe.curLife, 85);      // the shield halves the hit...
    EXPECT_EQ(drainer.curLife, 57);  // ...but 25 % of 30 is 7.5, of which 7 heal
    EXPECT_EQ(drainer.curAbilityDelay, 0.f);
}

TEST_F(BuffHeal, LifeDrainOutOfReachSpendsItsTimerSoItsAttacksGoOn) {
    // The foe at 10 is beyond the ability's reach of 4 but within the attack's 20, and speed 0
    // keeps the drainer from walking closer and making the cast possible.
    HeroLogic& drainer = Unit("Drainer", "Hero_LifeBack", true, {0, 0, 0},
                              {{"abilityDelay", 0.5f},
                               {"attackDelay", 1.f},
                               {"abilityDistance", 4.f},
                               {"attackDistance", 20.f},
                               {"attackDamageMax", 10},
                               {"typeHero", std::string("melee")},
                               {"speed", 0.f}});
    HeroLogic& foe = Unit("Foe", "HeroLogic", false, {10, 0, 0}, {{"allLife", 1000}});
    Link();
    drainer.targetAttack = &foe;
    battle->roundIsTrue = true;
    drainer.StartRoutine(drainer.StartBattle());
    // With an attackDelay of 1 s this leaves time for about three attacks, of which the last check
    // asks for two.
    world.RunFor(3.05);
    EXPECT_TRUE(events.casts.empty());
    // A timer kept full, as the waiting healer keeps it, would stand at 0.5 or more. A lower value
    // shows that it was spent although no cast was reported.
    EXPECT_LT(drainer.curAbilityDelay, drainer.abilityDelay);
    EXPECT_GE(events.HitsOn("Foe").size(), 2u);
}

}  // namespace
}  // namespace tf::test
