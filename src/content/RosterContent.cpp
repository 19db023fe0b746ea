/*
 * Turns the hero templates and an optional JSON text into the roster: hero cards, faction lists,
 * reward pools and item pictures. ParseRoster drives the work in a fixed order: CardOf makes cards
 * from the templates, ReadCard lets the JSON override their values, ReadPool fills the pools and
 * ReadItems the pictures. The pools have to come after the cards, because they look names up there
 * and test rarity and faction. Unusable names and entries are reported and skipped, and derived or
 * built-in values fill the gaps.
 */
#include "content/RosterContent.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "content/JsonEntry.h"

namespace tf {
namespace {

using Info = HeroInformation;

// Unit template settings the card takes over; absent ones read as the unit's defaults.
float Number(const UnitTemplateSpec& recipe, const char* field, float fallback) {
    auto it = recipe.fields.find(field);
    if (it == recipe.fields.end()) return fallback;
    // Whole and fractional numbers are separate types in the field map, so both are tried: 12 and
    // 12.5 both come back as floats. A field that holds text gives the fallback.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

// Gives an empty string both for an absent field and for one that holds a number, so the caller
// cannot tell the two apart.
std::string Text(const UnitTemplateSpec& recipe, const char* field) {
    auto it = recipe.fields.find(field);
    if (it == recipe.fields.end()) return "";
    auto* t = std::get_if<std::string>(&it->second);
    return t ? *t : "";
}

// An enumeration field by value name or number; `fallback` when absent or unknown.
int Enum(const UnitTemplateSpec& recipe, const char* field, std::initializer_list<const char*> names, int fallback) {
    auto it = recipe.fields.find(field);
    if (it == recipe.fields.end()) return fallback;
    // A number is returned as it stands, even outside the list of names, so callers have to clamp
    // the result before they cast it or index with it.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* t = std::get_if<std::string>(&it->second)) {
        // The position in `names` is the result, so the order of that list is part of the meaning:
        // with {"archer", "melee", "wizard"}, "wizard" gives 2.
        int k = 0;
        for (const char* n : names) {
            if (*t == n) return k;
            ++k;
        }
    }
    return fallback;
}

// Builds a card from the template alone. The resistances and their growth per level are not set
// here; they stay 0 unless ReadCard finds them in the roster text.
HeroCardValues CardOf(const UnitTemplateSpec& recipe) {
    HeroCardValues c;
    c.heroName = recipe.name;
    c.heroAbilityName = Text(recipe, "abilityName");
    c.heroAbilityDiscription = Text(recipe, "abilityDiscription");
    // The unit's own enumerations order factions human, undead, demon, neutral; the card's
    // Human, Demon, Undead, Neutral.
    static constexpr Info::Fraction kFaction[] = {Info::Fraction::Human, Info::Fraction::Undead,
                                                  Info::Fraction::Demon, Info::Fraction::Neutral};
    const int faction = Enum(recipe, "factionCard", {"human", "undead", "demon", "neutral"}, 0);
    // The table translates between the two orders; a plain cast would swap undead and demon.
    // "demon" is index 2 and picks Fraction::Demon, while a template number of 7 is clamped to 3
    // and gives Neutral.
    c.heroFaction = kFaction[std::clamp(faction, 0, 3)];
    // The index is cast straight to the enumeration, so the names must stay in the order of its
    // values. "epicCard" gives 2, and so does a plain 9 after the clamp.
    c.heroRarity = static_cast<Info::Rarity>(
        std::clamp(Enum(recipe, "rarityCard", {"commonCard", "rareCard", "epicCard"}, 0), 0, 2));
    c.heroType = static_cast<Info::TypeHero>(std::clamp(Enum(recipe, "typeHero", {"archer", "melee", "wizard"}, 0), 0, 2));

    // The last arguments repeat the unit's defaults. If one of those changes, the number here has
    // to change with it, or the card and the unit disagree.
    c.heroLife = Number(recipe, "allLife", 10);
    c.heroAbility = Number(recipe, "abilityDelay", 5);
    c.heroLifeForLvl = Number(recipe, "percentLifeForLevel", 5);
    c.heroAbilityForLvl = Number(recipe, "percentAbilityDelayForLevel", 5);
    // Shots hit with the ability amount, strikes with the attack damage.
    if (c.heroType == Info::TypeHero::Warrior) {
        c.heroDamageMax = Number(recipe, "attackDamageMax", 1);
        c.heroDamageForLvl = Number(recipe, "percentDamageForLevel", 5);
    } else {
        c.heroDamageMax = Number(recipe, "abilityDamage", 1);
        c.heroDamageForLvl = Number(recipe, "percentAbilityForLevel", 5);
    }
    return c;
}

// Overrides a card in place, on top of what CardOf put there. Name, rarity, faction and type are
// not among the accepted keys, so they come from the template and the faction lists built earlier
// stay right.
void ReadCard(JsonEntry& card, HeroCardValues& c) {
    // Pairs each key with the address of the member it sets. A value added here is both read and
    // accepted as a known key by the loop below.
    const std::pair<const char*, float*> numbers[] = {
        {"heroLife", &c.heroLife},
        {"heroDamageMax", &c.heroDamageMax},
        {"heroAbility", &c.heroAbility},
        {"heroLifeForLvl", &c.heroLifeForLvl},
        {"heroDamageForLvl", &c.heroDamageForLvl},
        {"heroAbilityForLvl", &c.heroAbilityForLvl},
        {"heroPhysResist", &c.heroPhysResist},
        {"heroMagResist", &c.heroMagResist},
        {"heroPhysResistForLvl", &c.heroPhysResistForLvl},
        {"heroMageResistForLvl", &c.heroMageResistForLvl},
    };
    std::vector<std::string_view> known;
    for (auto [key, value] : numbers) {
        card.Float(key, *value, 0, 100000);
        known.push_back(key);
    }
    card.Text("heroAbilityName", c.heroAbilityName);
    card.Text("heroAbilityDiscription", c.heroAbilityDiscription);
    known.push_back("heroAbilityName");
    known.push_back("heroAbilityDiscription");
    card.RejectUnknown(known);
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Describes one reward pool: the JSON key, the RosterContent list it fills and the conditions a
// hero must meet. An empty optional means that the condition does not apply.
struct Pool {
    const char* key;
    std::vector<std::string> RosterContent::*list;
    std::optional<Info::Rarity> rarity;
    std::optional<Info::Fraction> faction;
    const char* what;  // for messages
};

const Pool kPools[] = {
    {"allCommonHeroes", &RosterContent::allCommonHeroes, Info::Rarity::Common, std::nullopt, "common"},
    {"allRareHeroes", &RosterContent::allRareHeroes, Info::Rarity::Rare, std::nullopt, "rare"},
    {"allEpicHeroes", &RosterContent::allEpicHeroes, Info::Rarity::Epic, std::nullopt, "epic"},
    {"allEpicNeutralHeroes", &RosterContent::allEpicNeutralHeroes, Info::Rarity::Epic, Info::Fraction::Neutral,
     "epic neutral"},
};

// Both conditions must hold where they are set. The "epic neutral" pool needs an epic hero who is
// also neutral, while "rare" takes a rare hero of any faction.
bool Fits(const Pool& pool, const HeroCardValues& c) {
    return (!pool.rarity || c.heroRarity == *pool.rarity) && (!pool.faction || c.heroFaction == *pool.faction);
}

std::vector<std::string> Derived(const Pool& pool, const RosterContent& r) {
    std::vector<std::string> names;
    for (const HeroCardValues& c : r.cards)
        if (Fits(pool, c)) names.push_back(c.heroName);
    return names;
}

// A pool named in the file keeps the heroes that exist and fit it; an unusable or absent
// one is derived from the rarities, and an empty one falls back to every hero, since a
// chest must always find a name to draw.
void ReadPool(JsonEntry& root, const Pool& pool, RosterContent& r, bool fromFile) {
    // Refers to the list inside `r` that the pool's member pointer selects. It has to be empty on
    // entry, which ParseRoster ensures by resetting `r`, because the steps below take an empty
    // list to mean "not filled yet".
    std::vector<std::string>& out = r.*pool.list;
    std::vector<std::string> names;
    // Has is asked first, so an absent key goes straight to the derived pool without a call to
    // TextList.
    const bool listed = root.Has(pool.key) && root.TextList(pool.key, names);
    if (listed) {
        for (const std::string& n : names) {
            const HeroCardValues* c = r.Card(n);
            if (!c)
                root.Problem(pool.key, "no hero is named \"" + n + "\"; skipped");
            else if (!Fits(pool, *c))
                root.Problem(pool.key, "\"" + n + "\" is not a " + std::string(pool.what) + " hero; skipped");
            else if (Contains(out, n))
                root.Problem(pool.key, "\"" + n + "\" is listed twice; once is kept");
            else
                out.push_back(n);
        }
        if (out.empty()) root.Problem(pool.key, "no usable hero left; the pool is taken from the heroes' rarities");
    }
    if (out.empty()) out = Derived(pool, r);
    if (out.empty() && pool.faction) {
        // Drops the faction condition before giving up on rarity. If the roster has an epic human
        // but no epic neutral hero, "allEpicNeutralHeroes" then holds the epic human. The copy
        // leaves the shared table unchanged.
        Pool wider = pool;
        wider.faction.reset();
        out = Derived(wider, r);
    }
    // Last resort, reached when no hero has the wanted rarity. The message is left out when no
    // JSON object was read, as there is then no file to correct. The pool stays empty only if the
    // roster itself has no heroes.
    if (out.empty()) {
        if (fromFile)
            root.Problem(pool.key, std::string("the roster has no ") + pool.what + " hero; the pool holds every hero");
        out = r.allHeroesInGame;
    }
}

// The rows follow the order of kItemKindNames, from helmets to rings, because ReadItems matches
// them by index. The table is built on the first call and shared afterwards.
const std::array<std::vector<std::string>, kItemKinds>& BuiltInItems() {
    static const std::array<std::vector<std::string>, kItemKinds> items{{
        {"IronCap", "HornedHelm", "WizardHat", "HoodOfShadows", "GoldenCrown", "DragonHelm"},
        {"LeatherVest", "ChainMail", "MageRobe", "BoneArmor", "KnightPlate", "DragonScale"},
        {"SandalsOfHaste", "LeatherBoots", "IronGreaves", "WindWalkers", "ShadowSteps", "DragonBoots"},
        {"ShortSword", "BattleAxe", "HuntingBow", "OakStaff", "WarHammer", "DragonBlade"},
        {"ClothWraps", "LeatherGloves", "IronGauntlets", "ArcherBracers", "SpellWeavers", "DragonClaws"},
        {"CopperBand", "SilverRing", "RubyRing", "SapphireRing", "EmeraldRing", "DragonEye"},
    }};
    return items;
}

// A picture name becomes part of a resource path and of the saved state.
bool UsablePictureName(const std::string& n) {
    // Accepts 1 to 64 characters. Slashes and dots are refused along with other punctuation, so a
    // name stays a single path part.
    if (n.empty() || n.size() > 64) return false;
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (char ch : n)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-')) return false;
    return true;
}

void ReadItems(JsonEntry& root, RosterContent& r) {
    // The built-in pictures go in first, so each early return or skipped kind below leaves a
    // complete list in place.
    r.itemPictures = BuiltInItems();
    const Json* items = root.Find("items");
    if (!items) return;
    JsonEntry entry(*items, root.File(), "items", root.Messages());
    if (!items->is_object()) {
        entry.Problem("", "expected an object of picture lists by item kind; the built-in pictures are used");
        return;
    }
    std::vector<std::string_view> known;
    for (std::size_t k = 0; k < kItemKinds; ++k) {
        const char* kind = kItemKindNames[k];
        // Registered before the checks, so that a kind whose list cannot be read is not also taken
        // for an unknown key at the end.
        known.push_back(kind);
        std::vector<std::string> names, kept;
        if (!entry.Has(kind)) {
            entry.Problem(kind, "missing; the built-in pictures are used");
            continue;
        }
        if (!entry.TextList(kind, names)) continue;
        for (const std::string& n : names) {
            if (!UsablePictureName(n))
                entry.Problem(kind, "\"" + n + "\" is not a picture name (letters, digits, _ and -); skipped");
            else if (Contains(kept, n))
                entry.Problem(kind, "\"" + n + "\" is listed twice; once is kept");
            else
                kept.push_back(n);
        }
        // A list from the file replaces the built-in one as a whole; the two are not merged. With
        // one good name out of three, the kind ends up with that single picture.
        if (kept.empty())
            entry.Problem(kind, "no usable picture; the built-in pictures are used");
        else
            r.itemPictures[k] = std::move(kept);
    }
    entry.RejectUnknown(known);
}

}  // namespace

// Copies the values unadjusted and leaves the card's other members alone. A field added to
// HeroCardValues reaches the card only if it is copied here too.
void FillHeroInformation(const HeroCardValues& v, HeroInformation& card) {
    card.heroName = v.heroName;
    card.heroAbilityName = v.heroAbilityName;
    card.heroAbilityDiscription = v.heroAbilityDiscription;
    card.heroLife = v.heroLife;
    card.heroDamageMax = v.heroDamageMax;
    card.heroAbility = v.heroAbility;
    card.heroLifeForLvl = v.heroLifeForLvl;
    card.heroDamageForLvl = v.heroDamageForLvl;
    card.heroAbilityForLvl = v.heroAbilityForLvl;
    card.heroPhysResist = v.heroPhysResist;
    card.heroMagResist = v.heroMagResist;
    card.heroPhysResistForLvl = v.heroPhysResistForLvl;
    card.heroMageResistForLvl = v.heroMageResistForLvl;
    card.heroRarity = v.heroRarity;
    card.heroFaction = v.heroFaction;
    card.heroType = v.heroType;
}

// Searches in roster order and returns the first match, or null if there is none. The pointer
// leads into `cards`, so it must not be kept across a change to that vector.
const HeroCardValues* RosterContent::Card(std::string_view name) const {
    for (const HeroCardValues& c : cards)
        if (c.heroName == name) return &c;
    return nullptr;
}

void ParseRoster(std::string_view file, std::string_view text, const std::vector<UnitContent>& heroes,
                 RosterContent& r, ContentMessages& msgs) {
    // Starts from a blank roster, so nothing from an earlier call survives and the pools begin
    // empty.
    r = RosterContent{};
    for (const UnitContent& u : heroes) {
        // A hero's worn items are saved under its name, and the inventory's under "Item".
        if (u.recipe.name == "Item") {
            // Skipping here keeps the hero out of the cards, the faction lists and the pools
            // alike, since they are all filled from what this loop adds.
            msgs.Add(file, "roster", "Item", "a hero may not be named \"Item\" (its items would be the inventory's); left out");
            continue;
        }
        r.cards.push_back(CardOf(u.recipe));
        r.allHeroesInGame.push_back(u.recipe.name);
        // Indexed by the card's faction, so the order is Human, Demon, Undead, Neutral and not
        // that of the unit's names. A template with "undead" lands at index 2, in allUndeadInGame.
        std::vector<std::string>* tab[] = {&r.allHumanInGame, &r.allDemonInGame, &r.allUndeadInGame,
                                           &r.allNeutralInGame};
        tab[static_cast<int>(r.cards.back().heroFaction)]->push_back(u.recipe.name);
    }

    Json empty = Json::object();
    std::optional<Json> parsed;
    // An empty text is a normal case and gives no message. Text that is not an object is reported
    // and then dropped, so from here on it counts as no file.
    if (!text.empty()) {
        parsed = ParseJsonFile(file, text, msgs);
        if (parsed && !parsed->is_object()) {
            msgs.Add(file, "", "", "expected an object with cards, pools and items; everything is derived");
            parsed.reset();
        }
    }
    // Both choices are locals declared before `root`, so the document outlives the entry that
    // reads from it.
    const Json& doc = parsed ? *parsed : empty;
    JsonEntry root(doc, file, "roster", msgs);

    if (const Json* cards = root.Find("cards")) {
        if (!cards->is_object()) {
            root.Problem("cards", "expected an object of card values by hero name");
        } else {
            for (auto it = cards->begin(); it != cards->end(); ++it) {
                JsonEntry card(it.value(), file, "card \"" + it.key() + "\"", msgs);
                // Searched by hand because Card returns a pointer to const, and ReadCard has to
                // write to the card it is given.
                auto found = std::find_if(r.cards.begin(), r.cards.end(),
                                          [&](const HeroCardValues& c) { return c.heroName == it.key(); });
                if (found == r.cards.end())
                    card.Problem("", "no hero is named so; skipped");
                else if (!it.value().is_object())
                    card.Problem("", "expected an object of card values; skipped");
                else
                    ReadCard(card, *found);
            }
        }
    }
    for (const Pool& pool : kPools) ReadPool(root, pool, r, parsed.has_value());
    ReadItems(root, r);
    root.Int("levelPrison", r.levelPrison, 1, 1000);
    std::vector<std::string_view> known{"cards", "items", "levelPrison"};
    // The pool keys come from the table, so a pool added to kPools is accepted here without a
    // second edit.
    for (const Pool& pool : kPools) known.push_back(pool.key);
    root.RejectUnknown(known);

    // A hero that no pool names can never be won (the starting hero aside).
    if (parsed)
        for (const std::string& name : r.allHeroesInGame) {
            // This matters only with a file, whose lists can leave a hero out. Derived pools take
            // heroes by rarity, and each rarity has a pool.
            bool drawn = false;
            for (const Pool& pool : kPools) drawn = drawn || Contains(r.*pool.list, name);
            if (!drawn) msgs.Add(file, "roster", "", "hero \"" + name + "\" is in no pool; no chest or reward gives it");
        }
}

}  // namespace tf
