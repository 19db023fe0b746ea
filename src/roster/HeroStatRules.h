#pragma once
#include <string>

namespace tf {

class HeroInformation;

// Levels bought on the hero card stop here.
inline constexpr int kMaxHeroLevel = 100;

// What the level-up button offers for a hero at `level`.
struct LevelOffer {
    bool shown = false;       // false for a hero not owned and from the top level on
    bool crystal = false;     // every step to a tenth level costs crystals, the others gold
    int price = 0;
    bool affordable = false;  // the balance of that currency covers the price
};
// Gold: goldForUpdate x level. Crystals (levels 9, 19, ..., 99): crystalForUpdate x
// 2^(level / 10 - 1), rounded up to whole crystals so that what is shown is what is paid.
LevelOffer OfferFor(int level, int goldForUpdate, int crystalForUpdate, int allGold, int allCrystal);

// A stat at n levels above the first: base + base / 100 x percent x n. The ability
// cooldown falls instead: base - base / 100 x percent x n.
float StatAt(float base, float percent, int n);
float CooldownAt(float base, float percent, int n);

// Numbers in the panel's texts: integers in decimal; floats as the shortest text that
// reads back to the same value, without exponent or a trailing ".0", "." as the point.
std::string NumberText(int v);
std::string NumberText(float v);

// The five stat texts of the panel for a card at `level` (below 1 counts as 1).
struct StatTexts {
    std::string hp, damage, ability, resistPhys, resistMag;
};
StatTexts StatTextsFor(const HeroInformation& card, int level);

// The two bars of each stat: the current value and the value at the top level. The
// ability bars rise with level (a longer bar is a stronger hero), unlike its cooldown.
struct StatBar {
    float current = 0, max = 0;
};
struct StatBars {
    StatBar hp, damage, ability, resistPhys, resistMag;
};
StatBars StatBarsFor(const HeroInformation& card, int level);

// Worn-item bonus texts: "+35" for life and damage, "-1.5s" for the cooldown; empty for 0.
struct ItemBonusTexts {
    std::string hp, damage, ability;
};
ItemBonusTexts ItemBonusTextsFor(int hp, int damage, float ability);

}  // namespace tf
