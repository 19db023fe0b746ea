/*
 * Tells the value kind of a saved key from its name alone, by matching it against one regular
 * expression per kind. The patterns mirror the key texts composed in SaveKeys, so a new key needs
 * an entry here too.
 */
#include "profile/KeyCatalogue.h"

#include <regex>
#include <string>
#include <vector>

namespace tf {
namespace {

struct Pattern {
    std::regex re;
    SaveKind kind;
};

const std::vector<Pattern>& Patterns() {
    // Built on the first call and kept, because compiling these expressions is far dearer than
    // matching them.
    static const std::vector<Pattern> all = [] {
        // Inventory and mission indexes take no leading zeros: ItemHp_12 matches, ItemHp_012 does
        // not.
        const char* ints =
            "isTutorEnd|Level|LevelPrison|AllGold|AllCrystal|AllSpins|CountSquad|[0-9]_HeroLvl|.+_lvl|CountItems|"
            "Item(Rarity|Body|Lvl|Hp|Damage|Phys|Mag)_(0|[1-9][0-9]*)|.+(Item|Rarity|Lvl|Hp|Damage|Phys|Mag)_[0-5]|"
            "(isItem|tempRarityItem|tempEnemyCount)_[0-9][0-5]|WinStreak|LoseStreak|NewSetupEnemies|ArenaPoints|"
            "isUpdateRanking|WinRound|LoseRound|RoundTime|EndRound|DailyCount|Mission_(0|[1-9][0-9]*)|"
            "MissionStatus_(0|[1-9][0-9]*)|MissionReward|AddArena|AddCrystal|AddRoulet|AddDoubleReward|IsPush|"
            "IsPrivacyRead|IsRate";
        const char* floats = "[0-9]_HeroPosition[XY]|ItemAbility_(0|[1-9][0-9]*)|.+Ability_[0-5]|Music|Sound";
        const char* texts =
            "[0-9]_Hero(Name|Faction|Rarity|Type)|SquadBonus|ItemSprite_(0|[1-9][0-9]*)|.+Sprite_[0-5]|"
            "Ads(Arena|Chest|Crystal|Daily|DoubleReward|Mission|Pig|Prison|Roulet)(Start)?|Language|PlayerName|"
            "Notif_mission";
        return std::vector<Pattern>{{std::regex(ints), SaveKind::integer},
                                    {std::regex(texts), SaveKind::text},
                                    {std::regex(floats), SaveKind::number}};
    }();
    return all;
}

}  // namespace

std::optional<SaveKind> CatalogueKind(std::string_view key) {
    const std::string k(key);
    // The whole key must match, so Level is found but Levels is not; the first matching kind wins.
    for (const Pattern& p : Patterns())
        if (std::regex_match(k, p.re)) return p.kind;
    return std::nullopt;
}

const char* SaveKindName(SaveKind kind) {
    switch (kind) {
        case SaveKind::integer: return "int";
        case SaveKind::number: return "float";
        case SaveKind::text: return "text";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

}  // namespace tf
