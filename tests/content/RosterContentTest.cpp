/*
 * Tests the hero roster from two sides. The fixture loads the shipped content and builds its
 * templates, and the tests on it compare the roster's lists, pools, cards, texts and pictures with
 * those templates and with the unit recipes. The other tests hand ParseRoster a few made-up
 * recipes and a JSON text, then look at the lists it derived and the messages it gave. On both
 * sides the recipes decide: a name in a pool or among the cards that belongs to no hero is a
 * problem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "abilities/AllKinds.h"
#include "content/GameContent.h"
#include "content/ItemIcons.h"
#include "engine/DisplayList.h"
#include "content/JsonEntry.h"
#include "engine/World.h"
#include "platform/TestServices.h"
#include "units/HeroLogic.h"
#include "units/ProjectileLogic.h"
#include "units/UnitKinds.h"

namespace tf {
namespace {

using Info = HeroInformation;

std::string Joined(const ContentMessages& m) {
    std::string s;
    for (const auto& l : m.lines) s += l + "\n";
    return s;
}

bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The members are initialised in the order they are declared, and each needs the ones before it:
// content loads through the world's resources, templates are built from world and content and
// write to buildMsgs, and roster refers into content. Moving one up would use a member before it
// exists. GoogleTest makes a new fixture for each test, so changes don't carry over.
struct ShippedRoster : ::testing::Test {
    World world;
    GameContent content = LoadGameContent(world.resources);
    ContentMessages buildMsgs;
    ContentTemplates templates = BuildContentTemplates(world, content, buildMsgs);
    const RosterContent& roster = content.roster;

    // Dereferences what Find and GetComponent return, so the name must belong to a built template
    // that has a HeroLogic.
    const HeroLogic& Unit(const std::string& name) const { return *templates.Find(name)->GetComponent<HeroLogic>(); }
    // The template a kind's template field names; the slot is only read.
    static const SceneObject* TemplateIn(const HeroLogic& u, std::string_view field) {
        // TemplateSlot can't be called on a const unit, hence the cast. A kind without such a
        // field and a field left empty both come back as nullptr.
        const SceneObject** slot = const_cast<HeroLogic&>(u).TemplateSlot(field);
        return slot ? *slot : nullptr;
    }
    // Looks through the heroes first, then the enemies; an unknown name gives an empty string,
    // which matches none of the kinds asked for below.
    std::string KindOf(const std::string& name) const {
        for (const UnitContent& u : content.heroes)
            if (u.recipe.name == name) return u.recipe.kind;
        for (const UnitContent& u : content.enemies)
            if (u.recipe.name == name) return u.recipe.kind;
        return "";
    }
};

TEST_F(ShippedRoster, CoversEveryKindFactionRarityAndType) {
    ASSERT_TRUE(content.messages.empty()) << Joined(content.messages);
    ASSERT_TRUE(buildMsgs.empty()) << Joined(buildMsgs);
    ASSERT_GE(roster.allHeroesInGame.size(), 40u);
    EXPECT_EQ(roster.allHeroesInGame[0], "Avenger");
    EXPECT_TRUE(Has(roster.allHeroesInGame, "Assassin"));

    // The kinds are registered before Names() is read, so that the loop below has them all to
    // compare with the recipes.
    RegisterAllKinds();
    std::set<std::string> carried;
    for (const UnitContent& u : content.heroes) carried.insert(u.recipe.kind);
    int kinds = 0;
    for (const std::string& kind : UnitKinds::Names()) {
        if (!kind.starts_with("Hero_")) continue;
        ++kinds;
        EXPECT_TRUE(carried.count(kind)) << kind << " is carried by no hero";
    }
    // The number is fixed on purpose of the comparison: a new Hero_ kind needs a hero that carries
    // it and a higher count here.
    EXPECT_EQ(kinds, 36);

    std::map<int, int> faction, rarity, type;
    for (const HeroCardValues& c : roster.cards) {
        // A missing map entry starts at zero, so a faction, rarity or type that no card uses fails
        // the minimum below instead of being passed over.
        ++faction[static_cast<int>(c.heroFaction)];
        ++rarity[static_cast<int>(c.heroRarity)];
        ++type[static_cast<int>(c.heroType)];
    }
    for (int i = 0; i < 4; ++i) EXPECT_GE(faction[i], 8) << "faction " << i;
    for (int i = 0; i < 3; ++i) EXPECT_GE(rarity[i], 8) << "rarity " << i;
    for (int i = 0; i < 3; ++i) EXPECT_GE(type[i], 6) << "type " << i;
}

TEST_F(ShippedRoster, ListsAreConsistentAndEveryNameHasATemplate) {
    // The faction tabs split the roster in roster order.
    const std::vector<std::string>* tabs[] = {&roster.allHumanInGame, &roster.allDemonInGame,
                                              &roster.allUndeadInGame, &roster.allNeutralInGame};
    std::size_t tabbed = 0;
    for (int f = 0; f < 4; ++f) {
        std::size_t last = 0;
        for (const std::string& name : *tabs[f]) {
            auto at = std::find(roster.allHeroesInGame.begin(), roster.allHeroesInGame.end(), name);
            ASSERT_NE(at, roster.allHeroesInGame.end()) << name;
            const std::size_t index = static_cast<std::size_t>(at - roster.allHeroesInGame.begin());
            EXPECT_TRUE(tabbed == 0 || index >= last) << name << " out of roster order";
            last = index;
            // The position in tabs has to equal the numeric value of the faction, so the two
            // orders must change together.
            EXPECT_EQ(static_cast<int>(roster.Card(name)->heroFaction), f) << name;
        }
        tabbed += tabs[f]->size();
    }
    // Each tabbed name was found in the roster with the faction of its tab, so the sum now shows
    // whether a hero is left out of its tab.
    EXPECT_EQ(tabbed, roster.allHeroesInGame.size());

    // Every pool names heroes of its rarity that exist, and every hero can be won.
    std::set<std::string> pooled;
    const std::pair<const std::vector<std::string>*, Info::Rarity> pools[] = {
        {&roster.allCommonHeroes, Info::Rarity::Common},
        {&roster.allRareHeroes, Info::Rarity::Rare},
        {&roster.allEpicHeroes, Info::Rarity::Epic},
        {&roster.allEpicNeutralHeroes, Info::Rarity::Epic}};
    for (auto [pool, r] : pools) {
        EXPECT_FALSE(pool->empty());
        for (const std::string& name : *pool) {
            ASSERT_NE(templates.Find(name), nullptr) << name;
            EXPECT_EQ(roster.Card(name)->heroRarity, r) << name;
            // A neutral epic hero may stand in both epic pools, and the set counts it once. The
            // sizes compared below are then equal only if each hero is in some pool.
            pooled.insert(name);
        }
    }
    for (const std::string& name : roster.allEpicNeutralHeroes) {
        EXPECT_EQ(roster.Card(name)->heroFaction, Info::Fraction::Neutral) << name;
    }
    EXPECT_EQ(pooled.size(), roster.allHeroesInGame.size());

    for (const auto& pictures : roster.itemPictures) EXPECT_GE(pictures.size(), 6u);
    EXPECT_EQ(roster.levelPrison, 10) << "ten prison levels can be won in one period";

    // Every group of either table can be reached and is filled with known templates.
    for (const auto* table : {&content.tables.campaign, &content.tables.prison}) {
        ASSERT_EQ(table->size(), 10u);
        for (const auto& group : *table) {
            EXPECT_GE(group.size(), 4u);
            for (const std::string& name : group) {
                EXPECT_NE(templates.Find(name), nullptr) << name;
            }
        }
    }
}

// Settings without which a kind cannot work, or a unit stops fighting.
TEST_F(ShippedRoster, EveryUnitHasWhatItsKindNeeds) {
    // The enemies are added to a copy of the hero list, so they must meet the same demands as the
    // heroes.
    std::vector<std::string> everyone = roster.allHeroesInGame;
    for (const UnitContent& u : content.enemies) everyone.push_back(u.recipe.name);
    // Both sets hold kinds, not unit names. Units of the first must aim their ability at friends;
    // the second lists kinds whose ability reach is compared with the attack reach when the unit
    // isn't melee.
    const std::set<std::string> friendly = {"Hero_ArmorUp", "Hero_RoundArmorUp", "Hero_RoundHealth",
                                            "Hero_MagickShield", "Hero_Health", "Hero_Mirror",
                                            "Hero_Astral", "Hero_Motivation"};
    const std::set<std::string> rangedGate = {"Hero_Cold", "Hero_Fire", "Hero_Poison", "Hero_Stun",
                                              "Hero_DoubleAttack", "Hero_DoubleDamage"};
    for (const std::string& name : everyone) {
        SCOPED_TRACE(name);
        const HeroLogic& u = Unit(name);
        const std::string kind = KindOf(name);
        EXPECT_FALSE(u.abilityName.empty());
        EXPECT_FALSE(u.abilityDiscription.empty());
        EXPECT_FALSE(u.attackSnd.empty());
        EXPECT_FALSE(u.abilitySnd.empty());
        EXPECT_GT(u.abilityDelay, 0.5f);
        EXPECT_LE(u.percentAbilityDelayForLevel, 1.f) << "a cooldown must stay above zero up to level 100";
        if (u.typeHero != HeroLogic::heroType::melee) {
            EXPECT_NE(u.attackPrebab, nullptr);
            // Both reaches get their own random stretch of up to 13 %: an ability that reaches
            // less than the attack would never fire and would block every later attack.
            if (rangedGate.count(kind)) {
                // The factor 1.14 covers the worst draw. An attack distance of 10 can stretch to
                // 11.3, while an ability distance of 11.4 is still larger with no stretch at all.
                EXPECT_GE(u.abilityDistance, u.attackDistance * 1.14f);
            }
        } else {
            EXPECT_GT(u.attackDamageMax, 0);
        }
        if (friendly.count(kind)) {
            EXPECT_EQ(u.targetForAbility, HeroLogic::TargetCast::friend_);
        }
        if (kind == "Hero_CreateDemon") {
            EXPECT_NE(TemplateIn(u, "demon"), nullptr);
        }
        if (kind == "Hero_CreateSkeleton") {
            EXPECT_NE(TemplateIn(u, "skeleton"), nullptr);
        }
        if (kind == "Hero_RoundDamageDistance") {
            // ASSERT, because the next line dereferences the pointer. It ends the whole test, so
            // units later in the list are then not examined.
            ASSERT_NE(u.abilityPrebab, nullptr);
            EXPECT_NE(u.abilityPrebab->GetComponent<ProjectileLogic>(), nullptr);
        }
    }
}

TEST_F(ShippedRoster, CardsFollowTheTemplatesAndEveryTextIsTranslated) {
    // One card for each hero recipe; enemies have none, though their ability texts are checked
    // further down.
    ASSERT_EQ(roster.cards.size(), content.heroes.size());
    for (const HeroCardValues& c : roster.cards) {
        SCOPED_TRACE(c.heroName);
        const HeroLogic& u = Unit(c.heroName);
        EXPECT_EQ(c.heroLife, static_cast<float>(u.allLife));
        EXPECT_EQ(c.heroAbility, u.abilityDelay);
        EXPECT_EQ(c.heroAbilityName, u.abilityName);
        EXPECT_GT(c.heroPhysResist + c.heroMagResist, 0.f);
        Info card;
        FillHeroInformation(c, card);
        card.ApplyCreationAdjustments();
        // The card itself carries the template's life, and the doubling comes with the step to
        // HeroInformation: a template with 100 gives a card value of 100 and 200 after the
        // adjustments.
        EXPECT_EQ(card.heroLife, 2.f * static_cast<float>(u.allLife));
    }

    TestServices services;
    ASSERT_TRUE(services.LoadGameTables().empty());
    std::vector<std::string> texts;
    for (const auto* list : {&content.heroes, &content.enemies})
        for (const UnitContent& u : *list) {
            texts.push_back(Unit(u.recipe.name).abilityName);
            texts.push_back(Unit(u.recipe.name).abilityDiscription);
        }
    // English is looked up too, so a text that is in no table fails there as well.
    for (const char* language : {"English", "German", "Russian"}) {
        ASSERT_TRUE(services.localisation.SetLanguage(language));
        for (const std::string& t : texts) {
            EXPECT_TRUE(services.localisation.Lookup(t)) << language << ": " << t;
        }
    }
}

// A broken roster file: one message per problem, and the roster stays usable.
TEST(RosterContent, ProblemsAreReportedAndSafeValuesStay) {
    // Three heroes, one for each rarity, so a derived pool holds just one name and a wrong entry
    // shows at once. Ana is given no faction, while Cor's type and ability damage are there to be
    // traced into the card.
    std::vector<UnitContent> heroes(3);
    const char* names[] = {"Ana", "Bex", "Cor"};
    const char* rarities[] = {"commonCard", "rareCard", "epicCard"};
    for (int i = 0; i < 3; ++i) {
        heroes[i].recipe.name = names[i];
        heroes[i].recipe.fields["rarityCard"] = std::string(rarities[i]);
    }
    heroes[1].recipe.fields["factionCard"] = std::string("undead");
    heroes[2].recipe.fields["factionCard"] = std::string("neutral");
    heroes[2].recipe.fields["typeHero"] = std::string("wizard");
    heroes[2].recipe.fields["abilityDamage"] = 30;

    // Empty mentions mean that no message may appear; otherwise exactly one must, containing each
    // of the given pieces. A row without a check leaves the function empty, and the loop tests for
    // that before calling it.
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> mentions;
        std::function<void(const RosterContent&)> check;
    };
    const Case cases[] = {
        {"no file: everything derived", "", {},
         [](const RosterContent& r) {
             // With no file the pools come from the recipes alone: Ana's commonCard puts her in
             // the common pool, and Cor, epic and neutral, lands in the neutral epic one.
             EXPECT_EQ(r.allCommonHeroes, std::vector<std::string>{"Ana"});
             EXPECT_EQ(r.allEpicNeutralHeroes, std::vector<std::string>{"Cor"});
             EXPECT_EQ(r.allUndeadInGame, std::vector<std::string>{"Bex"});
             // Cor's recipe has abilityDamage 30, and that is the value expected as the card's
             // upper damage.
             EXPECT_EQ(r.Card("Cor")->heroDamageMax, 30.f);
             EXPECT_EQ(r.Card("Cor")->heroType, Info::TypeHero::Wizard);
             EXPECT_EQ(r.itemPictures[5].size(), 6u);
         }},
        {"not JSON", "{ \"cards\": ", {"roster.json", "JSON"},
         [](const RosterContent& r) { EXPECT_EQ(r.allRareHeroes, std::vector<std::string>{"Bex"}); }},
        {"a pool names a hero of another rarity",
         R"({"allCommonHeroes": ["Ana"], "allRareHeroes": ["Bex", "Ana"], "allEpicHeroes": ["Cor"], "allEpicNeutralHeroes": ["Cor"]})",
         {"allRareHeroes", "Ana", "not a rare"},
         [](const RosterContent& r) { EXPECT_EQ(r.allRareHeroes, std::vector<std::string>{"Bex"}); }},
        {"a pool names nobody known",
         R"({"allCommonHeroes": ["Zed", "Ana"], "allRareHeroes": ["Bex"], "allEpicHeroes": ["Cor"], "allEpicNeutralHeroes": ["Cor"]})",
         {"allCommonHeroes", "Zed"},
         [](const RosterContent& r) { EXPECT_EQ(r.allCommonHeroes, std::vector<std::string>{"Ana"}); }},
        {"a complete file",
         R"({"allCommonHeroes": ["Ana"], "allRareHeroes": ["Bex"], "allEpicHeroes": ["Cor"], "allEpicNeutralHeroes": ["Cor"], "cards": {"Ana": {"heroPhysResist": 12}}, "items": {"Helmets": ["Cap"], "Armor": ["Vest"], "Boots": ["Shoe"], "Weapons": ["Axe"], "Gloves": ["Mitt"], "Ring": ["Band"]}})",
         {},
         [](const RosterContent& r) {
             // The override from the file wins over the derived card value. The picture lists are
             // indexed by item kind: 3 holds the Weapons, just as 0 holds the Helmets in a row
             // further down.
             EXPECT_EQ(r.Card("Ana")->heroPhysResist, 12.f);
             EXPECT_EQ(r.itemPictures[3], std::vector<std::string>{"Axe"});
         }},
        {"a card for nobody", R"({"cards": {"Zed": {"heroLife": 5}}})", {"Zed"}, {}},
        {"a picture name that is no file name",
         R"({"items": {"Helmets": ["Cap", "../evil"], "Armor": ["Vest"], "Boots": ["Shoe"], "Weapons": ["Axe"], "Gloves": ["Mitt"], "Ring": ["Band"]}})",
         {"Helmets", "../evil"},
         [](const RosterContent& r) { EXPECT_EQ(r.itemPictures[0], std::vector<std::string>{"Cap"}); }},
        {"an unknown key", R"({"levelPrisons": 10})", {"levelPrisons"},
         [](const RosterContent& r) { EXPECT_EQ(r.levelPrison, 10); }},
    };
    // Messages and roster are new for each row, so a problem in one can't show up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentMessages msgs;
        RosterContent r;
        ParseRoster("content/roster.json", c.text, heroes, r, msgs);
        const std::vector<std::string>& lines = msgs.lines;
        if (c.mentions.empty()) {
            EXPECT_TRUE(lines.empty()) << Joined(msgs);
        } else {
            // More than one line fails as well, so a single mistake must not set off follow-up
            // messages. The size is asserted because lines[0] is read next.
            ASSERT_EQ(lines.size(), 1u) << Joined(msgs);
            for (const std::string& m : c.mentions) EXPECT_NE(lines[0].find(m), std::string::npos) << lines[0];
        }
        // These hold for each row, whatever is broken in its text: all three heroes stay, and
        // neither the epic pool nor the pictures of an item kind end up empty.
        EXPECT_EQ(r.allHeroesInGame.size(), 3u);
        EXPECT_FALSE(r.allEpicHeroes.empty());
        for (const auto& pictures : r.itemPictures) EXPECT_FALSE(pictures.empty());
        if (c.check) c.check(r);
    }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Every shipped item picture and portrait is painted (there are no picture files), and
// names of the same kind look different.
TEST_F(ShippedRoster, EveryItemPictureAndPortraitIsPainted) {
    std::set<std::size_t> shapes;
    for (std::size_t k = 0; k < kItemKinds; ++k)
        for (const std::string& name : roster.itemPictures[k]) {
            DisplayList list;
            ASSERT_TRUE(DrawItemPicture(kItemFolders[k] + name, {50, 50}, {100, 100}, Color::White(), 0, list)) << name;
            EXPECT_GE(list.items.size(), 2u) << name;
            std::size_t look = list.items.size();
            // Folds item count, red value and item kind into one number. Two items, the first with
            // full red and kind 1, give 2 * 31 + 255 * 7 + 1 = 1848 after the first step.
            // Positions, green and blue are left out, so pictures that differ only in those count
            // as alike.
            for (const DrawItem& it : list.items)
                look = look * 31 + static_cast<std::size_t>(it.color.r * 255) * 7 + static_cast<std::size_t>(it.kind);
            shapes.insert(look);
        }
    std::size_t pictures = 0;
    for (const auto& list : roster.itemPictures) pictures += list.size();
    // The set drops equal numbers, so the sizes match only if no two pictures share one, across
    // the item kinds too.
    EXPECT_EQ(shapes.size(), pictures);
    for (const HeroCardValues& c : roster.cards) {
        DisplayList list;
        // The rarity's numeric value picks the folder, so kPortraitFolders must stay in the order
        // of the enum.
        const std::string path = kPortraitFolders[static_cast<std::size_t>(c.heroRarity)] + c.heroName;
        EXPECT_TRUE(DrawItemPicture(path, {50, 50}, {100, 100}, Color::White(), 0, list)) << path;
    }
    DisplayList list;
    // Two paths that must be refused: one outside the item and portrait folders, and one that
    // names an item folder but no picture.
    EXPECT_FALSE(DrawItemPicture("Backgrounds/Level/BackDecor_0", {50, 50}, {100, 100}, Color::White(), 0, list));
    EXPECT_FALSE(DrawItemPicture("Items/Helmets/", {50, 50}, {100, 100}, Color::White(), 0, list));
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// A hero named "Item" would wear its items under the inventory's own keys.
TEST(RosterContent, AHeroNamedItemIsLeftOut) {
    // Neither recipe has a rarityCard, so Ana in the common pool also shows that a hero without
    // one counts as common. Of the two recipes one name is left, Card finds nothing for the other,
    // and a single message reports it.
    std::vector<UnitContent> heroes(2);
    heroes[0].recipe.name = "Ana";
    heroes[1].recipe.name = "Item";
    RosterContent r;
    ContentMessages msgs;
    ParseRoster("roster.json", "", heroes, r, msgs);
    EXPECT_EQ(r.allHeroesInGame, std::vector<std::string>{"Ana"});
    EXPECT_FALSE(r.Card("Item"));
    EXPECT_EQ(r.allCommonHeroes, std::vector<std::string>{"Ana"});
    EXPECT_EQ(msgs.size(), 1u);
}

}  // namespace
}  // namespace tf
