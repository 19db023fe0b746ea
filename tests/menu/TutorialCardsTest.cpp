/*
 * Brings the game into the situation that belongs to each tutorial card and checks where the card,
 * its arrow and the control it points at lie on five screen shapes. The test walks through the
 * menu in one long sequence, from home through heroes, inventory, chests and roulette to the
 * battle, and calls Check with the card numbers that fit each stop. Check opens a card, measures
 * it, closes it and notes its number. At the end the noted numbers must cover the whole list of
 * cards, so a new card without a stop here makes the test fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "content/menu/TutorCard.h"
#include "economy/Chests.h"
#include "economy/Roulette.h"
#include "engine/Layout.h"
#include "engine/ScreenNames.h"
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

// Every tutorial card, in the state of the game its moment comes in, on every screen shape:
// its control is shown on the screen, the card lies on the screen without covering it, and
// the card's arrow stops just short of the control, pointing at it.
struct TutorialCards : ::testing::TestWithParam<Screen> {
    TestServices ts;
    World world;
    BattleScene scene;
    MainMenu* menu = nullptr;
    std::vector<int> checked;

    void SetUp() override {
        world.screen = GetParam();
        // The profile must be complete before the scene is built: past the tutorial, with two
        // heroes in the squad and four items, enough for the hero and item steps below.
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 40);
        Write(ts.prefs, AllCrystal, 100000);
        for (const char* hero : {"Avenger", "Assassin"}) {
            JoinSquad(ts.prefs, {hero, 12, "Human", "Common", "Warrior"});
            Write(ts.prefs, HeroLvl(hero), 12);
        }
        Write(ts.prefs, HeroLvl("Tamsin"), 3);  // owned, not in the squad
        for (int n = 0; n < 4; ++n) AppendInventoryItem(ts.prefs, {"Pic", n, n, 1 + n, 120, 50, 0.25f, 5, 5});
        scene = BuildBattleScene(world, ts.services);
        menu = scene.menu;
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    }
    ScreenRect Rect(const SceneObject& o) {
        // If the rectangle cannot be resolved the test is marked failed, but the caller still gets
        // a rectangle and goes on.
        ScreenRect r;
        EXPECT_TRUE(ResolveRect(world, o, r)) << o.name;
        return r;
    }
    bool OnScreen(const ScreenRect& r) {
        return r.Min().x >= -0.5f && r.Min().y >= -0.5f && r.Max().x <= world.screen.width + 0.5f &&
               r.Max().y <= world.screen.height + 0.5f;
    }
    static bool Overlap(const ScreenRect& a, const ScreenRect& b) {
        // Edges that touch or cross by less than half a pixel do not count. A box ending at 100
        // and one starting at 99.8 are still apart, while a start at 99 is an overlap.
        return a.Min().x < b.Max().x - 0.5f && b.Min().x < a.Max().x - 0.5f && a.Min().y < b.Max().y - 0.5f &&
               b.Min().y < a.Max().y - 0.5f;
    }

    void Check(std::initializer_list<int> screens) {
        for (int n : screens) {
            SCOPED_TRACE("tutorial screen " + std::to_string(n));
            checked.push_back(n);
            menu->OpenTutors(n);
            // 0.75 s lets the card finish growing in; measured earlier, its children would still
            // be scaled down.
            Frames(45);
            SceneObject& card = *menu->tutorWindows[static_cast<std::size_t>(n)];
            TutorCard* pointer = card.GetComponent<TutorCard>();
            ASSERT_TRUE(pointer && pointer->target && pointer->arrow);
            // The target is a function, called after the card is open, so it finds the control
            // shown at this moment or gives null.
            SceneObject* control = pointer->target();
            ASSERT_TRUE(control) << "no control shown for this moment";
            const ScreenRect target = Rect(*control), face = Rect(card), arrow = Rect(*pointer->arrow);
            EXPECT_TRUE(OnScreen(target)) << control->name << " is off the screen";
            EXPECT_TRUE(OnScreen(face)) << "the card is off the screen";
            EXPECT_FALSE(Overlap(face, target)) << "the card covers " << control->name;
            // An arrow without a real width would make the distances below meaningless, so the
            // check stops here.
            ASSERT_GT(arrow.size.x, 1.f);
            // The arrow lies between the card and the control, across from the control.
            EXPECT_FALSE(Overlap(arrow, face));
            EXPECT_FALSE(Overlap(arrow, target)) << "the arrow lies over " << control->name;
            // The arrow's drawn width shows how far the canvas is scaled on this screen: drawn at
            // half of kArrowSize, it gives a reach of 12 pixels.
            const float reach = 24 * arrow.size.x / TutorCard::kArrowSize;  // 24 canvas units
            // The gap along one axis, or 0 where the two ranges overlap. An arrow from 100 to 140
            // and a target from 150 to 200 give max(10, -100, 0) = 10.
            const float dx = std::max({target.Min().x - arrow.Max().x, arrow.Min().x - target.Max().x, 0.f});
            const float dy = std::max({target.Min().y - arrow.Max().y, arrow.Min().y - target.Max().y, 0.f});
            // On one axis the ranges must overlap, so the arrow faces the control squarely; on the
            // other the gap may be up to the reach.
            EXPECT_TRUE((dx == 0 && dy <= reach) || (dy == 0 && dx <= reach))
                << "the arrow stops " << dx << "," << dy << " pixels away from " << control->name;
            menu->CloseTutors();
        }
    }
};

TEST_P(TutorialCards, EveryCardPointsAtItsControlWithoutCoveringIt) {
    // These cards point at controls of the home screen, so they come before a window is opened.
    Check({0, 2, 8, 10, 15, 16, 22, 23, 26, 27});

    auto* heroes = menu->Part<HeroesWindow>();
    heroes->OpenHeroes();
    Frames(30);
    Check({3});
    heroes->SelectOnlyHuman();
    // Tamsin is owned but outside the squad, which is the state card 4 needs; adding her to the
    // squad leads on to card 5.
    heroes->SetInfoHeroFromHuman(2);  // Tamsin
    Frames(2);
    Check({4});
    heroes->AddToSquad();
    Frames(2);
    Check({5});
    heroes->SetInfoHero(0);
    Frames(2);
    Check({6, 7});
    heroes->CloseHeroes();

    auto* inv = menu->Part<Inventory>();
    inv->OpenInventory(0);
    Frames(60);
    Check({11, 17});
    // Cards 12, 13, 14 and 18 need a selected item, so they cannot be checked together with 11 and
    // 17.
    inv->SelectItemFromInventory(1);
    Frames(2);
    Check({12, 13, 14, 18});
    inv->OpenRarityItem();
    Frames(60);
    Check({19, 21});
    inv->rarityCreateSlider->SetValue(0);  // a sure failure shows the result
    inv->IncreaseRarity();
    Frames(2);
    Check({20});
    inv->CloseRarityItem();
    inv->CloseInventory();

    auto* chests = menu->Part<Chests>();
    chests->OpenShopChest();
    chests->freeChestBtn->SetActive(true);
    Frames(60);
    Check({24, 25});
    chests->CloseShopChest();
    Frames(60);

    menu->Part<Roulette>()->OpenRoulet();
    Frames(60);
    Check({28});
    menu->Part<Roulette>()->CloseRoulet();
    Frames(60);

    BattleLogic& battle = *scene.battle;
    battle.SetupLevel();
    Frames(60);
    Check({29});
    // The win window is opened directly, so its cards can be checked without fighting a round.
    battle.OpenWindow(battle.windowWin);
    Frames(60);
    Check({1, 9});

    // Sorted, the list must read 0, 1, 2 and so on up to the last card. A forgotten card shortens
    // it, and a 5 noted twice in place of a 4 shows up at index 4.
    std::sort(checked.begin(), checked.end());
    EXPECT_EQ(checked.size(), menu->tutorWindows.size());
    for (std::size_t i = 0; i < checked.size(); ++i) EXPECT_EQ(checked[i], static_cast<int>(i));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialCards,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{844, 390}, Screen{390, 844},
                                           Screen{720, 1280}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
