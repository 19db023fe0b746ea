/*
 * Measures the laid-out rectangles of the mode windows at two screen sizes and tests what a press
 * would hit while each is open. SetUp fixes the screen size, builds the scene and runs a few
 * frames so that rectangles can be resolved. The test then shows one window at a time, walks its
 * panel with Check, and hit-tests the centres of the home-screen buttons against a fresh display
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "content/ui/WindowKit.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/ArenaEntry.h"
#include "modes/ArenaRanking.h"
#include "modes/GameModes.h"
#include "modes/PrisonEntry.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

struct Screen {
    int width, height;
};
// GoogleTest finds this function by argument type and uses it to print the parameter in place of
// raw bytes.
void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

// The mode windows on a phone held upright and on a desktop: each panel on the screen,
// everything shown inside it within it, and the window over every home-screen button.
struct ModeWindowsTest : ::testing::TestWithParam<Screen> {
    World world;
    TestServices ts;
    BattleScene scene;
    MainMenu* menu = nullptr;

    void SetUp() override {
        // The size is set before the scene is built, so both the build and the first frames work
        // with the tested screen.
        world.screen = {GetParam().width, GetParam().height};
        Write(ts.prefs, SaveKeys::isTutorEnd, 1);
        Write(ts.prefs, SaveKeys::Level, 20);
        scene = BuildBattleScene(world, ts.services);
        menu = scene.menu;
        for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
    }
    std::vector<SceneObject*> Windows() {
        auto* arena = menu->Part<ArenaEntry>();
        return {arena->windowArena, arena->windowArenaInformation, menu->Part<PrisonEntry>()->windowPrison,
                menu->Part<GameModes>()->windowNoSquad, menu->Part<ArenaRanking>()->windowRanking, menu->windowName};
    }
    ScreenRect Rect(const SceneObject& o) {
        ScreenRect r;
        // A rectangle that cannot be resolved is reported with the object's name, and the test
        // goes on with the default one.
        EXPECT_TRUE(ResolveRect(world, o, r)) << o.name;
        return r;
    }
    static bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
        // One unit of tolerance on every side keeps rounding in the layout from failing a panel
        // that fits exactly.
        const float slack = 1;
        return inner.Min().x >= outer.Min().x - slack && inner.Min().y >= outer.Min().y - slack &&
               inner.Max().x <= outer.Max().x + slack && inner.Max().y <= outer.Max().y + slack;
    }
    // Walks the shown children recursively and measures labels, buttons and input fields against
    // the panel. Hidden branches are skipped whole, and the walk stops at a button, so its caption
    // is not measured by itself. Buttons must also be at least 44 high.
    void Check(SceneObject& o, const ScreenRect& panel) {
        for (SceneObject* c : o.Children()) {
            if (!c->activeSelf()) continue;
            if (c->GetComponent<Label>() || c->GetComponent<Button>() || c->GetComponent<InputField>()) {
                EXPECT_TRUE(Inside(Rect(*c), panel)) << c->name << " leaves the panel";
                if (c->GetComponent<Button>()) {
                    EXPECT_GE(Rect(*c).size.y, 44.f) << c->name;
                }
            }
            if (!c->GetComponent<Button>()) Check(*c, panel);
        }
    }
};

TEST_P(ModeWindowsTest, EveryWindowFitsTheScreenAndCoversTheHomeScreen) {
    // Given as centre and size: 1280 by 720 has its centre at 640, 360 and so spans 0, 0 to 1280,
    // 720.
    const ScreenRect screen{{world.screen.width * 0.5f, world.screen.height * 0.5f},
                            {static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)}};
    std::vector<SceneObject*> homeButtons;
    for (const char* name : {"BtnCampaign", "BtnHeroes", "BtnArena", "BtnPrison"})
        if (SceneObject* b = menu->canvas->object().FindInChildren(name)) homeButtons.push_back(b);
    // Without enough buttons the press check below would pass with nothing to test.
    ASSERT_GE(homeButtons.size(), 3u);
    for (SceneObject* w : Windows()) {
        ASSERT_TRUE(w);
        SCOPED_TRACE(w->name);
        w->SetActive(true);
        // The window is activated directly and not through its own open call, so the panel's
        // height offset is set to 0 by hand before measuring.
        Ui::PanelOf(*w).transform.localPosition.y = 0;
        for (SceneObject* c : Ui::PanelOf(*w).Children())  // the covers and topics too
            if (c->name.rfind("Free", 0) == 0 || c->name.rfind("Topic", 0) == 0) c->SetActive(true);
        world.Frame(1.0 / 60);
        const ScreenRect panel = Rect(Ui::PanelOf(*w));
        EXPECT_TRUE(Inside(panel, screen)) << "the panel leaves the screen";
        Check(Ui::PanelOf(*w), panel);
        DisplayList shown;
        BuildDisplayList(world, shown);
        for (SceneObject* b : homeButtons) {
            const Vec2 at = Rect(*b).center;
            if (at.x < 0 || at.y < 0 || at.x > screen.size.x || at.y > screen.size.y) continue;  // off the screen
            SceneObject* hit = UiPointer::HitTest(shown, at);
            // Hitting nothing or another object both pass; only reaching the home button itself
            // fails.
            EXPECT_NE(hit, b) << b->name << " can be pressed through the window";
        }
        // Hidden again so that the next window is measured and hit-tested without this one on top.
        w->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ModeWindowsTest, ::testing::Values(Screen{1280, 720}, Screen{390, 844}),
                         [](const auto& info) {
                             // Names the case by its size, such as 390x844; GoogleTest accepts
                             // only letters, digits and underscores here.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tf
