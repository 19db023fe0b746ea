/*
 * Drives hero placement before a battle through simulated pointer input and checks where units end
 * up. The fixture fills the prefs, builds the scene on them and advances the world until placement
 * is enabled; each test then turns world positions into screen points, presses, moves and lifts
 * the pointer, and runs frames so the game can react. Results are read from transforms, cell
 * targets, the prefs and the info card. Time passes only when a test runs frames, so waits must
 * come before the checks that depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "battle/placement/FloarDetection.h"
#include "battle/placement/MoveBeforeBattle.h"
#include "content/BattleScene.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The shipped scene with a returning player's squad of three, set up and waiting in
// placement; the pointer is driven as a player's finger would drive it.
class PlacementInputTest : public ::testing::Test {
protected:
    PlacementInputTest() {
        // The prefs are complete before the scene is built, so both building and SetupLevel run
        // against the finished save. Levels are keyed by hero name, not slot, so two writes cover
        // all three slots: 0 and 2 are both "Avenger", 1 is "Assassin".
        world.log.SetQuiet(true);
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 3);
        Write(ts.prefs, CountSquad, 3);
        for (int j = 0; j < 3; ++j) Write(ts.prefs, HeroName(j), j == 1 ? "Assassin" : "Avenger");
        Write(ts.prefs, HeroLvl("Avenger"), 3);
        Write(ts.prefs, HeroLvl("Assassin"), 3);
        scene = BuildBattleScene(world, ts.services);
        battle = scene.battle;
        placement = static_cast<MoveBeforeBattle*>(battle->moveHero);
        SetUp(false);
    }

    // The assertions sit here because ASSERT_ macros return from the enclosing function and so
    // cannot be used in a constructor. A fatal failure during construction makes GoogleTest skip
    // the test body.
    void SetUp(bool again) {
        if (again) {
            battle->Restart();
        } else {
            world.RunFrames(2);
            battle->SetupLevel();
        }
        world.RunFor(1.0);
        ASSERT_EQ(battle->allHeroes.size(), 3u);
        ASSERT_TRUE(placement && placement->enabled);
    }

    // The same lift applies to every point, so under the orthographic camera it cancels out in
    // PixelsBetween.
    Vec2 ScreenOf(Vec3 p) const { return scene.camera->WorldToScreenPoint(p + Vec3{0, 0.4f, 0}).xy(); }
    // An unmatched slot falls back to the first hero, so the list must not be empty.
    HeroLogic& Hero(int slot) const {
        for (HeroLogic* h : battle->allHeroes)
            if (h->countHero == slot) return *h;
        return *battle->allHeroes.front();
    }
    Vec3 Cell(int i) const { return battle->cellBattle[static_cast<std::size_t>(i)]->transform.position(); }

    // Press on the unit, move the finger by `by` pixels in a few steps, lift it.
    void Drag(const HeroLogic& unit, Vec2 by) {
        // Taken once, before the press: later moves are offsets from this fixed point, even if the
        // unit follows the pointer. A 25 pixel drag visits 6.25, 12.5, 18.75 and 25, with a frame
        // after each.
        const Vec2 from = ScreenOf(unit.transform().position());
        world.input.PointerDown(from);
        world.Frame(1.0 / 60);
        for (int k = 1; k <= 4; ++k) {
            world.input.PointerMove(from + by * (k / 4.f));
            world.Frame(1.0 / 60);
        }
        world.input.PointerUp(from + by);
        world.Frame(1.0 / 60);
        world.RunFrames(3);
    }
    Vec2 PixelsBetween(Vec3 a, Vec3 b) const { return ScreenOf(b) - ScreenOf(a); }

    // Members are destroyed in reverse order, so the scene and world go before the services they
    // were built with.
    TestServices ts;
    World world;
    BattleScene scene;
    BattleLogic* battle = nullptr;
    MoveBeforeBattle* placement = nullptr;
};

TEST_F(PlacementInputTest, DraggedHeroSnapsToTheCellAndComesBackThereNextTime) {
    HeroLogic& h = Hero(0);
    const Vec3 target = Cell(0);
    // A little short of the cell's centre: the drop snaps.
    Drag(h, PixelsBetween(h.transform().position(), target) + Vec2{6, -5});
    EXPECT_FLOAT_EQ(h.transform().position().x, target.x);
    EXPECT_FLOAT_EQ(h.transform().position().y, target.y);
    // Read before the restart, which shows that the drop itself saves the position.
    EXPECT_FLOAT_EQ(Read(ts.prefs, HeroPositionX(0)), target.x);
    EXPECT_FLOAT_EQ(Read(ts.prefs, HeroPositionY(0)), target.y);
    EXPECT_FALSE(placement->isInfo);  // a drag, not a tap
    EXPECT_EQ(battle->cellBattle[0]->GetComponent<FloarDetection>()->Target(), &h);

    SetUp(true);
    // The hero is looked up again because the earlier reference may not outlive the restart.
    const Vec3 again = Hero(0).transform().position();
    EXPECT_FLOAT_EQ(again.x, target.x);
    EXPECT_FLOAT_EQ(again.y, target.y);
}

TEST_F(PlacementInputTest, TheTwentyPixelRuleTellsTapsFromDrags) {
    struct Case {
        float pixels;
        bool opensCard;
    };
    // The two lengths lie on either side of twenty. Both cases share one scene, so an opened card
    // has to be closed before the next drag.
    for (const Case c : {Case{19, true}, Case{25, false}}) {
        HeroLogic& h = Hero(2);
        const Vec3 before = h.transform().position();
        Drag(h, {c.pixels, 0});
        EXPECT_EQ(placement->isInfo, c.opensCard) << c.pixels;
        if (c.opensCard) {
            placement->CloseDiscription();
            world.RunFor(1.0);
        }
        // Either way the hero stands on a cell centre again, its own one for so short a move.
        EXPECT_FLOAT_EQ(h.transform().position().x, before.x) << c.pixels;
        EXPECT_FLOAT_EQ(h.transform().position().y, before.y) << c.pixels;
    }
}

TEST_F(PlacementInputTest, DropOnAnotherHeroLandsOnTheNearestFreeCell) {
    HeroLogic& mover = Hero(0);
    HeroLogic& sitter = Hero(1);  // on cell 5
    const Vec3 occupied = sitter.transform().position();
    Drag(mover, PixelsBetween(mover.transform().position(), occupied));
    const Vec3 p = mover.transform().position();
    EXPECT_FALSE(p.x == occupied.x && p.y == occupied.y);
    float best = 1e9f;
    int nearest = -1;
    for (int i = 0; i < static_cast<int>(battle->cellBattle.size()); ++i) {
        const auto* cell = battle->cellBattle[static_cast<std::size_t>(i)]->GetComponent<FloarDetection>();
        // The mover already stands on its new cell, so that cell must still count as free or the
        // expected answer would be skipped. The sitter's cell drops out here. Distances start from
        // the drop point, and a tie keeps the lower index.
        if (cell->Target() && cell->Target() != &mover) continue;
        const float d = Distance2D(occupied, Cell(i));
        if (d < best) best = d, nearest = i;
    }
    EXPECT_FLOAT_EQ(p.x, Cell(nearest).x);
    EXPECT_FLOAT_EQ(p.y, Cell(nearest).y);
}

TEST_F(PlacementInputTest, CardStepsThroughEveryUnitAndLeavesThemWhereTheyStood) {
    std::vector<HeroLogic*> all = battle->allHeroes;
    all.insert(all.end(), battle->allEnemies.begin(), battle->allEnemies.end());
    std::vector<Vec3> at;
    for (HeroLogic* u : all) at.push_back(u->transform().position());

    // Press and release share one point, so the movement is zero and counts as a tap.
    const Vec2 tap = ScreenOf(battle->allEnemies.front()->transform().position());
    world.input.PointerDown(tap);
    world.Frame(1.0 / 60);
    world.input.PointerUp(tap);
    world.Frame(1.0 / 60);
    ASSERT_TRUE(placement->isInfo);
    EXPECT_EQ(placement->tempHero.Get(), battle->allEnemies.front());
    world.RunFor(1.0);
    EXPECT_EQ(placement->infoName->text, battle->allEnemies.front()->personName);

    // One step per unit, heroes and enemies together: three heroes and two enemies, say, would
    // take five calls to return to the enemy first tapped.
    for (std::size_t k = 0; k < all.size(); ++k) {
        placement->NextHero();
        world.RunFor(0.5);
    }
    EXPECT_EQ(placement->tempHero.Get(), battle->allEnemies.front());  // once round the ring
    placement->CloseDiscription();
    world.RunFor(1.0);
    EXPECT_FALSE(placement->windowDiscriptionHero->activeSelf());
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_FLOAT_EQ(all[k]->transform().position().x, at[k].x) << k;
        EXPECT_FLOAT_EQ(all[k]->transform().position().y, at[k].y) << k;
    }
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, placement->camSize);
}

}  // namespace
}  // namespace tf
