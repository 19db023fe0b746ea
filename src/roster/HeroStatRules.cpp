/*
 * Computes what the hero panel shows, without touching widgets or saved data: the level-up offer,
 * stat values at a level, and their texts and bars. StatAt and CooldownAt give the values, and the
 * text and bar builders apply them to a card, counting level - 1 steps for the current value and
 * kMaxHeroLevel steps for the top one.
 */
#include "roster/HeroStatRules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "battle/effects/HeroInformation.h"
#include "units/UnitMath.h"

namespace tf {
namespace {

// Casting a double outside int's range is undefined, so large prices stop at the int maximum;
// negative ones become 0.
int ClampToInt(double v) {
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= 0) return 0;
    return static_cast<int>(v);
}

}  // namespace

LevelOffer OfferFor(int level, int goldForUpdate, int crystalForUpdate, int allGold, int allCrystal) {
    LevelOffer offer;
    if (level <= 0 || level >= kMaxHeroLevel) return offer;
    offer.shown = true;
    if (level % 10 == 9) {
        offer.crystal = true;
        // At level 9 the exponent is -1 and halves the base: with crystalForUpdate 5, level 9
        // costs ceil(2.5) = 3, level 19 costs 5 and level 29 costs 10.
        offer.price = ClampToInt(std::ceil(std::ldexp(static_cast<double>(crystalForUpdate), level / 10 - 1)));
        offer.affordable = offer.price <= allCrystal;
    } else {
        // Multiplied as double, since the int product could overflow before the clamp.
        offer.price = ClampToInt(static_cast<double>(goldForUpdate) * level);
        offer.affordable = allGold >= offer.price;
    }
    return offer;
}

// With base 200 and percent 5, ten steps give 200 + 2 x 5 x 10 = 300: growth is linear on the
// base, not compounded.
float StatAt(float base, float percent, int n) { return base + base / 100 * percent * static_cast<float>(n); }
float CooldownAt(float base, float percent, int n) { return base - base / 100 * percent * static_cast<float>(n); }

std::string NumberText(int v) { return std::to_string(v); }

std::string NumberText(float v) {
    if (std::isnan(v)) return "0";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (v == 0) return "0";  // also -0
    // The fewest decimals that read back to the same float; printf keeps "." in the C locale.
    char buf[96];
    // A whole number stops at no decimals, giving "12"; 1.5 prints as "2", which does not read
    // back, then as "1.5", which does.
    for (int decimals = 0; decimals <= 50; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

StatTexts StatTextsFor(const HeroInformation& card, int level) {
    const int L = level < 1 ? 1 : level;
    const int c = L - 1;
    auto rounded = [](float v) { return NumberText(RoundHalfEven(v)); };
    auto tenth = [](float v) { return NumberText(RoundTenthHalfEven(v)); };
    const float hp100 = StatAt(card.heroLife, card.heroLifeForLvl, kMaxHeroLevel);
    const float dmg100 = StatAt(card.heroDamageMax, card.heroDamageForLvl, kMaxHeroLevel);
    const float cd100 = CooldownAt(card.heroAbility, card.heroAbilityForLvl, kMaxHeroLevel);
    const float phys100 = StatAt(card.heroPhysResist, card.heroPhysResistForLvl, kMaxHeroLevel);
    const float mag100 = StatAt(card.heroMagResist, card.heroMageResistForLvl, kMaxHeroLevel);
    StatTexts t;
    if (L == kMaxHeroLevel) {
        t.hp = rounded(hp100) + "(max)";
        t.damage = rounded(dmg100) + "(max)";
        t.ability = tenth(cd100) + "s(max)";
        t.resistPhys = rounded(phys100) + "(max)";
        t.resistMag = rounded(mag100) + "(max)";
        return t;
    }
    // With life 200 and 5 percent, level 11 reads "300 (1200)": ten steps now, a hundred at the
    // top.
    t.hp = rounded(StatAt(card.heroLife, card.heroLifeForLvl, c)) + " (" + rounded(hp100) + ")";
    t.damage = rounded(StatAt(card.heroDamageMax, card.heroDamageForLvl, c)) + " (" + rounded(dmg100) + ")";
    t.ability = tenth(CooldownAt(card.heroAbility, card.heroAbilityForLvl, c)) + "s (" + tenth(cd100) + "s)";
    // Resists also show the next level: base 50 and 2 percent at level 11 give "60->61(150)".
    auto step = [&](float base, float percent, float top) {
        return rounded(StatAt(base, percent, c)) + "->" + rounded(StatAt(base, percent, L)) + "(" + rounded(top) + ")";
    };
    t.resistPhys = step(card.heroPhysResist, card.heroPhysResistForLvl, phys100);
    t.resistMag = step(card.heroMagResist, card.heroMageResistForLvl, mag100);
    return t;
}

StatBars StatBarsFor(const HeroInformation& card, int level) {
    const int c = (level < 1 ? 1 : level) - 1;
    auto bar = [c](float base, float percent) { return StatBar{StatAt(base, percent, c), StatAt(base, percent, kMaxHeroLevel)}; };
    // Values are given by position, so their order must follow StatBars' fields.
    return {bar(card.heroLife, card.heroLifeForLvl), bar(card.heroDamageMax, card.heroDamageForLvl),
            bar(card.heroAbility, card.heroAbilityForLvl), bar(card.heroPhysResist, card.heroPhysResistForLvl),
            bar(card.heroMagResist, card.heroMageResistForLvl)};
}

ItemBonusTexts ItemBonusTextsFor(int hp, int damage, float ability) {
    ItemBonusTexts t;
    // A negative total leaves its text empty too.
    if (hp > 0) t.hp = "+" + NumberText(hp);
    if (damage > 0) t.damage = "+" + NumberText(damage);
    if (ability > 0) t.ability = "-" + NumberText(ability) + "s";
    return t;
}

}  // namespace tf
