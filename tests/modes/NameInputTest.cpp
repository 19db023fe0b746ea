/*
 * Takes a new player through the name window: when the name can be confirmed, how the panel moves
 * with focus, and where the name ends up. SetUp leaves no player name stored and closes the
 * privacy notice, after which the name window must be up. The tests set the field's text and call
 * the input handlers directly, then check the window, the profile and the battle title.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/RichText.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/NameInput.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// A first start on the real scene: the privacy notice accepted, the name window up.
struct NameInputTest : ::testing::Test {
    TestServices services;
    World world;
    BattleScene scene;
    MainMenu* menu = nullptr;
    NameInput* name = nullptr;

    void SetUp() override {
        services.LoadGameTables();
        world.screen = {1280, 720};
        scene = BuildBattleScene(world, services.services);
        menu = scene.menu;
        name = menu->Part<NameInput>();
        ASSERT_TRUE(name && name->playerName && name->nameOk && name->nameTransform);
        world.RunFor(0.1);
        menu->ClosePrivacy();
        world.RunFor(1);
        ASSERT_TRUE(menu->windowName->activeSelf());
    }
    bool OkShown() const { return name->nameOk->activeSelf(); }
};

TEST_F(NameInputTest, TheConfirmButtonAppearsFromTheThirdUtf16CodeUnit) {
    struct Case {
        const char* typed;
        bool ok;
    };
    // The dragon is four bytes in UTF-8 but two UTF-16 units, so alone it is too short and with an
    // A it makes three. The accented letter is two bytes but one unit, so with the l it makes only
    // two. Leading spaces count like other characters.
    for (Case c : {Case{"", false}, Case{"Al", false}, Case{"Ali", true}, Case{"\xF0\x9F\x90\x89", false},
                   Case{"A\xF0\x9F\x90\x89", true}, Case{"\xC3\x89l", false}, Case{"  x", true}}) {
        SCOPED_TRACE(c.typed);
        name->playerName->SetText(c.typed);
        EXPECT_EQ(OkShown(), c.ok);
    }
    // Enter confirms only while the button is shown.
    name->playerName->SetText("Al");
    name->OnEndEdit();
    EXPECT_TRUE(menu->windowName->activeSelf());
    EXPECT_EQ(Read(services.prefs, SaveKeys::PlayerName), "");
}

TEST_F(NameInputTest, FocusLiftsThePanelAndBringsItBack) {
    const float rest = name->nameTransform->localPosition.y;
    name->OnSelect();
    world.RunFor(0.3);
    // The lifted position is this fixed height itself, not the resting height plus a distance.
    EXPECT_FLOAT_EQ(name->nameTransform->localPosition.y, NameInput::kLiftHeight);
    name->OnDeselect();
    world.RunFor(0.1);
    // After 0.1 seconds the panel must still be on its way down, so a jump straight to the resting
    // height fails; 0.2 seconds more bring it there.
    EXPECT_GT(name->nameTransform->localPosition.y, rest);
    world.RunFor(0.2);
    EXPECT_FLOAT_EQ(name->nameTransform->localPosition.y, rest);
}

TEST_F(NameInputTest, TheNameIsStoredAsTypedAndShownLiterallyInTheBattleTitle) {
    // The outer spaces and the colour tags must both survive, so trimming the name or removing its
    // markup would fail.
    const std::string typed = " <color=red>Zed</color> ";
    name->playerName->SetText(typed);
    ASSERT_TRUE(OkShown());
    name->OnEndEdit();
    EXPECT_EQ(Read(services.prefs, SaveKeys::PlayerName), typed);
    world.RunFor(1);
    EXPECT_FALSE(menu->windowName->activeSelf());
    EXPECT_TRUE(menu->tutorWindows.at(0)->activeSelf());

    scene.battle->SetupLevel();
    world.RunFor(1);
    const Label* title = scene.battle->nameHero;
    ASSERT_TRUE(title);
    // If the label interprets markup, its raw text may hold escapes, so the comparison uses the
    // plain text that a player would see.
    EXPECT_EQ(title->richText ? RichTextPlain(title->text) : title->text, typed);
}

}  // namespace
}  // namespace tf
