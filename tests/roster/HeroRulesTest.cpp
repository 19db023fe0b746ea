/*
 * Checks the rules behind the hero panel that need no window: the level-up offer, number
 * formatting, stat texts and bars, and the conversion between identity enums and their texts. They
 * are plain functions, called here with numbers or a hand-filled card, without a scene or a store.
 */
#include <gtest/gtest.h>

#include "battle/effects/HeroInformation.h"
#include "roster/HeroIdentityTexts.h"
#include "roster/HeroStatRules.h"

namespace tf {
namespace {

// Ordinary steps cost level * 100 gold. Levels ending in 9 cost crystals, doubling every ten
// levels: the cases fit unit * 2^(level / 10) / 2, so with unit 10 level 19 costs 10 * 2 / 2 = 10
// and level 99 costs 10 * 512 / 2 = 2560.
TEST(HeroRules, LevelUpOfferPricesEachStepInItsCurrency) {
    struct Case {
        int level, crystalForUpdate, gold, crystals;
        bool shown, crystal;
        int price;
        bool affordable;
    } const cases[] = {
        {5, 1, 500, 0, true, false, 500, true},
        {5, 1, 499, 0, true, false, 500, false},
        {1, 1, 100, 0, true, false, 100, true},
        {9, 1, 0, 1, true, true, 1, true},  // half a crystal is rounded up: shown and paid alike
        {9, 10, 0, 4, true, true, 5, false},
        {19, 10, 0, 10, true, true, 10, true},
        {29, 10, 0, 20, true, true, 20, true},
        {99, 10, 0, 2559, true, true, 2560, false},
        {0, 1, 1000, 1000, false, false, 0, false},    // not owned
        {100, 1, 1000, 1000, false, false, 0, false},  // the top level is not sold past
        {130, 1, 1000, 1000, false, false, 0, false},  // reached through rewards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelOffer o = OfferFor(c.level, 100, c.crystalForUpdate, c.gold, c.crystals);
        EXPECT_EQ(o.shown, c.shown);
        // For a hidden offer the remaining columns are not compared.
        if (!c.shown) continue;
        EXPECT_EQ(o.crystal, c.crystal);
        EXPECT_EQ(o.price, c.price);
        EXPECT_EQ(o.affordable, c.affordable);
    }
}

TEST(HeroRules, NumbersReadAsTheirShortestDecimalText) {
    EXPECT_EQ(NumberText(5.0f), "5");
    EXPECT_EQ(NumberText(9.9f), "9.9");
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(1200.f), "1200");
    // Negative zero must not bring its minus sign into the text.
    EXPECT_EQ(NumberText(-0.0f), "0");
    EXPECT_EQ(NumberText(1e-6f), "0.000001");  // never an exponent
    EXPECT_EQ(NumberText(-2.5f), "-2.5");
    EXPECT_EQ(NumberText(2560), "2560");
}

HeroInformation ExampleCard() {
    // The ForLvl fields act as percentages of the base per step: 5 on 200 life adds 10 life a
    // step.
    HeroInformation card;
    card.heroLife = 200;
    card.heroLifeForLvl = 5;
    card.heroAbility = 10;
    card.heroAbilityForLvl = 0.5f;
    card.heroDamageMax = 30;
    card.heroDamageForLvl = 2;
    card.heroPhysResist = 10;
    card.heroPhysResistForLvl = 1;
    card.heroMagResist = 4;
    card.heroMageResistForLvl = 12.5f;
    return card;
}

TEST(HeroRules, StatTextsAndBarsOfTheCardExample) {
    const HeroInformation card = ExampleCard();
    const StatTexts t = StatTextsFor(card, 3);
    // Level 3 means c = 2 steps: 200 + 2 * 10 = 220. The figure in brackets takes 100 steps: 200 +
    // 100 * 10 = 1200. The ability time falls instead: 10 * (1 - 2 * 0.005) = 9.9.
    EXPECT_EQ(t.hp, "220 (1200)");
    EXPECT_EQ(t.ability, "9.9s (5s)");
    EXPECT_EQ(t.damage, "31 (90)");            // 31.2 and 90
    EXPECT_EQ(t.resistPhys, "10->10(20)");     // 10.2, 10.3, 20
    EXPECT_EQ(t.resistMag, "5->6(54)");        // 5.0, 5.5 halves to even 6, 54
    const StatBars b = StatBarsFor(card, 3);
    EXPECT_FLOAT_EQ(b.hp.current, 220);
    EXPECT_FLOAT_EQ(b.hp.max, 1200);
    EXPECT_FLOAT_EQ(b.ability.current, 10.1f);  // the ability bars rise with level
    EXPECT_FLOAT_EQ(b.ability.max, 15);

    const StatTexts top = StatTextsFor(card, 100);
    // The top level shows the full 100 steps rather than 99, which would give 1190.
    EXPECT_EQ(top.hp, "1200(max)");
    EXPECT_EQ(top.ability, "5s(max)");
    EXPECT_EQ(top.resistMag, "54(max)");
    EXPECT_EQ(StatTextsFor(card, 0).hp, "200 (1200)");  // below 1 counts as 1
    EXPECT_EQ(StatTextsFor(card, 101).hp, "1200 (1200)");  // past the top: the ordinary form, c = L - 1
}

TEST(HeroRules, IdentityTextsGoByNameNotByTheUnitsOrder) {
    EXPECT_EQ(FactionText(HeroInformation::Fraction::Demon), "Demon");
    EXPECT_EQ(FactionText(HeroInformation::Fraction::Undead), "Undead");
    EXPECT_EQ(FactionOfText("Undead"), HeroInformation::Fraction::Undead);
    EXPECT_EQ(RarityText(HeroInformation::Rarity::Rare), "Rare");
    EXPECT_EQ(TypeText(HeroInformation::TypeHero::Warrior), "Warrior");
    // A text that matches no name exactly gives an empty result instead of some default.
    EXPECT_FALSE(FactionOfText("human"));  // case counts
    EXPECT_FALSE(TypeOfText("Melee"));
}

}  // namespace
}  // namespace tf
