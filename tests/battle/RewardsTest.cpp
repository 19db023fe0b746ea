/*
 * Builds the shipped battle scene on a played profile and checks what a finished battle pays:
 * gold, crystals, a hero card or an item. Win stores the level, shows the win window and calls
 * SetupReward directly, so no round is fought. The random draws are queued beforehand with Script
 * and taken in a fixed order, ordinarily crystal, hero, item and then the details of what was won.
 * Results are read back from the window's labels and pictures, the saved preferences and the
 * recorded events.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The shipped scene on a played profile; every reward draw is scripted.
struct Rewards : ::testing::Test {
    TestServices ts;
    World world;
    BattleScene scene;
    BattleLogic* battle = nullptr;
    MainMenu* menu = nullptr;

    void SetUp() override {
        // Must be stored before the scene is built, because creation with an unfinished tutorial
        // runs the first-run reset.
        Write(ts.prefs, isTutorEnd, 1);
        scene = BuildBattleScene(world, ts.services);
        battle = scene.battle;
        menu = scene.menu;
        world.Frame(1.0 / 60);
        // Set after the build, since creation itself raises chances at low levels. A draw succeeds
        // when it is below the chance, so with these values a scripted 0 passes and a 99 fails.
        battle->percentCrystal = 50;
        battle->percentHero = 30;
        battle->percentHeroRare = 20;
        battle->percentHeroEpic = 5;
        battle->percentItem = 40;
        battle->percentItemMagic = 60;
        battle->percentItemRare = 30;
        battle->percentItemEpic = 10;
        battle->percentItemLegendary = 2;
    }
    void Win(int level) {
        // The amounts follow from the stored level, so it has to be in place before SetupReward
        // runs.
        Write(ts.prefs, Level, level);
        battle->windowWin->SetActive(true);
        battle->SetupReward();
    }
    bool Shown(const SceneObject* o) const { return o->activeSelf(); }
    // Searches backwards so that the newest event of that name counts. Without one the result is
    // an empty text, which matches no rarity name.
    std::string LastParam(const std::string& name) const {
        for (auto it = ts.stats.events.rbegin(); it != ts.stats.events.rend(); ++it)
            if (it->name == name) return it->textValue;
        return "";
    }
};

TEST_F(Rewards, ChancesRiseOnceAtCreationBelowLevelFifty) {
    TestServices low, high;
    // Keeps the first-run reset from wiping the level 50 written next.
    Write(high.prefs, isTutorEnd, 1);
    Write(high.prefs, Level, 50);
    World w1, w2;
    BattleScene a = BuildBattleScene(w1, low.services), b = BuildBattleScene(w2, high.services);
    // The low profile has no stored level and gets the raise, the high one does not, so the
    // differences are the raise itself. The epic item chance is the same for both.
    EXPECT_EQ(a.battle->percentHero - b.battle->percentHero, 10);
    EXPECT_EQ(a.battle->percentHeroRare - b.battle->percentHeroRare, 5);
    EXPECT_EQ(a.battle->percentItem - b.battle->percentItem, 10);
    EXPECT_EQ(a.battle->percentItemMagic - b.battle->percentItemMagic, 10);
    EXPECT_EQ(a.battle->percentItemRare - b.battle->percentItemRare, 10);
    EXPECT_EQ(a.battle->percentItemEpic, b.battle->percentItemEpic);
}

TEST_F(Rewards, GoldAndCrystalAmounts) {
    world.random.Script({99, 99, 99});  // no crystals, no hero, no item
    Win(9);
    // 25 x 9 + 500 = 725. The lost battle below pays (25 x 9 + 100) / 2 = 162, the half dropped by
    // whole-number division.
    EXPECT_EQ(battle->rewardGold_win->text, "725");
    EXPECT_FALSE(Shown(battle->rewardCrystalObject_win));
    battle->SetupLoseGold();
    EXPECT_EQ(battle->rewardGold_lose->text, "162");

    world.random.Script({0, 99, 99});
    Win(5);
    EXPECT_TRUE(Shown(battle->rewardCrystalObject_win));
    EXPECT_EQ(battle->rewardCrystal_win->text, "1");  // 5 / 10 = 0, raised to 1

    menu->isArena = true;
    // Both the hero and the item draw would succeed, yet the arena gives neither. They are still
    // drawn, which the empty script at the end confirms.
    world.random.Script({0, 0, 0});
    Win(12);
    EXPECT_EQ(battle->rewardCrystal_win->text, "2");
    EXPECT_FALSE(Shown(battle->rewardHero));  // the arena gives no hero or item
    EXPECT_FALSE(Shown(battle->rewardItem));
    EXPECT_EQ(Read(ts.prefs, CountItems), 0);
    EXPECT_EQ(world.random.ScriptedLeft(), 0u);
}

TEST_F(Rewards, TheEpicTestComesLast) {
    // The card's draw of 10 passes both the rare test (50) and the epic test (40). A name is drawn
    // for each tier passed, and the last one replaces those before it, so only the epic hero may
    // be stored.
    battle->percentHeroRare = 50;
    battle->percentHeroEpic = 40;
    // crystal, rndHero, rndItem, the card's draw, common name, rare name, epic name
    world.random.Script({99, 0, 99, 10, 0, 0, 1});
    Win(20);
    EXPECT_TRUE(Shown(battle->rewardHero));
    const std::string epic = menu->allEpicHeroes[1];
    EXPECT_EQ(battle->heroIcon->sprite, "StaticSprites/3_Epic/" + epic);
    EXPECT_EQ(battle->heroBackground->sprite, menu->HeroFrame(2));
    EXPECT_FALSE(battle->heroBackground->sprite.empty());
    EXPECT_EQ(Read(ts.prefs, HeroLvl(epic)), 1);
    EXPECT_EQ(Read(ts.prefs, HeroLvl(menu->allCommonHeroes[0])), 0);
    EXPECT_EQ(LastParam("NewHero"), "Epic");
    EXPECT_EQ(world.random.ScriptedLeft(), 0u);
}

TEST_F(Rewards, ItemRewardDrawsKindPictureRarityAndStatsInOrder) {
    // crystal, rndHero, rndItem, item draw, kind, picture, pick, damage
    world.random.Script({99, 99, 0, 40, 3, 1, 1, 30});
    Win(40);
    ASSERT_EQ(Read(ts.prefs, CountItems), 1);
    const ItemRecord item = ReadInventoryItem(ts.prefs, 0);
    EXPECT_EQ(item.Body, 3);
    EXPECT_EQ(item.Rarity, 1);  // 40 < Magic 60, not below Rare 30
    EXPECT_EQ(item.Sprite, battle->allItemsWeapons[1]);
    EXPECT_EQ(item.Lvl, 1);
    EXPECT_EQ(item.Damage, 30);
    EXPECT_FLOAT_EQ(item.Ability, 0.1f);
    EXPECT_EQ(item.Hp, 0);
    EXPECT_EQ(battle->itemIcon->sprite, "Items/Weapons/" + battle->allItemsWeapons[1]);
    EXPECT_EQ(battle->itemBorder->sprite, menu->borderMagic);
    EXPECT_EQ(LastParam("NewItem"), "Magic");
}

TEST_F(Rewards, EmptyRangeAtLevelOneGivesItsLowerEnd) {
    world.random.Seed(3);
    Write(ts.prefs, Level, 1);
    for (int i = 0; i < 40; ++i) {
        // Just the pick is scripted; the seed set above makes the draws that follow it repeatable.
        // The loop repeats the case so that a lucky value cannot hide a wrong handling of the
        // empty range.
        world.random.Script({1});  // the Common row's damage pick
        battle->SetupItem(0);
        EXPECT_EQ(Read(ts.prefs, ItemDamage(0)), 1);  // round(0.67) .. 0 is empty
    }
}

TEST_F(Rewards, PrisonPaysOnlyTheLastFightOfThePeriod) {
    menu->isPrison = true;
    menu->levelPrison = 30;  // longer than the prison: its ten fights are the period
    Write(ts.prefs, LevelPrison, 9);
    // Hero and item draws both succeed, but fight 9 of 10 pays no hero. At fight 10 a fourth draw,
    // 2, picks the name from the epic neutral heroes, and the successful item draw still stores
    // nothing.
    world.random.Script({99, 0, 0});
    Win(30);
    EXPECT_FALSE(Shown(battle->rewardHero));
    Write(ts.prefs, LevelPrison, 10);
    world.random.Script({99, 0, 0, 2});
    Win(30);
    EXPECT_TRUE(Shown(battle->rewardHero));
    EXPECT_EQ(Read(ts.prefs, HeroLvl(menu->allEpicNeutralHeroes[2])), 1);
    EXPECT_EQ(Read(ts.prefs, CountItems), 0);
}

TEST_F(Rewards, TutorialWinsGiveAssassinThenArmour) {
    Write(ts.prefs, isTutorEnd, 0);
    Write(ts.prefs, HeroLvl("Assassin"), 4);
    // A tutorial win draws no crystal, so the two values are rndHero and rndItem. The hero is
    // fixed and needs no name draw.
    world.random.Script({0, 0});
    Win(1);
    EXPECT_EQ(battle->heroIcon->sprite, "StaticSprites/1_Common/Assassin");
    EXPECT_EQ(Read(ts.prefs, HeroLvl("Assassin")), 4);  // never lowered
    EXPECT_EQ(Read(ts.prefs, CountItems), 0);

    world.random.Script({0, 0, 0, 0, 0});  // rndHero, rndItem, picture, pick, life
    Win(2);
    EXPECT_TRUE(Shown(battle->rewardItem));
    EXPECT_FALSE(Shown(battle->rewardCrystalObject_win));
    // The tutorial overrides the scripted 0 with 99, which keeps the guaranteed armour at the
    // lowest rarity.
    EXPECT_EQ(battle->rndItem, 99);
    const ItemRecord item = ReadInventoryItem(ts.prefs, 0);
    EXPECT_EQ(item.Body, 1);
    EXPECT_EQ(item.Rarity, 0);  // 99 passes no rarity test
}

TEST_F(Rewards, TakingBooksOnceAndDoublingDoublesOnce) {
    world.random.Script({0, 99, 99});
    Win(10);
    // Cleared after the win, so that the totals below come from taking the reward alone.
    Write(ts.prefs, AllGold, 0);
    Write(ts.prefs, AllCrystal, 0);
    // The second call must not double again: 750 becomes 1500, not 3000. Likewise the second
    // TakeRewarding must not book the 1500 again, and the two mission counters grow by the same
    // amounts as the totals.
    battle->SetupDoubleReward();
    battle->SetupDoubleReward();
    EXPECT_FALSE(battle->rewardButtonAd_1->activeSelf());
    EXPECT_FALSE(battle->rewardButtonAd_2->activeSelf());
    battle->TakeRewarding();
    battle->TakeRewarding();
    EXPECT_EQ(Read(ts.prefs, AllGold), 2 * 750);
    EXPECT_EQ(Read(ts.prefs, AllCrystal), 2 * 1);
    EXPECT_EQ(Read(ts.prefs, Mission(0)), 1500);
    EXPECT_EQ(Read(ts.prefs, Mission(1)), 2);
    battle->SetupDoubleReward();  // after booking: nothing
    EXPECT_EQ(battle->rewardGold_win->text, "1500");
}

}  // namespace
}  // namespace tf
