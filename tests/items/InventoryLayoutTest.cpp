/*
 * Builds the real battle scene on a saved profile with two heroes and thirteen items, then checks
 * the inventory and forge windows as drawn. SetUp writes the profile, builds the scene, opens the
 * inventory and equips one item, so each test starts with both a worn item and a list. The tests
 * then drive the windows through their own methods, let frames pass and inspect the display list
 * built from the world. Every test runs once for each screen size listed at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BattleScene.h"
#include "content/ShownChecks.h"
#include "engine/DisplayList.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The inventory and the forge on every screen shape: readable, touchable, nothing cut off.
struct InventoryLayout : ::testing::TestWithParam<Screen> {
    // The scene is built from the services and the world, so it is declared after them and
    // destroyed before them.
    TestServices ts;
    World world;
    BattleScene scene;
    DisplayList shown;
    Inventory* inv = nullptr;

    void SetUp() override {
        // The screen size and the saved values must be in place before BuildBattleScene, so that
        // the scene starts from them.
        world.screen = GetParam();
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 40);
        Write(ts.prefs, AllCrystal, 100000);
        for (const char* hero : {"Avenger", "Assassin"}) JoinSquad(ts.prefs, {hero, 12, "Human", "Common", "Warrior"});
        // More entries than the grid shows, every stat row filled, the longest numbers.
        for (int n = 0; n < 13; ++n)
            AppendInventoryItem(ts.prefs, {"Pic", n % 5, n % 6, 1 + n % 10, 1234, 567, 0.25f, 45, 50});
        scene = BuildBattleScene(world, ts.services);
        Frames(2);
        inv = scene.menu->Part<Inventory>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use inv
        // without checking it again.
        ASSERT_TRUE(inv && inv->windowInventory);
        inv->OpenInventory(0);
        inv->SelectItemFromInventory(0);
        inv->EquipOnPerson();  // a worn helmet to select
        Frames(60);
    }
    void Frames(int n) {
        // The step is fixed, so Frames(60) is one game second on any machine.
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
};

TEST_P(InventoryLayout, TheListTheHeroAndTheForgeReadAndTouchWell) {
    inv->SelectItemFromInventory(1);  // level up, forge, equip and delete are offered
    ASSERT_TRUE(inv->inventoryButtonEquip->activeSelf());
    CheckShownScreen(world, shown, "an item of the list");
    // Slot 0 holds the item equipped in SetUp: the first record was written with n = 0, so its n %
    // 6 is 0.
    inv->SelectItemOnPerson(0);
    ASSERT_TRUE(inv->inventoryButtonRemove->activeSelf());
    CheckShownScreen(world, shown, "a worn item");

    inv->OpenRarityItem();
    Frames(60);
    ASSERT_TRUE(inv->windowRarityItem->activeSelf());
    CheckShownScreen(world, shown, "the forge");
    inv->rarityCreateSlider->SetValue(0);  // a sure failure shows the results
    inv->IncreaseRarity();
    Frames(2);
    CheckShownScreen(world, shown, "a failed forge");
}

// The menu's buttons lie under the windows: none of them can be pressed through one.
TEST_P(InventoryLayout, NoMenuButtonCanBePressedThroughTheWindows) {
    HeroesWindow* heroes = scene.menu->Part<HeroesWindow>();
    ASSERT_TRUE(heroes);
    // SetUp left the inventory open; it is closed so that each window is tested alone.
    inv->CloseInventory();
    for (SceneObject* window : {heroes->windowHeroes, inv->windowInventory}) {
        SCOPED_TRACE(window->name);
        scene.menu->OpenWindow(window);
        Frames(60);
        // The hit test works on the display list, so the list must be rebuilt once the window is
        // open.
        BuildDisplayList(world, shown);
        for (const char* name : {"BtnInventory", "BtnHeroes"}) {
            SceneObject* button = world.Find(name);
            ScreenRect rect;
            ASSERT_TRUE(button && ResolveRect(world, *button, rect)) << name;
            // A press may land on a child such as a label, so the parents are walked too: the
            // button must be neither the object hit nor any ancestor of it.
            for (SceneObject* hit = UiPointer::HitTest(shown, rect.center); hit; hit = hit->parent())
                EXPECT_NE(hit, button) << name;
        }
        window->SetActive(false);
    }
}

// Wide and tall shapes are both covered; two tests on five sizes make ten runs.
INSTANTIATE_TEST_SUITE_P(Sizes, InventoryLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{844, 390}, Screen{390, 844},
                                           Screen{720, 1280}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
