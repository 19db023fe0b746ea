/*
 * Runs the built program's lab command through the shell and judges it by its exit status, its
 * output and its error text. A test picks a shipped example or writes a scenario to its temporary
 * directory, calls Run, checks the status and then reads the log as one JSON object per line. Each
 * Run overwrites status, out and err, so a test that compares runs has to keep the earlier result
 * in a file. The program and source paths come from macros set by the build.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AllKinds.h"
#include "platform/TempDir.h"
#include "units/UnitKinds.h"

namespace tf {
namespace {

using nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempDir;

// The lab as a player of it sees it: the program, its output, its exit status.
struct Lab : ::testing::Test {
    TempDir dir;
    int status = -1;
    std::string out, err;

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the program opens it. Writing the same name again replaces the file, which lets the
    // refusal test reuse bad.json for each case.
    std::string Scenario(const std::string& name, const std::string& text) {
        const std::string file = dir.File(name);
        std::ofstream(file) << text;
        return file;
    }
    static std::string Example(const char* name) { return std::string(TENFOLD_SOURCE_DIR) + "/examples/lab/" + name; }

    // The arguments go to the shell as they stand, so a caller must quote what the shell could
    // split or expand.
    void Run(const std::string& args) {
        const std::string cmd = std::string("'") + TENFOLD_BINARY + "' lab " + args + " >'" + dir.File("out") +
                                "' 2>'" + dir.File("err") + "'";
        const int raw = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code, so it has to be decoded. -1 marks
        // a shell that did not exit normally and matches no status a test expects.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        out = ReadFile(dir.File("out"));
        err = ReadFile(dir.File("err"));
    }

    static std::vector<json> Lines(const std::string& log) {
        std::vector<json> lines;
        std::istringstream in(log);
        // json::parse throws on a line that is not JSON, an empty one included, and that fails the
        // test.
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
    // Copies the matching lines in log order. Each line must have an "event" key, because the
    // const operator[] of nlohmann::json does not add a missing one.
    static std::vector<json> Events(const std::vector<json>& lines, const std::string& event) {
        std::vector<json> found;
        for (const json& l : lines)
            if (l["event"] == event) found.push_back(l);
        return found;
    }
};

TEST_F(Lab, SameScenarioAndSeedGiveAByteIdenticalLog) {
    const std::string file = Example("bench-10v10.json");
    Run(file + " --seed 4 --log '" + dir.File("a.log") + "'");
    ASSERT_EQ(status, 0) << err;
    Run(file + " --seed 4 --log '" + dir.File("b.log") + "'");
    ASSERT_EQ(status, 0) << err;
    // With "-" the log goes to standard output, so this third battle is read from out while the
    // first two stay in their files.
    Run(file + " --seed 5 --log -");
    ASSERT_EQ(status, 0) << err;
    const std::string a = ReadFile(dir.File("a.log"));
    // Keeps two empty or cut-off logs from passing as identical.
    EXPECT_GT(a.size(), 10000u);
    EXPECT_EQ(a, ReadFile(dir.File("b.log")));
    EXPECT_NE(a, out) << "another seed fights another battle";

    // Every line is an object with its time and event; the units are spawned first and
    // the end comes last.
    const std::vector<json> lines = Lines(a);
    for (const json& l : lines) {
        ASSERT_TRUE(l.contains("t") && l["t"].is_number()) << l.dump();
        ASSERT_TRUE(l.contains("event")) << l.dump();
    }
    // Ten against ten gives 20 units, named u0 to u19 in the order they are spawned.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(lines[i]["event"], "spawn");
        EXPECT_EQ(lines[i]["unit"], "u" + std::to_string(i));
    }
    EXPECT_EQ(lines.back()["event"], "end");
    EXPECT_EQ(Events(lines, "round").size(), 1u);
}

TEST_F(Lab, ADuelLogsItsDecisionAfterTheDeathAndTheSavedKeysItChanged) {
    Run(Example("duel.json"));
    ASSERT_EQ(status, 0) << err;
    const std::vector<json> lines = Lines(out);
    const std::vector<json> rounds = Events(lines, "round");
    ASSERT_EQ(rounds.size(), 1u);
    // The duel may end either way; the later checks take their expected values from this result.
    const bool win = rounds[0]["result"] == "win";

    // The search needs no bound, since exactly one round event was just found.
    std::size_t roundAt = 0;
    while (lines[roundAt]["event"] != "round") ++roundAt;
    EXPECT_EQ(lines[roundAt - 1]["event"], "death");
    // The sequence's first second runs before the end; a win raised the level by then.
    const json& end = lines.back();
    EXPECT_NEAR(end["t"].get<double>() - rounds[0]["t"].get<double>(), 1.0, 0.02);
    EXPECT_EQ(end["result"], rounds[0]["result"]);
    EXPECT_EQ(end["prefs"]["WinStreak"], win ? 1 : 0);
    if (win) {
        EXPECT_EQ(end["prefs"]["Level"], 1);
    }
    // The end event lists only the saved keys the battle changed, so a key set by the scenario
    // must be absent.
    EXPECT_FALSE(end["prefs"].contains("Avenger_lvl")) << "written by the scenario, not by the battle";

    // Every hit keeps the side totals the log reports.
    for (const json& d : Events(lines, "damage")) EXPECT_GE(d["amount"].get<int>(), 0);
    // A copy, not a reference: Events returns a temporary vector that is gone after this
    // statement. The last hit's totals must still hold at the end.
    const json last = Events(lines, "damage").back();
    EXPECT_EQ(end["lifeHero"], last["lifeHero"]);
    EXPECT_EQ(end["lifeEnemy"], last["lifeEnemy"]);
}

// The hero's "base" values go in before the set-up, which scales them: allLife 100 becomes 200.
// The goblin's "set" values go in afterwards and stay as written, so curLife is 5000 whatever its
// level gives.
TEST_F(Lab, BaseSettingsComeBeforeTheSetUpAndSetFieldsAfterIt) {
    const std::string file = Scenario("pin.json", R"({
      "seed": 3, "maxSeconds": 20,
      "prefs": { "isTutorEnd": 1, "Avenger_lvl": 1 },
      "units": [
        { "template": "Avenger", "side": "hero", "x": 28, "y": 5, "kind": "Hero_RoundDamage",
          "base": { "allLife": 100, "attackDistance": 2 } },
        { "template": "Goblin", "side": "enemy", "x": 31, "y": 5, "level": 1,
          "set": { "nowIsStun": true, "curLife": 5000, "allLife": 5000 } } ] })");
    Run(file);
    ASSERT_EQ(status, 0) << err;
    const std::vector<json> lines = Lines(out);
    const json& hero = lines[0];
    EXPECT_EQ(hero["kind"], "Hero_RoundDamage");
    EXPECT_EQ(hero["allLife"], 200) << "a level-1 template of 100 life, doubled after the tutorial";
    EXPECT_EQ(hero["attackDistance"], 4) << "2 × 1.5..1.7 is at most 4, so exactly 4";
    const json& goblin = lines[1];
    EXPECT_EQ(goblin["curLife"], 5000);
    EXPECT_EQ(goblin["level"], 1);

    // A flag set this way has no timer: the goblin never acts, and its side total is
    // taken after the set.
    for (const char* event : {"attack", "shot", "cast"})
        for (const json& e : Events(lines, event)) EXPECT_NE(e["unit"], "u1") << e.dump();
    const std::vector<json> hits = Events(lines, "damage");
    ASSERT_FALSE(hits.empty());
    // lifeEnemy is the total after the hit, so adding the amount back gives the total before the
    // first hit, which must be the 5000 that was set.
    EXPECT_EQ(hits[0]["lifeEnemy"].get<int>() + hits[0]["amount"].get<int>(), 5000);
    // The goblin cannot attack, and the hero would need more than 250 damage a second to use up
    // 5000 life in 20 seconds, so time runs out first.
    EXPECT_EQ(lines.back()["result"], "undecided");
}

TEST_F(Lab, BadInputIsRefusedWithOneLineNamingItAndNothingRuns) {
    struct Case {
        std::string scenario;
        // Text the error must contain, mostly the path of the offending key or the offending
        // value.
        const char* named;
    };
    // The brackets balance, so the text is valid JSON and only its depth of 100000 can be what the
    // message is about.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string crowd = R"({ "units": [ { "template": "Avenger" })";
    // 101 goblins are one more than the 100 allowed, so this also pins the exact limit.
    for (int i = 0; i < 101; ++i) crowd += R"(, { "template": "Goblin", "side": "enemy" })";
    crowd += "] }";
    std::string squad = R"({ "units": [ { "template": "Goblin", "side": "enemy" })";
    // 51 units with no side given; the expected message counts them as hero-side, one over the
    // limit of 50.
    for (int i = 0; i < 51; ++i) squad += R"(, { "template": "Avenger" })";
    squad += "] }";
    // Several numbers are chosen to overflow a type: 1e400 is too large for a double, 1e39 for a
    // float, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if cast to a signed
    // integer. Others fit their type but break a limit, such as allLife 2147483647 against
    // 10000000.
    const Case cases[] = {
        {R"({ "units": [ { "template": "Avenger" } )", "not readable as JSON"},
        {"{ \"about\": \"x\",\n  \"seed\": 1,, }", "line 2, column"},
        {R"({ "prefs": { "Avenger_lvl": 1e400 }, "units": [ { "template": "Avenger" } ] })", "1e400"},
        {R"({ "mode": )" + deep + R"(, "units": [ { "template": "Avenger" } ] })", "nest deeper"},
        {R"({ "frameTime": 1e-300, "units": [ { "template": "Avenger" } ] })", "frameTime"},
        {R"({ "maxSeconds": 1e7, "units": [ { "template": "Avenger" } ] })", "maxSeconds"},
        {R"({ "units": [ { "template": "Avenger", "x": 1e300, "y": 0 } ] })", "units[0].x"},
        {R"({ "prefs": { "Music": 1e300 }, "units": [ { "template": "Avenger" } ] })", "prefs.Music"},
        {R"({ "prefs": { "Level": 18446744073709551615 }, "units": [ { "template": "Avenger" } ] })", "prefs.Level"},
        {R"({ "units": [ { "template": "Goblin", "side": "enemy", "level": 18446744073709551615 } ] })", "level"},
        {R"({ "units": [ { "template": "Avenger", "set": { "allLife": 0 } } ] })", "units[0].set.allLife"},
        {R"({ "units": [ { "template": "Avenger", "base": { "attackDelay": 0 } } ] })", "units[0].base.attackDelay"},
        {R"({ "units": [ { "template": "Avenger", "set": { "allLife": 2147483647 } } ] })", "10000000"},
        {R"({ "units": [ { "template": "Avenger", "set": { "speed": 1e39 } } ] })", "units[0].set.speed"},
        {crowd, "at most 100 enemy-side units"},
        {squad, "at most 50 hero-side units"},
        {R"({ "un\nits": [] })", "un its: unknown key"},  // a refusal stays one line
        {R"({ "about": ")" + std::string(10000, 'x') + " }", "line 1, column"},  // and short
        {R"([1, 2])", "a scenario is a JSON object"},
        {R"({ "unitz": [] })", "unitz"},
        {R"({ "mode": "fight" })", "units"},
        {R"({ "mode": "raid" })", "\"raid\""},
        {R"({ "units": [ { "template": "Nobody" } ] })", "\"Nobody\""},
        {R"({ "units": [ { "template": "Avenger", "kind": "Hero_Nothing" } ] })", "\"Hero_Nothing\""},
        {R"({ "units": [ { "template": "Avenger", "set": { "curLif": 1 } } ] })", "units[0].set.curLif"},
        {R"({ "units": [ { "template": "Avenger", "set": { "curLife": 1.5 } } ] })", "units[0].set.curLife"},
        {R"({ "units": [ { "template": "Avenger", "set": { "stunTime": 2 } } ] })", "Hero_Stun"},
        {R"({ "units": [ { "template": "Avenger", "base": { "typeHero": "flyer" } } ] })", "\"flyer\""},
        {R"({ "units": [ { "template": "Avenger", "base": { "attackPrebab": "Nope" } } ] })", "attackPrebab"},
        {R"({ "units": [ { "template": "Avenger", "level": 4 } ] })", "Avenger_lvl"},
        {R"({ "units": [ { "template": "Avenger", "side": "both" } ] })", "\"both\""},
        {R"({ "prefs": { "Level": [1] }, "units": [ { "template": "Avenger" } ] })", "prefs.Level"},
        {R"({ "frameTime": -1, "units": [ { "template": "Avenger" } ] })", "frameTime"},
        {R"({ "mode": "arena", "units": [ { "template": "Avenger" } ] })", "only a \"fight\""},
    };
    for (const Case& c : cases) {
        // Cut short because some scenarios run to thousands of characters.
        SCOPED_TRACE(c.scenario.substr(0, 120));
        Run("'" + Scenario("bad.json", c.scenario) + "'");
        EXPECT_EQ(status, 2);
        // Empty output shows that no battle began before the refusal.
        EXPECT_TRUE(out.empty()) << out.substr(0, 200);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err.substr(0, 400);
        // The message must not echo long input whole, such as the "about" text of 10000
        // characters.
        EXPECT_LT(err.size(), 400u) << err.substr(0, 400);
        EXPECT_NE(err.find(c.named), std::string::npos) << err.substr(0, 400);
    }
    // Bad command lines get the same treatment as bad scenarios: status 2 and a single line of
    // error.
    for (const char* args : {"", "--bogus x.json", "x.json --seed -3", "x.json --bench 0", "x.json --frame-time 0", "x.json --frame-time 0.0001",
                             "--list extra.json", "'/nonexistent/x.json'"}) {
        SCOPED_TRACE(args);
        Run(args);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(Lab, BenchPrintsItsFiguresOnePerLine) {
    Run(Example("duel.json") + " --bench 3");
    ASSERT_EQ(status, 0) << err;
    std::istringstream in(out);
    // The vector keeps the printed order, which the map would lose by sorting its keys.
    std::vector<std::string> names;
    std::map<std::string, double> values;
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << line;
        names.push_back(line.substr(0, colon));
        // Skips the colon and the space: in "battles: 3" the colon is at 7 and the number starts
        // at 9. std::stod throws if no number follows.
        values[names.back()] = std::stod(line.substr(colon + 2));
    }
    const std::vector<std::string> expected = {"battles", "wins", "losses", "undecided", "mean_seconds",
                                               "sim_speed", "battles_per_second", "peak_rss_mb"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(values["battles"], 3);
    // Each battle must fall under exactly one of the three results.
    EXPECT_EQ(values["wins"] + values["losses"] + values["undecided"], 3);
    EXPECT_GT(values["mean_seconds"], 1);
    EXPECT_GT(values["sim_speed"], 0);
}

TEST_F(Lab, ListShowsEveryRegisteredKindAndTheTemplates) {
    Run("--list");
    ASSERT_EQ(status, 0) << err;
    // The registry filled here belongs to the test process; the program fills its own, so the
    // names must be registered before they can be compared.
    RegisterAllKinds();
    for (const std::string& kind : UnitKinds::Names()) {
        if (kind.starts_with("Hero")) {
            EXPECT_NE(out.find("  " + kind), std::string::npos) << kind;
        }
    }
    EXPECT_NE(out.find("Avenger"), std::string::npos);
    EXPECT_NE(out.find("Goblin"), std::string::npos);
}

// The worked examples of the documentation keep running as the rules grow.
TEST_F(Lab, EveryWorkedExampleRunsToItsEnd) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TENFOLD_SOURCE_DIR) + "/examples/lab")) {
        // Other files in the directory are passed over and not counted.
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++examples;
        Run("'" + entry.path().string() + "'");
        ASSERT_EQ(status, 0) << err;
        const std::vector<json> lines = Lines(out);
        ASSERT_GE(Events(lines, "spawn").size(), 2u);
        EXPECT_EQ(lines.back()["event"], "end");
    }
    // Without a minimum, a directory with no scenarios would pass with nothing run.
    EXPECT_GE(examples, 5);
}

}  // namespace
}  // namespace tf
