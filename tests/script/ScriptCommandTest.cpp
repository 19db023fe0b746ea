/*
 * Runs the tool's `script` command through the shell on a JSON array of steps, then checks the
 * exit status, the JSON lines on standard output and the text on standard error. Every test goes
 * through Run, which overwrites the status and both texts, so the checks on one run have to stand
 * before the next. Lines and StepLine parse the kept output anew on each call. The tests expect
 * status 0 for a finished run, 1 when a step fails once reached, and 2 when the steps are refused
 * before the first one runs.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ui/WindowKit.h"
#include "platform/TempDir.h"
#include "visual/GameShot.h"

namespace tf {
namespace {

using nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempDir;

// The script tool as its users see it: the program, its output lines, its exit status.
struct Script : ::testing::Test {
    // Holds the steps file, both captured streams and any screenshots of the test; a second Run in
    // the same test writes over the first one's files.
    TempDir dir;
    // Stays -1 until a run ends with a normal exit, so it can't be taken for a status of the tool.
    int status = -1;
    std::string out, err;

    // The paths stand in single quotes so that spaces in them do not split them. The options are
    // left unquoted on purpose: "--seed 7" has to reach the tool as two words.
    void Run(const std::string& steps, const std::string& options = "") {
        const std::string file = dir.File("steps.json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool opens it.
        std::ofstream(file) << steps;
        const std::string cmd = std::string("'") + TENFOLD_BINARY + "' script '" + file + "' " + options + " >'" +
                                dir.File("out") + "' 2>'" + dir.File("err") + "'";
        const int raw = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code, so the code has to be unpacked
        // before it can be compared with 0, 1 or 2.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        out = ReadFile(dir.File("out"));
        err = ReadFile(dir.File("err"));
    }
    // One JSON value per output line. json::parse throws on a line that is not JSON, so stray text
    // on standard output fails the test that reads it; an empty output gives an empty list.
    std::vector<json> Lines() const {
        std::vector<json> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
    // Steps are numbered from 0 by their place in the array, so in [start, until, frames] the
    // `until` is step 1. A step without a line gives a null value, which tests use to show that it
    // was not reached.
    json StepLine(int i) const {
        // Event lines carry no step number, and indexing a const json by a key it lacks is
        // undefined, hence the contains check first.
        for (const json& l : Lines())
            if (l.contains("step") && l["step"] == i) return l;
        return nullptr;
    }
};

// The whole array is checked before its first step runs: many cases put a good `start` ahead of
// the bad step, and even that must leave no output.
TEST_F(Script, BadStepsAreRefusedBeforeAnythingRuns) {
    struct Case {
        const char* steps;
        // A piece of the expected message, searched for anywhere in the error text.
        const char* says;
    } cases[] = {
        {R"({"start": {}})", "array of steps"},
        {R"([{"start": {}}, {"wait": 1, "frames": 2}])", "one step per object"},
        {R"([{"jump": 3}])", "no step name"},
        {R"([{"start": {}}, {"call": "OpenTutorz", "args": [1]}])", "no member \"OpenTutorz\""},
        {R"([{"start": {}}, {"call": "OpenTutors", "args": ["one"]}])", "is an integer, not a text"},
        {R"([{"start": {}}, {"call": "OpenTutors"}])", "takes 1 argument"},
        {R"([{"start": {}}, {"call": "OpenWindow", "args": ["allGoldz"]}])", "no member \"allGoldz\""},
        {R"([{"start": {}}, {"call": "BattleLogic.OpenWindow", "args": ["windowWinz"]}])", "no member \"windowWinz\""},
        {R"([{"start": {}}, {"call": "BattleLogic.OpenWindow", "args": ["MainMenu.windowWin"]}])",
         "MainMenu has no member \"windowWin\""},
        {R"([{"start": {}}, {"call": "BattleLogic.OpenWindow", "args": ["BattleLogic.secondsOnLevel"]}])",
         "not a scene object"},
        {R"([{"call": "CloseTutors"}])", "needs a running game"},
        {R"([{"prefs": {"AllGold": 1.5}}])", "saved as int"},
        {R"([{"prefs": {"Sound": "loud"}}])", "saved as float"},
        {R"([{"prefs": {"NoSuchKey": 1}}])", "not a saved key"},
        {R"([{"set": {"OpenWindowTime": "slow"}}])", "is a number, not a text"},
        {R"([{"set": {"BattleLogic.isBattleStartz": true}}])", "no member"},
        {R"([{"start": {}}, {"until": {"event": "explosion"}}])", "not an event"},
        {R"([{"start": {}}, {"label": "OpenWindowTime"}])", "not a label"},
        {R"([{"start": {}}, {"key": "home"}])", "\"back\""},
        {R"([{"start": {}}, {"start": {}}])", "already running"},
        {R"([{"start": {}}, {"wait": 1, "max": 2}])", "not part of a \"wait\" step"},
        {R"([{"start": {})", "not JSON"},
        {R"([{"screen": [10, 844]}])", "64 to 4096"},
        {R"([{"screenshot": "shot.png"}])", "needs a running game"},
        {R"([{"start": {}}, {"screenshot": "shot.bmp"}])", ".png"},
        {R"([{"clock": "tomorrow"}])", "local time"},
        {R"([{"clock": "2026-12-23 10:00:00+2"}])", "local time"},
        {R"([{"internet": "yes"}])", "true or false"},
        {R"([{"http": 3}])", "\"offline\""},
        {R"([{"video": "explode"}])", "closeEarly"},
        {R"([{"resource": {"../secrets.txt": "x"}}])", "inside the assets folder"},
        {R"([{"resource": {"content/scene.json": 5}}])", "null to take it away"},
        {R"([{"start": {}}, {"slide": {"allGold": 1}}])", "not a slider"},
        {R"([{"start": {}}, {"slide": {"musicSlider": "loud"}}])", "slides to a number"},
        {R"([{"start": {}}, {"input": {"musicSlider": "Ann"}}])", "not an input field"},
        {R"([{"start": {}}, {"screenshot": "shot.jpg"}])", ".png"},
        {R"([{"screenshot": "shot.png"}])", "needs a running game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Run(c.steps);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // One newline means that the user gets a single line, however many steps the script has.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// The window asked for never opens, so `until` gives up after its `max` of 0.5 and the `frames`
// step behind it gets no line.
TEST_F(Script, AStepThatFailsWhenReachedEndsTheRunWithItsReason) {
    Run(R"([{"start": {}}, {"until": {"event": "window", "name": "windowNothing"}, "max": 0.5}, {"frames": 1}])");
    EXPECT_EQ(status, 1);
    const json failed = StepLine(1);
    // The reads below index the value, which throws on a null one; stopping here prints the output
    // instead.
    ASSERT_TRUE(failed.is_object()) << out;
    EXPECT_EQ(failed["ok"], false);
    EXPECT_NE(failed["error"].get<std::string>().find("within 0.5"), std::string::npos);
    EXPECT_TRUE(StepLine(2).is_null());

    // A button's name is looked up only when the tap is reached, so a wrong one ends with status
    // 1, where a wrong member name in a `call` is refused with 2.
    Run(R"([{"start": {}}, {"tap": "No Such Button"}])");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(StepLine(1)["ok"], false);
}

// `until` sees what the step before it caused and nothing older; a tap waits for a window
// still sliding in.
TEST_F(Script, UntilLooksBackOneStepAndATapWaitsForItsButtonToSettle) {
    Run(R"([{"prefs": {"isTutorEnd": 1, "Level": 15}}, {"start": {}}, {"tap": "Ranking"},
            {"until": {"event": "http", "method": "GET"}, "max": 0.1}, {"frames": 1},
            {"until": {"event": "http"}, "max": 0.1}])");
    // The last `until` is meant to fail, so 1 is the right status here.
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(StepLine(3)["ok"], true);   // the request the tap sent
    EXPECT_EQ(StepLine(5)["ok"], false);  // two steps back: no longer seen
    // Counts the requests of the whole run and notes the place of the tap's line (step 2) in the
    // output.
    int requests = 0, tapLine = -1, n = 0;
    for (const json& l : Lines()) {
        // The default given to value() covers lines without the key, since step lines and event
        // lines hold different ones.
        if (l.value("event", "") == "http") ++requests;
        if (l.value("step", -1) == 2) tapLine = n;
        ++n;
    }
    EXPECT_EQ(requests, 2) << out;  // the clock check at start, then the ranking's date
    EXPECT_GT(tapLine, 0);

    // The language window slides in for half a second; its button is pressed once it rests.
    Run(R"([{"prefs": {"isTutorEnd": 1}}, {"start": {}}, {"tap": "Settings"}, {"tap": "Language"},
            {"tap": "Deutsch"}, {"read": "Language"}])");
    EXPECT_EQ(status, 0) << out;
    // The button reads "Deutsch", but the saved key holds the English name of the language.
    EXPECT_EQ(StepLine(5)["Language"], "German") << out;
}

// Four ways to a value are told apart: `read` takes a saved key, `field` a member of the running
// game, `label` a shown text, and `set` writes a member, before the start into the scene data and
// afterwards into the game.
TEST_F(Script, StepsReadWriteAndCallTheGameByName) {
    Run(R"([
        {"prefs": {"isTutorEnd": 1, "AllGold": 500, "Sound": 1}},
        {"set": {"OpenWindowTime": 0.25}},
        {"start": {}},
        {"read": ["AllGold", "Sound", "AdsPig", "PlayerName"]},
        {"field": ["OpenWindowTime", "allGold", "BattleLogic.secondsOnLevel", "Time.timeScale"]},
        {"label": "allGold"},
        {"set": {"Time.timeScale": 0.5, "isBot": true}},
        {"key": "back"},
        {"field": ["isBot", "Time.timeScale"]},
        {"call": "OpenTutors", "args": [3]},
        {"quit": {}}
    ])");
    ASSERT_EQ(status, 0) << err << out;
    EXPECT_EQ(StepLine(3)["AllGold"], 500);
    EXPECT_EQ(StepLine(3)["Sound"], 1.0);
    // Written by the start (SetupTimer), so the piggy bank's first end time survives a quit.
    EXPECT_NE(StepLine(3)["AdsPig"], "0");
    // The end time is saved as text, here one that begins with a minus sign.
    EXPECT_EQ(StepLine(3)["AdsPig"].get<std::string>()[0], '-');
    EXPECT_EQ(StepLine(3)["PlayerName"], "");
    EXPECT_EQ(StepLine(4)["OpenWindowTime"], 0.25);  // scene data set before the start
    EXPECT_EQ(StepLine(4)["allGold"]["shown"], true);
    EXPECT_EQ(StepLine(4)["allGold"]["text"], "500");
    EXPECT_EQ(StepLine(4)["BattleLogic.secondsOnLevel"], 120);
    EXPECT_EQ(StepLine(4)["Time.timeScale"], 1.0);
    EXPECT_EQ(StepLine(5)["allGold"], "500");
    // Step 6 set both members; by this read isBot is false again while the time scale has kept its
    // 0.5.
    EXPECT_EQ(StepLine(8)["isBot"], false);
    EXPECT_EQ(StepLine(8)["Time.timeScale"], 0.5);

    // Events come before the line of the step that caused them, with their frame.
    const std::vector<json> lines = Lines();
    bool usageSeen = false;
    // Walks the output in order and stops at the line of step 9, the OpenTutors call, so only a
    // usage event printed ahead of it can count.
    for (const json& l : lines) {
        if (l.contains("step") && l["step"] == 9) {
            EXPECT_TRUE(usageSeen);
            break;
        }
        if (l.value("event", "") == "usage" && l["name"] == "BuyRoulet") {
            usageSeen = true;
            EXPECT_EQ(l["param"], "OpenTutor");
            EXPECT_EQ(l["value"], 3);
            EXPECT_TRUE(l.contains("frame"));
        }
    }
    // Checked again after the loop, because the check inside never runs if step 9 has no line.
    EXPECT_TRUE(usageSeen);
}

// Object arguments are looked up in the called controller's table first, then in the other's.
TEST_F(Script, EitherControllersOperationsTakeTheirOwnAndTheOthersWindows) {
    Run(R"([
        {"prefs": {"isTutorEnd": 1}},
        {"start": {}},
        {"call": "BattleLogic.OpenWindow", "args": ["windowWin"]},
        {"frames": 1},
        {"call": "BattleLogic.OpenWindow", "args": ["BattleLogic.windowLose"]},
        {"frames": 1},
        {"call": "OpenWindow", "args": ["windowSettings"]},
        {"frames": 1}
    ])");
    ASSERT_EQ(status, 0) << err << out;
    std::vector<std::string> opened;
    for (const json& l : Lines())
        if (l.value("event", "") == "window" && l["open"] == true) opened.push_back(l["name"]);
    // The events give the table in which each window was found: "windowSettings" was passed
    // without a prefix to the other controller's OpenWindow and still resolves to BattleLogic's.
    EXPECT_EQ(opened, (std::vector<std::string>{"BattleLogic.windowWin", "BattleLogic.windowLose",
                                                "BattleLogic.windowSettings"}));
}

// The crystals are compared with their own count at step 9, so no starting amount is assumed: the
// ad closed early leaves it unchanged at step 12, and the rewarded one has added 1 by step 16.
TEST_F(Script, TheWorldAroundTheGameIsSetByItsSteps) {
    const std::string shot = dir.File("home.png");
    // The literal is cut near its end so that the picture's path can be joined into the JSON.
    Run(R"([
        {"prefs": {"isTutorEnd": 1, "IsPush": 0}},
        {"clock": "2026-12-23 10:00:00+02:00"},
        {"resource": {"content/scene.json": "{\"OpenWindowTime\": 1}"}},
        {"internet": false},
        {"start": {}},
        {"field": "OpenWindowTime"},
        {"call": "OpenFreeCrystal"},
        {"internet": true},
        {"video": "closeEarly"},
        {"read": "AllCrystal"},
        {"call": "AdCrystal"},
        {"wait": 1},
        {"read": "AllCrystal"},
        {"video": "reward"},
        {"call": "AdCrystal"},
        {"wait": 1},
        {"read": "AllCrystal"},
        {"slide": {"musicSlider": 0}},
        {"read": "Music"},
        {"screenshot": ")" + shot + R"("}
    ])", "--size 390x844");
    ASSERT_EQ(status, 0) << err << out;
    EXPECT_EQ(StepLine(5)["OpenWindowTime"], 1.0);  // the replaced scene data
    const int crystals = StepLine(9)["AllCrystal"];
    EXPECT_EQ(StepLine(12)["AllCrystal"], crystals);  // closed before the reward
    EXPECT_EQ(StepLine(16)["AllCrystal"], crystals + 1);
    EXPECT_EQ(StepLine(18)["Music"], 0.0);
    EXPECT_EQ(StepLine(19)["file"], shot);
    // A PNG file begins with one non-text byte and then the letters PNG, hence the offset of 1.
    EXPECT_EQ(ReadFile(shot).substr(1, 3), "PNG");

    // Each flag stays true once its event has been seen, so neither the order nor the number of
    // these events matters.
    bool reminder = false, noInternet = false, silenced = false;
    for (const json& l : Lines()) {
        const std::string event = l.value("event", "");
        // The first of the reminders: 60 hours after the device's local time.
        if (event == "notification" && l["op"] == "schedule" && !reminder) {
            reminder = true;
            // 60 hours are two days and twelve hours, which takes 23 December 10:00 to 25 December
            // 22:00; the offset given with the clock does not shift the result.
            EXPECT_EQ(l["fireTime"], "2026-12-25 22:00:00");
        }
        noInternet = noInternet || (event == "window" && l["name"] == "windowNoInternet" && l["open"] == true);
        silenced = silenced || (event == "music" && l["volume"] == 0.0);
    }
    EXPECT_TRUE(reminder);
    EXPECT_TRUE(noInternet);
    EXPECT_TRUE(silenced);
}

// The size comes from a `screen` step ahead of the start here, not from the --size option.
TEST_F(Script, AScreenshotIsWhatThePlayerSeesAtTheScreensSize) {
    const std::string shot = dir.File("inventory.png");
    Run(R"([{"prefs": {"isTutorEnd": 1}}, {"screen": [390, 844]}, {"start": {}}, {"call": "OpenInventory", "args": [0]},
            {"frames": 30}, {"screenshot": ")" + shot + R"("}])");
    ASSERT_EQ(status, 0) << err << out;
    visualtest::Image image;
    // ReadPng answers with an error text, empty on success; the checks below need a loaded image.
    ASSERT_EQ(visualtest::ReadPng(shot, image), "");
    EXPECT_EQ(image.width, 390);
    EXPECT_EQ(image.height, 844);
    // The window's panel, not an empty picture.
    EXPECT_GT(visualtest::CountColour(image, Ui::Look::panelEdge, 12, 0, 0, 390, 844), 500);
}

TEST_F(Script, TheSameStepsAndSeedGiveTheSameOutput) {
    const char* steps = R"([{"start": {}}, {"wait": 2}, {"call": "OpenTutors", "args": [1]}, {"wait": 1}, {"quit": {}}])";
    Run(steps, "--seed 7");
    ASSERT_EQ(status, 0) << err;
    // Copied, since the next Run replaces the output.
    const std::string first = out;
    Run(steps, "--seed 7");
    EXPECT_EQ(out, first);
    // Only the status is checked for this option, not what it prints.
    Run(steps, "--log -");
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace tf
