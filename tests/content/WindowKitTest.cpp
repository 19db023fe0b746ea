/*
 * Checks the shared window pieces in a built battle scene: an open window must take the taps meant
 * for what lies under it, and translated captions must fit their buttons. The windows are put
 * straight into their resting state instead of waiting for their animation. Sizes and hits are
 * read from a rebuilt display list, so it has to be built again after each change to the scene. A
 * last test needs no battle and checks the row layout with round numbers in a small world of its
 * own.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "content/ui/WindowKit.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/TextMetrics.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

struct WindowKitTest : ::testing::Test {
    World world;
    TestServices services;
    BattleScene scene;
    DisplayList shown;
    UiPointer ui;

    void SetUp() override {
        world.screen = {1280, 720};
        scene = BuildBattleScene(world, services.services);
        // The first-run notice opens over everything in the first frames; it is read.
        for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
        scene.menu->windowPrivacy->SetActive(false);
    }
    // Shows a window at rest, as its open animation leaves it.
    void Show(SceneObject& window) {
        window.SetActive(true);
        Ui::PanelOf(window).transform.localPosition.y = 0;
        window.GetComponent<Picture>()->color = Color::Black(0.5f);
    }
    Vec2 CentreOf(const SceneObject& o) {
        ScreenRect r;
        EXPECT_TRUE(ResolveRect(world, o, r));
        return r.center;
    }
    // Press and release are both queued before the one routing call, so the whole tap is resolved
    // against a single display list, followed by one frame.
    void Tap(Vec2 at) {
        BuildDisplayList(world, shown);
        world.input.PointerDown(at);
        world.input.PointerUp(at);
        ui.Route(world, shown);
        world.Frame(1.0 / 60);
    }
};

TEST_F(WindowKitTest, AShownWindowTakesEveryTapSoNothingUnderItCanBePressed) {
    BattleLogic& b = *scene.battle;
    // The pause button can only be hit while its canvas is active, and its place is resolved once
    // here for use under both windows.
    b.canvasLevel->SetActive(true);
    const Vec2 pause = CentreOf(*b.settingsRound);
    BuildDisplayList(world, shown);
    EXPECT_EQ(UiPointer::HitTest(shown, pause), b.settingsRound);

    for (SceneObject* window : {b.windowWin, b.windowLose}) {
        SCOPED_TRACE(window->name);
        Show(*window);
        BuildDisplayList(world, shown);
        EXPECT_EQ(UiPointer::HitTest(shown, pause), window);
        // Even while the dimming is still fully transparent (the first frame of opening).
        window->GetComponent<Picture>()->color = Color::Black(0);
        BuildDisplayList(world, shown);
        EXPECT_EQ(UiPointer::HitTest(shown, pause), window);
        // The tap lands where the pause button is. Had it gone through the transparent dimming,
        // the settings window would now be open.
        Tap(pause);
        EXPECT_FALSE(b.windowSettings->activeSelf());
        window->SetActive(false);
    }
}

// Every caption of the battle windows, looked up in each language, fits its button at a
// readable size with room around it.
TEST_F(WindowKitTest, ButtonCaptionsFitInEveryLanguage) {
    ASSERT_TRUE(services.LoadGameTables().empty());
    BattleLogic& b = *scene.battle;
    std::vector<SceneObject*> buttons;
    // A std::function rather than auto, because the lambda calls itself by name to go down the
    // tree.
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        if (o.GetComponent<Button>() && Ui::CaptionOf(o)) buttons.push_back(&o);
        for (SceneObject* c : o.Children()) collect(*c);
    };
    for (SceneObject* w : {b.windowWin, b.windowLose, b.windowSettings}) {
        Show(*w);
        collect(*w);
    }
    ASSERT_GE(buttons.size(), 9u);
    // The English captions are the lookup keys, so they are copied before the loop below
    // overwrites the labels. From the second language on, the labels hold the previous translation
    // and could no longer be looked up.
    std::vector<std::string> english;
    for (SceneObject* o : buttons) english.push_back(Ui::CaptionOf(*o)->text);

    for (const char* language : {"English", "German", "Russian"}) {
        ASSERT_TRUE(services.localisation.SetLanguage(language));
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const auto translated = services.localisation.Lookup(english[i]);
            ASSERT_TRUE(translated) << english[i];
            Ui::CaptionOf(*buttons[i])->text = *translated;
        }
        // Built once per language after all the captions are replaced, so the items found below
        // carry the new texts.
        BuildDisplayList(world, shown);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(std::string(language) + ": " + Ui::CaptionOf(*buttons[i])->text);
            ScreenRect button;
            ASSERT_TRUE(ResolveRect(world, *buttons[i], button));
            // A draw item is matched by its text and by a centre within one pixel of the button's
            // on x, since the same words may appear elsewhere while all three windows are shown.
            // If several match, the last one drawn is taken.
            const DrawItem* caption = nullptr;
            for (const DrawItem& it : shown.items)
                if (it.kind == DrawItem::Kind::text && shown.TextOf(it) == Ui::CaptionOf(*buttons[i])->text &&
                    std::fabs(it.center.x - button.center.x) < 1)
                    caption = &it;
            ASSERT_NE(caption, nullptr);
            EXPECT_GE(caption->fontSize, 16.f);
            // Wrapped again at the width and size actually drawn, so a caption that breaks into
            // two lines is judged by its real height.
            const TextBlock block = WrapText(shown.TextOf(*caption), caption->fontSize, caption->bold, caption->size.x);
            // The 24 pixels leave 12 on each side of a centred caption.
            EXPECT_LE(block.widest, button.size.x - 24);
            EXPECT_LE(block.lines * LineHeight(caption->fontSize), button.size.y);
        }
    }
}

TEST(RowLayoutTest, ShownChildrenSitSideBySideCentredAndAHiddenOneClosesTheGap) {
    World w;
    w.screen = {1000, 500};
    SceneObject& canvas = w.Create("canvas");
    auto& c = canvas.AddComponent<Canvas>();
    // Without scaling, layout units are screen pixels, so the expected positions can be worked out
    // by hand on the 1000 pixel wide screen.
    c.scaleWithScreen = false;
    SceneObject& row = w.Create("row", &canvas);
    row.AddComponent<RectLayout>().size = {600, 50};
    row.AddComponent<RowLayout>().spacing = 10;
    SceneObject* parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = &w.Create("part", &row);
        auto& l = parts[i]->AddComponent<RectLayout>();
        l.size = {100, 40};
        l.offset = {123, 0};  // ignored on x
    }
    auto x = [&](int i) {
        ScreenRect r;
        EXPECT_TRUE(ResolveRect(w, *parts[i], r));
        return r.center.x;
    };
    // Three parts of 100 and two gaps of 10 take 320 pixels. Centred on 500 the row starts at 340,
    // which puts the centres at 390, 500 and 610.
    EXPECT_FLOAT_EQ(x(0), 500 - 110);
    EXPECT_FLOAT_EQ(x(1), 500);
    EXPECT_FLOAT_EQ(x(2), 500 + 110);
    parts[1]->SetActive(false);
    // Two parts and one gap take 210 pixels from 395 on, so the centres move to 445 and 555. No
    // frame runs in between: the positions are resolved anew on each request.
    EXPECT_FLOAT_EQ(x(0), 500 - 55);
    EXPECT_FLOAT_EQ(x(2), 500 + 55);
}

}  // namespace
}  // namespace tf
