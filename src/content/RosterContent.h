#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/HeroInformation.h"
#include "content/ContentMessages.h"
#include "content/UnitContent.h"

namespace tf {

// The values behind one hero card, before the card's own creation adjustments (life
// doubled, cooldown one second longer, no damage shown for a wizard), which mirror what a
// unit gets after the tutorial.
struct HeroCardValues {
    std::string heroName;
    std::string heroAbilityName;
    std::string heroAbilityDiscription;
    float heroLife = 0;
    float heroDamageMax = 0;
    float heroAbility = 0;
    float heroLifeForLvl = 0;
    float heroDamageForLvl = 0;
    float heroAbilityForLvl = 0;
    float heroPhysResist = 0;
    float heroMagResist = 0;
    float heroPhysResistForLvl = 0;
    float heroMageResistForLvl = 0;
    HeroInformation::Rarity heroRarity = HeroInformation::Rarity::Common;
    HeroInformation::Fraction heroFaction = HeroInformation::Fraction::Human;
    HeroInformation::TypeHero heroType = HeroInformation::TypeHero::Archer;
};

// Copies the values onto a card (its widgets and looks are the menu's business).
void FillHeroInformation(const HeroCardValues& values, HeroInformation& card);

// Item kinds in body-slot order and the picture folder of each.
inline constexpr std::size_t kItemKinds = 6;
inline constexpr std::array<const char*, kItemKinds> kItemKindNames{"Helmets", "Armor", "Boots",
                                                                    "Weapons", "Gloves", "Ring"};
inline constexpr std::array<const char*, kItemKinds> kItemFolders{"Items/Helmets/", "Items/Armor/", "Items/Boots/",
                                                                  "Items/Weapons/", "Items/Gloves/", "Items/Ring/"};
// Hero portraits by rarity (0 common, 1 rare, 2 epic).
inline constexpr std::array<const char*, 3> kPortraitFolders{"StaticSprites/1_Common/", "StaticSprites/2_Rare/",
                                                             "StaticSprites/3_Epic/"};

// What the menu knows of the roster: cards, the lists the roster window and the rewards
// draw from, and the item pictures.
struct RosterContent {
    std::vector<HeroCardValues> cards;        // one per hero template, roster order
    std::vector<std::string> allHeroesInGame;  // hero names, roster order
    // Card lists of the four faction tabs, each in roster order.
    std::vector<std::string> allHumanInGame, allDemonInGame, allUndeadInGame, allNeutralInGame;
    // Hero pools of the chests and rewards.
    std::vector<std::string> allCommonHeroes, allRareHeroes, allEpicHeroes, allEpicNeutralHeroes;
    std::array<std::vector<std::string>, kItemKinds> itemPictures;  // picture names by item kind
    int levelPrison = 10;  // prison levels in one period

    const HeroCardValues* Card(std::string_view name) const;
};

// Builds the roster from the hero templates and the roster file. Everything the templates
// say (identity, life, damage, cooldown, per-level percents, ability texts) is taken from
// them; the file adds resistances, may override any card value, and names the pools and
// the item pictures. An empty text derives everything: each pool from the heroes'
// rarities, the built-in item pictures.
void ParseRoster(std::string_view file, std::string_view text, const std::vector<UnitContent>& heroes,
                 RosterContent& out, ContentMessages& msgs);

}  // namespace tf
