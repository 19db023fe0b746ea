/*
 * Opens the economy windows in a complete battle scene and measures them as the layout resolves
 * them, without drawing anything. The fixture prepares saved values, clock and screen size, and
 * its Check walks the visible part of one window and compares the rectangles it finds. A second
 * test measures the arrows of two tutorial cards against their buttons, and a third gathers the
 * text keys of the windows and looks them up in two languages. Windows are opened through the
 * menu's parts, and frames have to run before anything is measured.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "economy/Chests.h"
#include "economy/Missions.h"
#include "economy/RewardedVideos.h"
#include "economy/Timers.h"
#include "engine/Layout.h"
#include "engine/ScreenNames.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/Translate.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// The chest, chest shop, video reward and mission windows on a wide and a phone screen,
// each way up: the panel on the screen, everything shown of it inside the panel, buttons
// large enough to touch and apart.
struct EconomyWindowsLayout : ::testing::TestWithParam<Screen> {
    TestServices sv;
    World world;
    BattleScene scene;

    // Screen size and saved values are set before the scene is built, so code that reads them
    // while building already finds them. The clock follows the world's time, which ties it to the
    // frames run below.
    void SetUp() override {
        world.screen = GetParam();
        Write(sv.prefs, SaveKeys::isTutorEnd, 1);
        Write(sv.prefs, SaveKeys::Level, 12);
        Write(sv.prefs, SaveKeys::AdsCrystalStart, "running");
        sv.clock.Follow(&world.time);
        scene = BuildBattleScene(world, sv.services);
        Frames(30);
    }
    // World and services advance by the same step, so Frames(60) is one simulated second for both,
    // with no real waiting.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0 / 60);
            sv.Tick(1.0 / 60);
        }
    }
    // EXPECT is used because ASSERT needs a function that returns void. When a rectangle can't be
    // resolved, the failure is recorded and the test goes on with r as it stands.
    ScreenRect RectOf(const SceneObject& o) {
        ScreenRect r;
        EXPECT_TRUE(ResolveRect(world, o, r)) << o.name;
        return r;
    }
    // Half a unit of rounding is forgiven on each side: against an outer edge at 10, a left edge
    // at 9.6 passes and one at 9.4 fails.
    static bool Inside(const ScreenRect& in, const ScreenRect& outer) {
        return in.Min().x >= outer.Min().x - 0.5f && in.Min().y >= outer.Min().y - 0.5f &&
               in.Max().x <= outer.Max().x + 0.5f && in.Max().y <= outer.Max().y + 0.5f;
    }
    // Here the tolerance works the other way, and touching edges are no overlap. If a ends at 100,
    // b starting at 99.6 is still apart from it, while 99.4 overlaps, provided the other axis
    // overlaps too.
    static bool Overlap(const ScreenRect& a, const ScreenRect& b) {
        return a.Min().x < b.Max().x - 0.5f && b.Min().x < a.Max().x - 0.5f && a.Min().y < b.Max().y - 0.5f &&
               b.Min().y < a.Max().y - 0.5f;
    }
    // Collects depth first, the object itself included. An inactive object cuts off its whole
    // subtree, but parents are not looked at, so the caller must start below something active.
    void Shown(const SceneObject& o, std::vector<const SceneObject*>& out) {
        if (!o.activeSelf()) return;
        out.push_back(&o);
        for (const SceneObject* c : o.Children()) Shown(*c, out);
    }

    // Expects the panel to be the window's first child. A failed ASSERT leaves only this helper,
    // and the calling test goes on to its next window.
    void Check(SceneObject* window) {
        ASSERT_TRUE(window && window->activeInHierarchy());
        SCOPED_TRACE(window->name);
        const ScreenRect screen{{world.screen.width * 0.5f, world.screen.height * 0.5f},
                                {static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)}};
        const SceneObject& panel = *window->GetChild(0);
        const ScreenRect p = RectOf(panel);
        EXPECT_TRUE(Inside(p, screen)) << "the panel leaves the screen";
        std::vector<const SceneObject*> parts;
        Shown(panel, parts);
        std::vector<std::pair<const SceneObject*, ScreenRect>> buttons;
        for (const SceneObject* o : parts) {
            // Only labels and buttons have to lie inside the panel; other visible parts may reach
            // over its edge.
            if (!o->GetComponent<Label>() && !o->GetComponent<Button>()) continue;
            const ScreenRect r = RectOf(*o);
            EXPECT_TRUE(Inside(r, p)) << o->name << " lies outside the panel";
            if (!o->GetComponent<Button>()) continue;
            EXPECT_GE(r.size.x, 44.f) << o->name;
            EXPECT_GE(r.size.y, 44.f) << o->name;
            // Each button is compared with those gathered before it, so each pair is tested once
            // and no button meets itself.
            for (const auto& [other, at] : buttons) EXPECT_FALSE(Overlap(r, at)) << o->name << " and " << other->name;
            buttons.emplace_back(o, r);
        }
    }
};

TEST_P(EconomyWindowsLayout, EveryWindowFitsAndEveryButtonCanBeTouched) {
    MainMenu& menu = *scene.menu;
    auto* chests = menu.Part<Chests>();
    auto* videos = menu.Part<RewardedVideos>();
    auto* missions = menu.Part<Missions>();
    ASSERT_TRUE(chests && videos && missions);

    chests->OpenShopChest();
    Frames(2);
    Check(chests->windowShopChest);
    chests->CloseShopChest();

    // The largest chest: all seven cards turned.
    chests->CreateChest(3, 4, 2, 1);
    chests->OpenChest();
    // Eight simulated seconds let the cards finish turning. The state is asserted first, so that
    // Check measures the finished window and not one in between.
    Frames(8 * 60);
    ASSERT_EQ(chests->state, Chests::State::opened);
    Check(chests->windowChest);
    chests->CloseChest();

    chests->OpenChestInformation(3);
    Frames(60);
    Check(chests->windowChestInformation);
    chests->CloseChestInformation();

    videos->OpenFreeCrystal();  // with its cool-down panel
    Frames(60);
    Check(videos->windowFreeCrystal);
    videos->CloseFreeCrystal();
    videos->OpenFreeRoulet();
    Frames(60);
    Check(videos->windowFreeRoulet);
    videos->CloseFreeRoulet();

    // Every kind of the set reached: five take buttons.
    for (int k = 0; k < 9; ++k) menu.NewValueMissions(k, 1'000'000);
    missions->OpenMission();
    Frames(2);
    Check(missions->windowMission);
}

// The chest shop's tutorial cards point at the button they name, on every screen shape: the
// arrow beside the card continues onto the button, and the card leaves the button free.
TEST_P(EconomyWindowsLayout, TheChestShopTutorialArrowsPointAtTheButtonsTheyName) {
    MainMenu& menu = *scene.menu;
    auto* chests = menu.Part<Chests>();
    chests->OpenShopChest();
    chests->freeChestBtn->SetActive(true);
    Frames(60);
    struct Case {
        int screen;
        SceneObject* button;
    } cases[] = {{24, chests->freeChestBtn}, {25, chests->windowShopChest->FindInChildren("Close")}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tutorial screen " + std::to_string(c.screen));
        ASSERT_TRUE(c.button);
        menu.OpenTutors(c.screen);
        Frames(60);
        SceneObject& card = *menu.tutorWindows[c.screen];
        const ScreenRect cardRect = RectOf(card);
        const ScreenRect target = RectOf(*c.button);
        EXPECT_FALSE(Overlap(cardRect, target)) << "the card covers the button";
        const SceneObject* arrow = nullptr;
        // Only direct children count, and an arrow no wider than 1 is taken as not shown. If
        // several qualify, the last one is used.
        for (const SceneObject* o : card.Children())
            if (o->name.starts_with("Arrow") && RectOf(*o).size.x > 1) arrow = o;
        ASSERT_TRUE(arrow);
        const ScreenRect a = RectOf(*arrow);
        // The arrow points away from the card, along the side it lies beyond.
        Vec2 d{0, 0};
        if (a.center.y > cardRect.Max().y) d = {0, 1};
        else if (a.center.y < cardRect.Min().y) d = {0, -1};
        else if (a.center.x > cardRect.Max().x) d = {1, 0};
        else d = {-1, 0};
        // The length is read from size.y whichever way the arrow points, so the check relies on a
        // turned arrow keeping its unturned size.
        const Vec2 tip = a.center + d * (a.size.y * 0.5f);
        const bool vertical = d.x == 0;
        const float across = vertical ? a.center.x : a.center.y;
        EXPECT_GE(across, vertical ? target.Min().x : target.Min().y) << "the arrow passes beside the button";
        EXPECT_LE(across, vertical ? target.Max().x : target.Max().y) << "the arrow passes beside the button";
        // Edge and tip are both measured along d, so one subtraction serves all four directions.
        // Pointing down at a button whose top is 300 with the tip at 310 gives -300 - (-310) = 10,
        // a gap; a negative result means the tip is over the button.
        const float nearEdge = vertical ? (d.y > 0 ? target.Min().y : -target.Max().y)
                                        : (d.x > 0 ? target.Min().x : -target.Max().x);
        const float gap = nearEdge - (vertical ? tip.y * d.y : tip.x * d.x);
        EXPECT_GE(gap, -a.size.y * 0.5f) << "the arrow lies over the button";
        // Dividing by 56 scales the canvas units to the arrow's size on this screen: an arrow 28
        // long may stop at most 12 short.
        EXPECT_LE(gap, 24 * a.size.y / 56) << "the arrow stops short of the button";  // 24 canvas units
        menu.CloseTutors();
        Frames(30);
    }
}

// Every fixed text of the windows has its German and Russian translation.
TEST(EconomyWindowsText, EveryFixedTextIsTranslated) {
    TestServices sv;
    ASSERT_TRUE(sv.LoadGameTables().empty());
    World world;
    BattleScene scene = BuildBattleScene(world, sv.services);
    MainMenu& menu = *scene.menu;
    std::vector<std::string> keys;
    // Activity is not checked, so texts on hidden parts are gathered as well. The lambda calls
    // itself, which is why it is held in a std::function.
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        if (const Translate* t = o.GetComponent<Translate>()) keys.push_back(t->startValue);
        for (SceneObject* c : o.Children()) collect(*c);
    };
    auto* chests = menu.Part<Chests>();
    auto* videos = menu.Part<RewardedVideos>();
    for (SceneObject* w : {chests->windowChest, chests->windowShopChest, chests->windowChestInformation,
                           videos->windowFreeCrystal, videos->windowFreeRoulet, menu.Part<Missions>()->windowMission,
                           menu.windowNoInternet})
        collect(*w);
    // Without this, a walk that found no texts would let the loops below pass with nothing looked
    // up.
    EXPECT_GE(keys.size(), 30u);
    for (const char* language : {"German", "Russian"}) {
        ASSERT_TRUE(sv.localisation.SetLanguage(language));
        for (const std::string& key : keys) EXPECT_TRUE(sv.localisation.Lookup(key)) << language << ": " << key;
    }
}

// Both TEST_P bodies run once per size, eight runs in all; the last two sizes are one screen
// turned.
INSTANTIATE_TEST_SUITE_P(Sizes, EconomyWindowsLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{844, 390}, Screen{390, 844}),
                         ScreenTestName);

}  // namespace
}  // namespace tf
