/*
 * Converts hero faction, rarity and type to the texts kept in squad records and back. Both
 * directions search the same table, so a text written for a listed value reads back as that value.
 */
#include "roster/HeroIdentityTexts.h"

namespace tf {
namespace {

using Info = HeroInformation;

struct FactionName {
    Info::Fraction value;
    const char* text;
};
// These texts end up in saved records; changing one makes texts saved earlier match nothing. The
// comparison is exact, so "human" does not find Human.
constexpr FactionName kFactions[] = {{Info::Fraction::Human, "Human"},
                                     {Info::Fraction::Demon, "Demon"},
                                     {Info::Fraction::Undead, "Undead"},
                                     {Info::Fraction::Neutral, "Neutral"}};
struct RarityName {
    Info::Rarity value;
    const char* text;
};
constexpr RarityName kRarities[] = {{Info::Rarity::Common, "Common"}, {Info::Rarity::Rare, "Rare"}, {Info::Rarity::Epic, "Epic"}};
struct TypeName {
    Info::TypeHero value;
    const char* text;
};
constexpr TypeName kTypes[] = {{Info::TypeHero::Archer, "Archer"},
                               {Info::TypeHero::Warrior, "Warrior"},
                               {Info::TypeHero::Wizard, "Wizard"}};

template <class Table, class V>
std::string TextOf(const Table& table, V v) {
    for (const auto& e : table)
        if (e.value == v) return e.text;
    // A value without a row gives an empty text, which no row matches on the way back.
    return "";
}

// decltype of the member access gives the field's plain enum type, without the table's const, so
// one template serves all three tables.
template <class Table>
auto ValueOf(const Table& table, std::string_view text) -> std::optional<decltype(table[0].value)> {
    for (const auto& e : table)
        if (text == e.text) return e.value;
    return std::nullopt;
}

}  // namespace

std::string FactionText(Info::Fraction f) { return TextOf(kFactions, f); }
std::string RarityText(Info::Rarity r) { return TextOf(kRarities, r); }
std::string TypeText(Info::TypeHero t) { return TextOf(kTypes, t); }
std::optional<Info::Fraction> FactionOfText(std::string_view text) { return ValueOf(kFactions, text); }
std::optional<Info::Rarity> RarityOfText(std::string_view text) { return ValueOf(kRarities, text); }
std::optional<Info::TypeHero> TypeOfText(std::string_view text) { return ValueOf(kTypes, text); }

}  // namespace tf
