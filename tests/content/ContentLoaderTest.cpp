/*
 * Checks how the JSON content is read and turned into unit templates, and above all how it copes
 * with mistakes. ParseGameContent reads six texts into plain values, BuildContentTemplates makes
 * objects from them in a world, and AssignDefaultEffects then fills in ability effects; each adds
 * its complaints to a ContentMessages list. The shipped files must pass without a message, a
 * single mistake must cost one message and as little content as possible, and missing files must
 * still give something that builds but is marked unplayable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/GameContent.h"
#include "content/JsonEntry.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {
namespace {

// Puts the messages on separate lines, so that a failed count shows what was actually reported.
std::string Joined(const ContentMessages& m) {
    std::string s;
    for (const auto& l : m.lines) s += l + "\n";
    return s;
}

TEST(ContentLoader, ShippedFilesLoadAndBuildWithoutMessages) {
    World world;
    GameContent content = LoadGameContent(world.resources);
    EXPECT_TRUE(content.messages.empty()) << Joined(content.messages);
    // Kept apart from the parser's messages, so a failure tells which of the two steps complained.
    ContentMessages buildMsgs;
    ContentTemplates t = BuildContentTemplates(world, content, buildMsgs);
    EXPECT_TRUE(buildMsgs.empty()) << Joined(buildMsgs);

    ASSERT_GE(t.heroes.size(), 2u);
    EXPECT_EQ(t.heroes[0]->name, "Avenger");
    EXPECT_NE(t.Find("Assassin"), nullptr);
    const HeroLogic* avenger = t.heroes[0]->GetComponent<HeroLogic>();
    ASSERT_NE(avenger, nullptr);
    EXPECT_EQ(avenger->personName, "Avenger");
    EXPECT_EQ(avenger->typeHero, HeroLogic::heroType::melee);
    EXPECT_EQ(avenger->factionCard, HeroLogic::Faction::human);
    EXPECT_EQ(avenger->rarityCard, HeroLogic::Rarity::commonCard);

    const HeroLogic* archer = t.Find("Skeleton Archer")->GetComponent<HeroLogic>();
    // The content names other templates by text, and building turns the names into pointers. Two
    // failed lookups would also be equal, which is why the pointer is checked for null afterwards.
    EXPECT_EQ(archer->attackPrebab, t.FindAny("Arrow"));
    EXPECT_EQ(archer->damageNumberTemplate, t.FindAny("DamageNumber"));
    ASSERT_NE(archer->attackPrebab, nullptr);

    ASSERT_EQ(t.campaign.enemiesInGame.size(), kCampaignGroups);
    ASSERT_GE(t.prison.enemiesInGame.size(), kPrisonGroups);
    // A group without enemies would leave its level with nobody to fight, so neither table may
    // have one.
    for (const auto* table : {&t.campaign, &t.prison})
        for (const EnemiesOnLevel& g : table->enemiesInGame) EXPECT_FALSE(g.enemiesOnLevel.empty());
    EXPECT_NE(t.demon, nullptr);
    EXPECT_NE(t.skeleton, nullptr);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Returns the shipped texts unparsed, so that a test can damage one of them. The braces fill
// ContentTexts by position, so the order here must follow its members.
ContentTexts ShippedTexts(World& world) {
    auto read = [&](const char* f) { return world.resources.LoadText(f)->text; };
    return {read(ContentFiles::heroes), read(ContentFiles::enemies), read(ContentFiles::tables),
            read(ContentFiles::scene), read(ContentFiles::roster), read(ContentFiles::effects)};
}

// One broken thing per case: exactly one message, naming the file and what is wrong,
// and everything else still loads.
TEST(ContentLoader, OneBrokenEntryGivesOneMessageAndTheRestLoads) {
    World world;
    const ContentTexts shipped = ShippedTexts(world);
    const GameContent ok = ParseGameContent(shipped);
    // The sizes of the undamaged content are the yardstick: a case may lose its broken entry but
    // nothing else.
    const std::size_t enemyCount = ok.enemies.size(), heroCount = ok.heroes.size();
    const std::size_t group3 = ok.tables.campaign[3].size();
    struct Case {
        const char* what;
        std::function<void(ContentTexts&)> damage;
        std::vector<std::string> mentions;  // in the single message
        std::function<void(const GameContent&, const ContentTemplates&)> check;
    };
    // Changes the parsed document and writes it back, so the text stays valid JSON and the fault
    // lies in its content alone. The malformed case replaces the text directly instead.
    auto edit = [](std::string& text, const std::function<void(Json&)>& change) {
        Json j = Json::parse(text);
        change(j);
        text = j.dump();
    };
    // The checks show what takes the place of a broken part. A wrong value gives way to the
    // default, an unknown name is dropped or left as a null pointer, and a unit that cannot be
    // used is skipped. In the first case the text is cut off after a readable 90, but a file that
    // does not parse is given up whole, so the 120 of the defaults applies.
    const Case cases[] = {
        {"malformed file",
         [](ContentTexts& t) { t.scene = "{ \"secondsOnLevel\": 90, "; },
         {"content/scene.json", "JSON"},
         [](const GameContent& c, const ContentTemplates&) { EXPECT_EQ(c.scene.secondsOnLevel, 120); }},
        {"unknown unit field",
         [&](ContentTexts& t) { edit(t.heroes, [](Json& j) { j["heroes"][1]["fields"]["allLief"] = 90; }); },
         {"content/heroes.json", "Assassin", "allLief"},
         [](const GameContent&, const ContentTemplates& t) {
             // The misspelt field is ignored, and the unit's real life value from the same entry
             // still arrives.
             EXPECT_EQ(t.Find("Assassin")->GetComponent<HeroLogic>()->allLife, 85);
         }},
        {"field of the wrong kind",
         [&](ContentTexts& t) { edit(t.enemies, [](Json& j) { j["enemies"][0]["fields"]["allLife"] = "lots"; }); },
         {"content/enemies.json", "Goblin", "allLife"},
         [](const GameContent&, const ContentTemplates& t) {
             const HeroLogic* g = t.Find("Goblin")->GetComponent<HeroLogic>();
             EXPECT_EQ(g->allLife, 10);  // the default stays
             // Comes from the file, which shows that one bad field does not discard the rest of
             // the unit.
             EXPECT_EQ(g->attackDamageMax, 9);
         }},
        {"unknown kind",
         [&](ContentTexts& t) { edit(t.enemies, [](Json& j) { j["enemies"][1]["kind"] = "Hero_Nonsense"; }); },
         {"content/enemies.json", "Orc Brute", "kind", "Hero_Nonsense"},
         [](const GameContent&, const ContentTemplates& t) {
             // The unit is still built and has a usable HeroLogic in spite of the unknown kind.
             EXPECT_NE(t.Find("Orc Brute")->GetComponent<HeroLogic>(), nullptr);
         }},
        {"unknown template in a group",
         [&](ContentTexts& t) { edit(t.tables, [](Json& j) { j["campaign"][3].push_back("Goblin King"); }); },
         {"content/enemy_tables.json", "campaign[3]", "Goblin King"},
         [=](const GameContent& c, const ContentTemplates& t) {
             // The unknown name was added to the group, so an unchanged size means that it alone
             // was left out, in the parsed table as well as in the built one.
             EXPECT_EQ(c.tables.campaign[3].size(), group3);
             EXPECT_EQ(t.campaign.enemiesInGame[3].enemiesOnLevel.size(), group3);
         }},
        {"unknown template in a template field",
         [&](ContentTexts& t) { edit(t.enemies, [](Json& j) { j["enemies"][3]["fields"]["attackPrebab"] = "Catapult"; }); },
         {"content/enemies.json", "Skeleton Archer", "attackPrebab", "Catapult"},
         [](const GameContent&, const ContentTemplates& t) {
             EXPECT_EQ(t.Find("Skeleton Archer")->GetComponent<HeroLogic>()->attackPrebab, nullptr);
         }},
        {"entry without a name",
         [&](ContentTexts& t) {
             // Added at the end, so its index equals the former number of enemies. The message has
             // to use that index, as there is no name to give.
             edit(t.enemies, [](Json& j) { j["enemies"].push_back({{"fields", {{"allLife", 5}}}}); });
         },
         {"content/enemies.json", "enemies[" + std::to_string(enemyCount) + "]", "name"},
         [=](const GameContent& c, const ContentTemplates&) { EXPECT_EQ(c.enemies.size(), enemyCount); }},
        {"unit without the fields it needs",
         [&](ContentTexts& t) { edit(t.enemies, [](Json& j) { j["enemies"].push_back({{"name", "Blob"}}); }); },
         {"content/enemies.json", "Blob", "allLife", "attackDelay", "skipped"},
         [=](const GameContent& c, const ContentTemplates&) { EXPECT_EQ(c.enemies.size(), enemyCount); }},
        {"life below 1",
         [&](ContentTexts& t) { edit(t.enemies, [](Json& j) { j["enemies"][0]["fields"]["allLife"] = -5; }); },
         {"content/enemies.json", "Goblin", "allLife", "-5"},
         [](const GameContent&, const ContentTemplates& t) {
             EXPECT_EQ(t.Find("Goblin")->GetComponent<HeroLogic>()->allLife, 10);
         }},
        {"attack delay of 0",
         [&](ContentTexts& t) { edit(t.enemies, [](Json& j) { j["enemies"][0]["fields"]["attackDelay"] = 0; }); },
         {"content/enemies.json", "Goblin", "attackDelay"},
         [](const GameContent&, const ContentTemplates& t) {
             EXPECT_GT(t.Find("Goblin")->GetComponent<HeroLogic>()->attackDelay, 0);
         }},
        {"empty campaign group",
         [&](ContentTexts& t) { edit(t.tables, [](Json& j) { j["campaign"][2] = Json::array(); }); },
         {"content/enemy_tables.json", "campaign[2]", "empty"},
         [=](const GameContent& c, const ContentTemplates&) { EXPECT_EQ(c.tables.campaign[2].size(), enemyCount); }},
        {"too few cells",
         [&](ContentTexts& t) { edit(t.scene, [](Json& j) { j["cellBattle"].erase(0); j["cellBattle"].erase(0); j["secondsOnLevel"] = 90; }); },
         {"content/scene.json", "cellBattle", "14"},
         [](const GameContent& c, const ContentTemplates&) {
             // Removing two cells leaves fewer than the 14 required, so the default set of 15
             // replaces the whole list. The changed 90 seconds from the same file are still
             // accepted.
             EXPECT_EQ(c.scene.cellBattle.size(), 15u);
             EXPECT_EQ(c.scene.secondsOnLevel, 90);
         }},
        {"effect for a kind there is not",
         [&](ContentTexts& t) { edit(t.effects, [](Json& j) { j["abilityPrebab"]["Hero_Sneeze"] = "Effect_Fire"; }); },
         {"content/effects.json", "Hero_Sneeze"},
         [](const GameContent& c, const ContentTemplates&) { EXPECT_EQ(c.effects.For("Hero_Cold"), "Effect_Frost"); }},
        {"effect that is no template",
         [&](ContentTexts& t) { edit(t.effects, [](Json& j) { j["abilityPrebab"]["Hero_Mirror"] = "Effect_Snow"; }); },
         {"content/effects.json", "Hero_Mirror", "Effect_Snow"},
         [](const GameContent& c, const ContentTemplates& t) {
             EXPECT_EQ(c.effects.For("Hero_Cold"), "Effect_Frost");
             // Units that name an ability effect of their own are passed over, because the broken
             // default does not concern them.
             for (const UnitContent& u : c.heroes)
                 if (u.recipe.kind == "Hero_Mirror" && !u.templateRefs.count("abilityPrebab")) {
                     EXPECT_EQ(t.Find(u.recipe.name)->GetComponent<HeroLogic>()->abilityPrebab, nullptr);
                 }
         }},
        {"bad colour",
         [&](ContentTexts& t) { edit(t.scene, [](Json& j) { j["colorLifeEnemy"] = "red"; }); },
         {"content/scene.json", "colorLifeEnemy"},
         [](const GameContent& c, const ContentTemplates&) {
             EXPECT_EQ(c.scene.colorLifeEnemy, SceneValues().colorLifeEnemy);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case, so that the damage does not add up.
        ContentTexts texts = shipped;
        c.damage(texts);
        // Templates are objects in a world, so each case builds into an empty one and cannot find
        // those of the case before.
        World w;
        GameContent content = ParseGameContent(texts);
        // The later steps write into the parser's own list. The single message may thus come from
        // whichever step notices the fault, and a second complaint about the same fault is caught
        // too.
        ContentTemplates t = BuildContentTemplates(w, content, content.messages);
        // Needs the built templates, since effect names are looked up among them.
        AssignDefaultEffects(content, t, content.messages);
        ASSERT_EQ(content.messages.size(), 1u) << Joined(content.messages);
        for (const std::string& m : c.mentions)
            EXPECT_NE(content.messages.lines[0].find(m), std::string::npos) << content.messages.lines[0];
        // No case may cost a hero, not even those that damage the hero file.
        EXPECT_EQ(t.heroes.size(), heroCount);
        c.check(content, t);
    }
}

TEST(ContentLoader, MissingFilesStillBuildButAreNotPlayed) {
    World world;
    // All texts are empty, as if no file had been found.
    GameContent content = ParseGameContent({});
    EXPECT_FALSE(content.messages.Playable());
    EXPECT_EQ(content.messages.unplayable.size(), 2u);
    // five missing files, two stand-in units, two tables filled with the stand-in enemy
    EXPECT_EQ(content.messages.size(), 9u) << Joined(content.messages);
    // Runs after the count above, so what building reports is not included in the nine. Unplayable
    // content must still build without failing.
    ContentTemplates t = BuildContentTemplates(world, content, content.messages);
    ASSERT_EQ(t.heroes.size(), 1u);
    EXPECT_EQ(t.heroes[0]->name, "Avenger");
    ASSERT_EQ(t.campaign.enemiesInGame.size(), kCampaignGroups);
    for (const EnemiesOnLevel& g : t.campaign.enemiesInGame) EXPECT_EQ(g.enemiesOnLevel.size(), 1u);
    EXPECT_GE(content.scene.cellBattle.size(), kMinBattleCells);

    // An emptied roster is no game either, while the shipped files are.
    World w;
    ContentTexts texts = ShippedTexts(w);
    EXPECT_TRUE(ParseGameContent(texts).messages.Playable());
    // Valid JSON with no heroes in it: the file is there and readable, yet the content must be
    // refused, with a reason that names the Avenger.
    texts.heroes = R"({"heroes": []})";
    const GameContent empty = ParseGameContent(texts);
    ASSERT_FALSE(empty.messages.Playable());
    EXPECT_NE(empty.messages.unplayable[0].find("Avenger"), std::string::npos);
}

}  // namespace
}  // namespace tf
