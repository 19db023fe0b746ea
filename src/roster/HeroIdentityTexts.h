#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "battle/effects/HeroInformation.h"

namespace tf {

// The identity texts a squad record stores, to and from the hero card's enumerations,
// by name ("Human", "Rare", "Wizard"); the unit's own enumerations order factions
// otherwise and are never used for these.
std::string FactionText(HeroInformation::Fraction f);
std::string RarityText(HeroInformation::Rarity r);
std::string TypeText(HeroInformation::TypeHero t);
// None for a text outside the identity table (no picture, no bonus).
std::optional<HeroInformation::Fraction> FactionOfText(std::string_view text);
std::optional<HeroInformation::Rarity> RarityOfText(std::string_view text);
std::optional<HeroInformation::TypeHero> TypeOfText(std::string_view text);

}  // namespace tf
