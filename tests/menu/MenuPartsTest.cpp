/*
 * Checks how a part added to the menu makes its fields and operations reachable by name, and when
 * its start-up steps run. The fixture builds a world with one menu and one fake part, and gives
 * the part a window with two labels made of real scene objects. The first test reads, writes and
 * calls through the registry and compares the outcome with the part's own fields. The second runs
 * the menu's start and one frame, then reads the order in which the steps left their names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Members.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

// A part as a feature engineer writes one: its own fields and operations under their
// game names, and its work hooked into the menu's start-up steps.
class FakePart : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override {
        m.Field("countChests", &countChests);
        m.Field("chestWindow", &chestWindow);
        m.Field("chestLabels", &chestLabels);
        // The lambda's parameter types are what CheckArgs holds a caller to: an int first, then a
        // string.
        m.Operation("OpenFakeChest", [this](int kind, std::string why) { opened.push_back(std::to_string(kind) + why); });
        // Hooked in before modeButtons although it runs after it, so the order test below cannot
        // pass on registration order alone.
        menu.startup.At(MenuStep::timers, [this] { steps.push_back("timers"); });
        menu.startup.At(MenuStep::modeButtons, [this] { steps.push_back("modeButtons"); });
        // MainMenu::CreateChest ends up here; the "chest " prefix tells these entries from those
        // of OpenFakeChest.
        menu.hooks.CreateChest = [this](int kind) { opened.push_back("chest " + std::to_string(kind)); };
    }
    int countChests = 4;
    SceneObject* chestWindow = nullptr;
    std::vector<SceneObject*> chestLabels;
    std::vector<std::string> opened, steps;
};

struct MenuParts : ::testing::Test {
    World world;
    TestServices services;
    MainMenu* menu = nullptr;
    FakePart* part = nullptr;

    void SetUp() override {
        SceneObject& o = world.Create("Controllers");
        menu = &o.AddComponent<MainMenu>();
        menu->services = &services.services;
        part = &menu->AddPart<FakePart>();
        // The part's fields are filled after AddPart. The registry was handed their addresses, so
        // a lookup sees the values set here.
        part->chestWindow = &world.Create("ChestWindow");
        for (const char* text : {"one", "two"}) {
            // The labels are children of the window, so hiding the window hides them too.
            SceneObject& l = world.Create(std::string("Label") + text, part->chestWindow);
            l.AddComponent<Label>().text = text;
            part->chestLabels.push_back(&l);
        }
    }
};

TEST_F(MenuParts, MembersAreReachedByTheirGameNames) {
    MemberRegistry& m = menu->members;
    ASSERT_TRUE(m.Find("countChests"));
    EXPECT_EQ(m.Find("countChests")->get(), 4);
    // An empty string means success; other results are the reason for the refusal.
    EXPECT_EQ(m.Find("countChests")->set(9), "");
    EXPECT_EQ(part->countChests, 9);
    EXPECT_NE(m.Find("countChests")->set(1.5), "");  // a fraction is not an int
    EXPECT_EQ(part->countChests, 9);

    EXPECT_EQ(m.Find("chestWindow")->get()["shown"], true);
    EXPECT_EQ(m.Find("chestWindow")->set({{"shown", false}}), "");
    EXPECT_FALSE(part->chestWindow->activeSelf());
    // List members are indexed from 0, so [1] is the second label, "two".
    EXPECT_EQ(m.Find("chestLabels[1]")->get()["text"], "two");
    EXPECT_EQ(m.Find("chestLabels[1]")->get()["shown"], false);  // its window is hidden
    EXPECT_NE(m.Find("chestLabels[1]")->set({{"sprite", "x"}}), "");  // a label has no sprite

    std::string why;
    EXPECT_FALSE(m.Find("countChestz", &why));
    EXPECT_NE(why.find("countChestz"), std::string::npos);
    EXPECT_FALSE(m.Find("countChests[0]", &why));
    EXPECT_NE(why.find("not a list"), std::string::npos);

    const auto open = m.Find("OpenFakeChest");
    ASSERT_TRUE(open);
    // Refused for a missing second argument, and on the next line for a string where the int
    // belongs.
    EXPECT_NE(m.CheckArgs(*open, {1}), "");
    EXPECT_NE(m.CheckArgs(*open, {"1", "x"}), "");
    EXPECT_EQ(m.Call(*open, {2, "!"}), "");
    // A scene-object argument is named like a member.
    EXPECT_EQ(m.Call(*m.Find("CloseWindow"), {"chestWindow"}), "");
    EXPECT_NE(m.CheckArgs(*m.Find("CloseWindow"), {"countChests"}), "");

    menu->CreateChest(3);
    // The two refused argument lists left no entry: the good call gave "2" + "!", the hook gave
    // "chest 3".
    EXPECT_EQ(part->opened, (std::vector<std::string>{"2!", "chest 3"}));
}

TEST_F(MenuParts, StartUpStepsRunInTheirOrderAtCreationAndFirstFrame) {
    menu->Initialise();
    // The timers step waits for the first frame, so it is still missing here.
    EXPECT_EQ(part->steps, (std::vector<std::string>{"modeButtons"}));
    EXPECT_EQ(services.device.frameRate, 60);
    EXPECT_TRUE(services.device.neverSleep);
    world.Frame(1.0 / 60);
    EXPECT_EQ(part->steps, (std::vector<std::string>{"modeButtons", "timers"}));
    menu->Initialise();  // once only
    EXPECT_EQ(part->steps.size(), 2u);
}

}  // namespace
}  // namespace tf
