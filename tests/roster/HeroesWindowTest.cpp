/*
 * Drives the heroes window in the real scene by calling its methods, then compares the preference
 * store, the shown widgets, the log and the statistics events. Tests often write the profile
 * straight into the store, and opening the window or selecting a tab, card or slot brings the
 * display up to date. The selection decides whom AddToSquad, RemoveFromSquad and LevelUp act on.
 * Those three are also called while their buttons are hidden, because they must refuse by
 * themselves and leave the profile as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BattleScene.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The real scene on a fresh profile (the first-run reset: "Avenger" in slot 0).
struct HeroesWindowTest : ::testing::Test {
    // Declaration order matters: members are initialized in it, so world and services must come
    // before the scene built from them, and w and prefs refer to members that already exist.
    World world;
    TestServices services;
    BattleScene scene = BuildBattleScene(world, services.services);
    HeroesWindow& w = *scene.menu->Part<HeroesWindow>();
    PreferenceStore& prefs = services.prefs;

    std::vector<std::string> logLines;

    void SetUp() override {
        // The line is copied because the view need not outlive the call. Messages from building
        // the scene come before this sink is set and are not kept.
        world.log.SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        world.Frame(1.0 / 60);
    }

    // The list and card number of a hero.
    struct Where {
        std::vector<SceneObject*>* list = nullptr;
        int number = -1;
    };
    // Searches the four faction lists for a card object named after the hero; without a match the
    // list is null and the number -1.
    Where Find(const std::string& name) {
        for (auto* list : {&w.allHumanInGame, &w.allDemonInGame, &w.allUndeadInGame, &w.allNeutralInGame})
            for (std::size_t i = 0; i < list->size(); ++i)
                if ((*list)[i]->name == name) return {list, static_cast<int>(i)};
        return {};
    }
    // Each SetInfoHeroFrom method takes an index into its own list, so the list found decides
    // which one is called. A failed assertion ends only this helper.
    void Select(const std::string& name) {
        const Where at = Find(name);
        ASSERT_GE(at.number, 0) << name;
        if (at.list == &w.allHumanInGame) w.SetInfoHeroFromHuman(at.number);
        else if (at.list == &w.allDemonInGame) w.SetInfoHeroFromDemon(at.number);
        else if (at.list == &w.allUndeadInGame) w.SetInfoHeroFromUndead(at.number);
        else w.SetInfoHeroFromNeutral(at.number);
    }
    HeroInformation& Card(const std::string& name) {
        const Where at = Find(name);
        return *(*at.list)[static_cast<std::size_t>(at.number)]->GetComponent<HeroInformation>();
    }
    // Covers the slots from "from" up to but not including "to". Each name is followed by a
    // semicolon, so a free slot still shows as an empty entry.
    std::string Names(int from, int to) {
        std::string s;
        for (int n = from; n < to; ++n) s += Read(prefs, HeroName(n)) + ";";
        return s;
    }
    // Looks through everything logged since SetUp, so a text from an earlier step of the same test
    // matches too.
    bool Logged(const std::string& part) {
        for (const std::string& l : logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Sprite(const SceneObject* o) { return o->GetComponent<Picture>()->sprite; }
    static std::string Text(const SceneObject* o) { return o->GetComponent<Label>()->text; }
    // The object's own switch: a button can count as shown although the window around it is
    // closed.
    static bool Shown(const SceneObject* o) { return o->activeSelf(); }
};

TEST_F(HeroesWindowTest, ANewProfileOpensOnTheHumanTabWithAvengerInTheStrip) {
    w.OpenHeroes();
    EXPECT_TRUE(Shown(w.windowHeroes));
    EXPECT_TRUE(Shown(w.focusListHuman));
    EXPECT_FALSE(Shown(w.focusListAll));
    EXPECT_FALSE(Shown(w.tempHero));
    for (SceneObject* card : w.allDemonInGame) EXPECT_FALSE(Shown(card));
    for (SceneObject* card : w.allHumanInGame) {
        SCOPED_TRACE(card->name);
        const HeroInformation& info = *card->GetComponent<HeroInformation>();
        if (card->name == "Avenger") {
            EXPECT_FALSE(Shown(card));  // in the squad, so not listed
            continue;
        }
        EXPECT_TRUE(Shown(card));
        EXPECT_TRUE(Shown(info.heroClose));
        EXPECT_FALSE(Shown(info.heroOpen));
        EXPECT_EQ(info.heroLvl->text, "0");
    }
    EXPECT_EQ(Text(w.squadRareLvl[0]), "1");
    EXPECT_TRUE(Shown(w.squadRare[0]));
    EXPECT_EQ(Sprite(w.squadRareBack[0]), w.rarityCommon);
    EXPECT_EQ(Sprite(w.squadRare[0]), w.rarityCommonLvl);
    EXPECT_EQ(Sprite(w.squadFraction[0]), w.fractionHuman);
    EXPECT_EQ(Sprite(w.squadFractionBack[0]), w.backFractionHuman);
    EXPECT_EQ(Sprite(w.squadHeroType[0]), w.typeHeroMelee);
    EXPECT_EQ(w.squadPerson[0]->childCount(), 1);  // the figure
    EXPECT_TRUE(w.squadRareBack[0]->GetComponent<Button>()->interactable);
    for (int q = 1; q < 10; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(Sprite(w.squadRareBack[static_cast<std::size_t>(q)]), w.rarityEmpty);
        EXPECT_FALSE(Shown(w.squadRare[static_cast<std::size_t>(q)]));
        EXPECT_EQ(w.squadPerson[static_cast<std::size_t>(q)]->childCount(), 0);
        EXPECT_FALSE(w.squadRareBack[static_cast<std::size_t>(q)]->GetComponent<Button>()->interactable);
    }
    // A hero not owned: closed look, neither add nor remove.
    Select("Assassin");
    EXPECT_TRUE(Shown(w.tempHero));
    EXPECT_FALSE(Shown(w.addToSquad));
    EXPECT_FALSE(Shown(w.removeFromSquad));
    EXPECT_FALSE(Shown(w.btnUpdateOn));
    EXPECT_FALSE(Shown(w.btnUpdateOff));
    // Called although its button is hidden; the hero's level of 0 has to stop it, and the count
    // stays at Avenger alone.
    w.AddToSquad();
    EXPECT_EQ(Read(prefs, CountSquad), 1);
    EXPECT_TRUE(Logged("AddToSquad refused"));
}

TEST_F(HeroesWindowTest, AddingUpToTenThenTheSquadIsFull) {
    const char* heroes[] = {"Assassin", "Tamsin", "Bolt Warden", "Sister Ilse", "Halvard",
                            "Wren",     "Magister Orrin", "Captain Brom", "Aldric Dawnshield"};
    // A saved level above 0 makes a hero owned, which is what allows joining. With Avenger already
    // in slot 0, these nine fill the squad.
    for (const char* h : heroes) Write(prefs, HeroLvl(h), 3);
    Write(prefs, HeroLvl("Gorrak"), 2);
    w.OpenHeroes();
    for (const char* h : heroes) {
        SCOPED_TRACE(h);
        Select(h);
        EXPECT_TRUE(Shown(w.addToSquad));
        EXPECT_FALSE(Shown(w.noPlacesSquad));
        w.AddToSquad();
        EXPECT_FALSE(Shown(Find(h).list->at(static_cast<std::size_t>(Find(h).number))));  // listed no more
        EXPECT_FALSE(Shown(w.tempHero));
    }
    EXPECT_EQ(Read(prefs, CountSquad), 10);
    EXPECT_EQ(Read(prefs, HeroName(9)), "Aldric Dawnshield");
    // Joining copied level, rarity and type into the slot's own keys. Slot 9 holds the ninth name
    // of the array because Avenger has slot 0.
    EXPECT_EQ(Read(prefs, SlotHeroLvl(9)), 3);
    EXPECT_EQ(Read(prefs, HeroRarity(9)), "Epic");
    EXPECT_EQ(Read(prefs, HeroType(4)), "Wizard");
    // Avenger came with the fresh profile, not through AddToSquad, hence 9 and not 10.
    EXPECT_EQ(services.stats.Count("AddToSquad"), 9);
    EXPECT_EQ(Read(prefs, SquadBonus), "Human");  // ten Humans
    EXPECT_EQ(w.squadBonusSprite->sprite, w.fractionHuman);

    w.SelectOnlyDemon();
    // Gorrak has a level of 2 and so is owned; the full squad is what hides the add button here.
    Select("Gorrak");
    EXPECT_TRUE(Shown(w.noPlacesSquad));
    EXPECT_FALSE(Shown(w.addToSquad));
    w.AddToSquad();
    EXPECT_EQ(Read(prefs, CountSquad), 10);
    EXPECT_TRUE(Logged("AddToSquad refused: the squad is full"));

    // Any removal from a full same-faction squad clears the bonus; slot 1 then leads.
    w.SetInfoHero(0);
    w.RemoveFromSquad();
    // Everyone moved down one slot, so the hero from slot 1 is first now. Nine are too few for a
    // bonus even when all share a faction.
    EXPECT_EQ(Read(prefs, HeroName(0)), "Assassin");
    EXPECT_EQ(Read(prefs, SquadBonus), "");
    EXPECT_EQ(w.squadBonusSprite->sprite, w.squadBonusNone);
}

TEST_F(HeroesWindowTest, TheBonusNeedsTenKnownEqualFactions) {
    struct Case {
        const char* what;
        const char* faction0;
        const char* last;
        const char* bonus;
    } const cases[] = {{"ten Demons", "Demon", "Demon", "Demon"},
                       {"nine Humans and a Demon", "Human", "Demon", ""},
                       {"ten unknown texts", "Elf", "Elf", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A leftover text proves that the bonus is really rewritten in each case, also when the
        // result is empty.
        Write(prefs, SquadBonus, std::string("stale"));
        Write(prefs, CountSquad, 10);
        for (int n = 0; n < 10; ++n)
            WriteSquadSlot(prefs, n, {"Hero" + std::to_string(n), 1, n == 9 ? c.last : c.faction0, "Common", "Archer"});
        // Slots 0 to 8 carry faction0 and slot 9 carries last. Ten equal texts are not enough:
        // "Elf" is no known faction, so the third case ends without a bonus.
        w.SetupSquad();
        EXPECT_EQ(Read(prefs, SquadBonus), c.bonus);
    }
    // A damaged record shows as stored, without a figure or a faction picture.
    EXPECT_EQ(w.squadPerson[3]->childCount(), 0);
    // The store still holds the last case here, so slot 3 is "Hero3" of faction "Elf". Neither
    // text leads to a picture, while the level comes straight from the record.
    EXPECT_EQ(Sprite(w.squadFraction[3]), "");
    EXPECT_EQ(Text(w.squadRareLvl[3]), "1");
    // An empty squad leaves the bonus as it is.
    Write(prefs, CountSquad, 0);
    Write(prefs, SquadBonus, std::string("Human"));
    w.SetupSquad();
    EXPECT_EQ(Read(prefs, SquadBonus), "Human");
}

TEST_F(HeroesWindowTest, RemovingSlotTwoOfFourReturnsItsItemsInSlotOrder) {
    for (const char* h : {"Assassin", "Tamsin", "Wren"}) {
        // The level is written in two places: HeroLvl marks the hero as owned and JoinSquad fills
        // the slot's copy. The three get slots 1, 2 and 3 behind Avenger.
        Write(prefs, HeroLvl(h), 2);
        JoinSquad(prefs, {h, 2, "Human", "Common", "Archer"});
    }
    for (int n = 0; n < 10; ++n) Write(prefs, HeroPositionX(n), 1.5f + static_cast<float>(n));
    Write(prefs, CountItems, 1);
    // One item already in the inventory makes the returned ones start at index 1.
    WriteItemRecord(prefs, InventoryRecord(0), {.Sprite = "Ring_1", .Body = 5, .Lvl = 1, .Hp = 3});
    const ItemRecord armour{.Sprite = "Armor_2", .Rarity = 1, .Body = 1, .Lvl = 4, .Hp = 30, .Phys = 5};
    const ItemRecord gloves{.Sprite = "Gloves_1", .Rarity = 2, .Body = 4, .Lvl = 2, .Damage = 12, .Ability = 0.25f, .Mag = 3};
    WriteItemRecord(prefs, WornRecord("Tamsin", 4), gloves);  // written out of order: taken off by slot
    Write(prefs, WornItem("Tamsin", 4), 1);
    WriteItemRecord(prefs, WornRecord("Tamsin", 1), armour);
    Write(prefs, WornItem("Tamsin", 1), 1);
    WriteItemRecord(prefs, WornRecord("Wren", 0), armour);
    Write(prefs, WornItem("Wren", 0), 1);

    w.OpenHeroes();
    w.SetInfoHero(2);
    EXPECT_EQ(w.tempHeroName->text, "Tamsin");
    EXPECT_EQ(w.itemsHpBonus->text, "+35");  // the level-4 armour with 30 life
    // 12 * 2 / 100 truncates to 0, so level 2 adds nothing to the damage. The fractional ability
    // does grow, 0.25 + 0.025 = 0.275, and is shown as seconds taken off.
    EXPECT_EQ(w.itemsDamageBonus->text, "+12");
    EXPECT_EQ(w.itemsAbilityBonus->text, "-0.275s");
    // Another card shown last does not decide whose items come off.
    w.tempInformation = &Card("Wren");
    w.RemoveFromSquad();

    // SetInfoHero(2) picked the slot, so Tamsin leaves and Wren moves from slot 3 to slot 2.
    EXPECT_EQ(Names(0, 4), "Avenger;Assassin;Wren;;");
    EXPECT_EQ(Read(prefs, CountSquad), 3);
    EXPECT_EQ(Read(prefs, SlotHeroLvl(3)), 0);
    EXPECT_EQ(Read(prefs, CountItems), 3);
    // Each expected record carries the slot it came from as its Body. The armour from slot 1 comes
    // first although it was stored after the gloves.
    ItemRecord a = armour, g = gloves;
    a.Body = 1;
    g.Body = 4;
    EXPECT_EQ(ReadInventoryItem(prefs, 1), a);
    EXPECT_EQ(ReadInventoryItem(prefs, 2), g);
    EXPECT_EQ(Read(prefs, WornItem("Tamsin", 1)), 0);
    EXPECT_EQ(Read(prefs, WornItem("Tamsin", 4)), 0);
    EXPECT_EQ(Read(prefs, WornItem("Wren", 0)), 1);  // other heroes keep theirs
    for (int n = 0; n < 10; ++n) EXPECT_FLOAT_EQ(Read(prefs, HeroPositionX(n)), 1.5f + static_cast<float>(n));
    EXPECT_EQ(services.stats.events.back().name, "RemoveFromSquad");
    EXPECT_EQ(services.stats.events.back().textValue, "Tamsin");
    EXPECT_FALSE(Shown(w.tempHero));
    // Membership in the squad is what hid the card, so leaving brings it back to the roster.
    EXPECT_TRUE(Shown(Find("Tamsin").list->at(static_cast<std::size_t>(Find("Tamsin").number))));  // listed again
}

TEST_F(HeroesWindowTest, AFreeSlotShowsAnEmptyPanelAndNothingToRemove) {
    w.OpenHeroes();
    // Gives the panel something to forget: the name, figure and tempInformation of Tamsin must all
    // be gone once the free slot is chosen.
    Select("Tamsin");  // an earlier selection
    w.SetInfoHero(4);
    EXPECT_TRUE(Shown(w.tempHero));
    EXPECT_EQ(w.tempHeroName->text, "");
    EXPECT_EQ(w.tempInformation, nullptr);
    EXPECT_FALSE(Shown(w.removeFromSquad));
    EXPECT_FALSE(Shown(w.btnUpdateOn));
    EXPECT_EQ(w.tempHeroPerson->childCount(), 0);
    w.RemoveFromSquad();
    EXPECT_EQ(Read(prefs, CountSquad), 1);
    EXPECT_TRUE(Logged("RemoveFromSquad refused"));
}

TEST_F(HeroesWindowTest, LevelUpPaysTheShownPriceAndRaisesTheRightLevels) {
    // This pays 100 and then 400 and leaves exactly the 500 of the next offer, the smallest sum
    // that still counts as enough.
    Write(prefs, AllGold, 1000);
    Write(prefs, AllCrystal, 5);
    Write(prefs, HeroLvl("Tamsin"), 4);
    int mission3 = 0, mission4 = 0;
    // Kind 3 is handed the gold paid and kind 4 one for the level gained, as the checks after the
    // first level-up show.
    scene.menu->hooks.NewValueMissions = [&](int kind, int value) {
        if (kind == 3) mission3 += value;
        if (kind == 4) mission4 += value;
    };
    w.OpenHeroes();

    // From the squad: both the hero's level and the slot's copy rise.
    w.SetInfoHero(0);
    EXPECT_TRUE(Shown(w.btnUpdateOn));
    EXPECT_EQ(w.txtUpdateOn->text, "100");
    EXPECT_EQ(w.imgUpdateOn->sprite, w.goldOn);
    w.LevelUp();
    // Level 1 costs 1 * 100 gold. The hero's level and the slot's copy are separate keys, so a
    // level-up from the squad has to write both.
    EXPECT_EQ(Read(prefs, HeroLvl("Avenger")), 2);
    EXPECT_EQ(Read(prefs, SlotHeroLvl(0)), 2);
    EXPECT_EQ(Read(prefs, AllGold), 900);
    EXPECT_EQ(scene.menu->allGold->text, "900");
    EXPECT_EQ(Text(w.squadRareLvl[0]), "2");
    EXPECT_EQ(w.tempHeroRareLvl->text, "2");
    EXPECT_EQ(w.txtUpdateOn->text, "200");
    EXPECT_EQ(mission3, 100);
    EXPECT_EQ(mission4, 1);
    ASSERT_GE(services.stats.events.size(), 2u);
    const auto& e = services.stats.events;
    // A level-up sends two events, read from the end because others may precede them: first the
    // new level, then the name.
    EXPECT_EQ(e[e.size() - 2].name, "LevelUpHero");
    EXPECT_EQ(e[e.size() - 2].intValue, 2);
    EXPECT_EQ(e.back().name, "LevelUpHeroName");
    EXPECT_EQ(e.back().textValue, "Avenger");

    // From the roster: only the hero's level; the panel shows the next offer.
    Select("Tamsin");
    EXPECT_EQ(w.txtUpdateOn->text, "400");
    w.LevelUp();
    EXPECT_EQ(Read(prefs, HeroLvl("Tamsin")), 5);
    EXPECT_EQ(Read(prefs, AllGold), 500);
    EXPECT_EQ(Card("Tamsin").heroLvl->text, "5");
    EXPECT_TRUE(Shown(w.bordersHuman[static_cast<std::size_t>(Find("Tamsin").number)]));
    EXPECT_TRUE(Shown(w.btnUpdateOn));
    EXPECT_EQ(w.txtUpdateOn->text, "500");
    Write(prefs, AllGold, 499);
    // Selecting again makes the panel compare the price of 500 with the changed gold, now one
    // short.
    Select("Tamsin");
    EXPECT_FALSE(Shown(w.btnUpdateOn));
    EXPECT_TRUE(Shown(w.btnUpdateOff));
    EXPECT_EQ(w.txtUpdateOff->text, "500");
    EXPECT_EQ(w.imgUpdateOff->sprite, w.goldOff);
    w.LevelUp();
    EXPECT_EQ(Read(prefs, HeroLvl("Tamsin")), 5);
    EXPECT_EQ(Read(prefs, AllGold), 499);
    // Nothing is sold from a closed window, even with the button left shown inside it.
    Write(prefs, AllGold, 5000);
    Select("Tamsin");
    w.CloseHeroes();
    w.LevelUp();
    // 5000 gold would cover the price of 500, so the closed window is what stops the sale.
    EXPECT_EQ(Read(prefs, HeroLvl("Tamsin")), 5);
    w.OpenHeroes();

    // Level 9 costs one whole crystal with the default unit, and it is paid.
    Write(prefs, HeroLvl("Tamsin"), 9);
    w.SelectOnlyHuman();  // the cards show the saved levels again
    Select("Tamsin");
    // A level ending in 9 is paid in crystals, so the 5000 gold plays no part in this offer.
    EXPECT_EQ(w.txtUpdateOn->text, "1");
    EXPECT_EQ(w.imgUpdateOn->sprite, w.crystalOn);
    w.LevelUp();
    EXPECT_EQ(Read(prefs, AllCrystal), 4);
    EXPECT_EQ(Read(prefs, HeroLvl("Tamsin")), 10);
}

// The slot's copy says 99, which would still offer a crystal step, while the hero is at 100.
// Panel, offer and LevelUp must go by the hero's own level; otherwise crystals would be charged
// for a level past the top.
TEST_F(HeroesWindowTest, ALaggingSlotCopyNeverSellsPastTheTop) {
    Write(prefs, AllGold, 1000000);
    Write(prefs, AllCrystal, 100000);
    Write(prefs, HeroLvl("Avenger"), 100);
    Write(prefs, SlotHeroLvl(0), 99);
    w.OpenHeroes();
    w.SetInfoHero(0);
    EXPECT_EQ(w.tempHeroRareLvl->text, "100");
    EXPECT_FALSE(Shown(w.btnUpdateOn));
    EXPECT_FALSE(Shown(w.btnUpdateOff));
    EXPECT_NE(w.statHpTxt->text.find("(max)"), std::string::npos);
    w.LevelUp();
    EXPECT_EQ(Read(prefs, HeroLvl("Avenger")), 100);
    EXPECT_EQ(Read(prefs, AllCrystal), 100000);
    EXPECT_TRUE(Logged("LevelUp refused"));
    // The badge still shows the slot's copy.
    EXPECT_EQ(Text(w.squadRareLvl[0]), "99");
}

TEST_F(HeroesWindowTest, TutorialScreensOfTheFirstLevel) {
    // A profile at level 1 brings up the guided screens. 100 gold is exactly the price of Tamsin's
    // step from level 1.
    Write(prefs, Level, 1);
    Write(prefs, HeroLvl("Tamsin"), 1);
    Write(prefs, AllGold, 100);
    // A guided screen is recorded as a BuyRoulet event with its number, so the order of opening
    // can be read back from the statistics.
    auto screens = [this] {
        std::vector<int> s;
        for (const auto& e : services.stats.events)
            if (e.name == "BuyRoulet") s.push_back(e.intValue);
        return s;
    };
    w.OpenHeroes();
    world.Frame(1.0 / 60);
    ASSERT_GE(scene.menu->tutorWindows.size(), 9u);
    EXPECT_TRUE(scene.menu->tutorWindows[3]->activeSelf());
    Select("Tamsin");
    EXPECT_FALSE(scene.menu->tutorWindows[3]->activeSelf());  // the next screen replaces it
    EXPECT_TRUE(scene.menu->tutorWindows[4]->activeSelf());
    w.AddToSquad();
    // Avenger holds slot 0, so the newly joined Tamsin is in slot 1.
    w.SetInfoHero(1);
    w.LevelUp();
    w.CloseHeroes();
    // 6 opens again when the level-up shows the card anew.
    EXPECT_EQ(screens(), (std::vector<int>{3, 4, 5, 6, 6, 7, 8}));
}

}  // namespace
}  // namespace tf
