/*
 * Drives the chest window through making, opening and closing a chest, and compares what it shows
 * with the hero levels in the store. Levels are raised as soon as a chest is made, while the
 * opening only reveals the cards over about seven seconds. Scripted draws fix which heroes come
 * out, and time moves only when a test runs the frames. A chest made during an opening therefore
 * has to wait its turn on screen, though its heroes are already saved.
 */
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "engine/Widgets.h"

namespace tf {
namespace {

struct ChestsTest : EconomyFixture, ::testing::Test {
    ChestsTest() { Begin(); }
    // Reads the saved level, not a label, so it shows what has been booked even before a card is
    // revealed.
    int Level(const std::string& hero) { return Get(SaveKeys::HeroLvl(hero)); }
    int ShownSlots() {
        int n = 0;
        // Each active slot adds one, since the bool converts to 0 or 1.
        for (SceneObject* s : chests->getChest_hero) n += s->activeSelf();
        return n;
    }
};

TEST_F(ChestsTest, EmptyChestShowsAnEmptyStripAndRaisesNothing) {
    chests->CreateChest(1, 0, 0, 0);
    EXPECT_TRUE(chests->windowChest->activeSelf());
    EXPECT_TRUE(chests->getChest_chestsClose[1]->activeSelf());
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_EQ(Level("Avenger"), 0);
    chests->OpenChest();
    Seconds(7.1);  // one second per slot, the empty ones too
    EXPECT_TRUE(chests->getChest_buttonContinue->activeSelf());
}

TEST_F(ChestsTest, ADuplicateDrawRaisesTheHeroTwiceAndTheOpeningRevealsEveryCard) {
    // The first two draws pick entry 1 of the common heroes, the third picks entry 0 of the rare
    // ones. One hero thus fills two slots and goes from level 0 to 2.
    scene.menu->nextRandom.Script({1, 1, 0});
    chests->CreateChest(0, 2, 1, 0);
    const std::string twice = scene.menu->allCommonHeroes[1];
    EXPECT_EQ(Level(twice), 2);
    EXPECT_EQ(Level(scene.menu->allRareHeroes[0]), 1);
    EXPECT_EQ(chests->getChest_heroName[0]->text, twice);
    EXPECT_EQ(chests->getChest_heroName[1]->text, twice);
    EXPECT_EQ(chests->getChest_heroClose[2]->sprite, "StaticSprites/2_Rare/" + scene.menu->allRareHeroes[0]);
    EXPECT_EQ(ShownSlots(), 3);

    chests->OpenChest();
    chests->OpenChest();  // already opening: refused
    EXPECT_TRUE(Logged("OpenChest: no closed chest"));
    // Together with the 0.2 seconds below this brackets the end of the opening: the button is
    // still hidden at 6.9 seconds and shown at 7.1.
    Seconds(6.9);
    EXPECT_FALSE(chests->getChest_buttonContinue->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(chests->getChest_buttonContinue->activeSelf());
    EXPECT_EQ(chests->getChest_heroClose[0]->color, Color::White());
    EXPECT_FALSE(chests->getChest_heroQuest[0]->activeSelf());
    EXPECT_FLOAT_EQ(chests->getChest_hero[0]->transform.localScale.x, 1.f);
}

TEST_F(ChestsTest, AChestMadeDuringAnOpeningIsSavedAtOnceAndShownAfterIt) {
    // Zeros throughout make each draw take the first hero of its list, so both chests have known
    // contents.
    scene.menu->nextRandom.Script({0, 0, 0, 0, 0, 0});
    chests->CreateChest(1, 1, 0, 0);
    chests->OpenChest();
    // One second in, the opening is under way, so the next chest cannot be shown yet.
    Seconds(1);
    chests->CreateChest(3, 0, 1, 0);
    EXPECT_EQ(Level(scene.menu->allRareHeroes[0]), 1);  // saved at once
    // The chest on screen is still the first one; only the store has changed.
    EXPECT_EQ(chests->tempChest, 1);
    chests->CloseChest();  // cancels the opening; the waiting chest comes up closed
    EXPECT_EQ(chests->state, Chests::State::closed);
    EXPECT_EQ(chests->tempChest, 3);
    EXPECT_TRUE(chests->getChest_chestsClose[3]->activeSelf());
    EXPECT_EQ(chests->getChest_heroName[0]->text, scene.menu->allRareHeroes[0]);
    // Longer than a whole opening, so a cancelled one that was still running would have shown the
    // button by now.
    Seconds(8);
    EXPECT_FALSE(chests->getChest_buttonContinue->activeSelf());  // the old opening is gone
    // Nothing is waiting any more, so this time closing hides the window.
    chests->CloseChest();
    EXPECT_FALSE(chests->windowChest->activeSelf());
}

TEST_F(ChestsTest, TheTutorialsFreeChestIsOfferedOncePerRun) {
    // The offer is for a profile still in the tutorial, so the flag and the level are written
    // before the shop opens.
    Write(sv.prefs, SaveKeys::isTutorEnd, 0);
    Write(sv.prefs, SaveKeys::Level, 4);
    chests->OpenShopChest();
    EXPECT_TRUE(chests->freeChestBtn->activeSelf());
    chests->GetFreeChest();
    chests->CloseChest();
    EXPECT_FALSE(chests->freeChestBtn->activeSelf());
    chests->CloseShopChest();
    // Opening the shop again must not bring the offer back, although the stored tutorial flag
    // still reads 0.
    chests->OpenShopChest();
    EXPECT_FALSE(chests->freeChestBtn->activeSelf());
    chests->GetFreeChest();  // refused
    EXPECT_FALSE(chests->windowChest->activeSelf());
}

}  // namespace
}  // namespace tf
