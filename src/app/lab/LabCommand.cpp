/*
 * Turns the lab command line into battles. RunLabCommand parses the options, loads the shipped
 * content, reads the scenario against it and freezes both into a LabPlan, which then feeds a
 * single logged battle, a bench of fresh worlds or a bench in one world; --list leaves before any
 * scenario is read. Results go to standard output, while refusals, content problems and warnings
 * go to standard error. The exit code is 2 when the command is refused before any battle, 1 when a
 * battle could not be set up or the log was not fully written, and 0 otherwise.
 */
#include "app/lab/LabCommand.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ToolCommand.h"
#include "app/lab/LabBattle.h"
#include "app/lab/LabKinds.h"
#include "app/lab/LabScenario.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "units/HeroFields.h"
#include "units/UnitKinds.h"

namespace tf::lab {

namespace {

constexpr const char* kUsage =
    "usage: tenfold lab FILE [--seed N] [--frame-time S] [--max-seconds S] [--log FILE|-] | FILE --bench N | "
    "FILE --bench-world N | --list";

// An empty optional means the option was not given, so the scenario's own value or the plan's
// default stays in force.
struct Options {
    tool::CommonOptions common;  // the scenario file, --seed, --log
    std::optional<double> frameTime;
    std::optional<double> maxSeconds;
    std::optional<long> bench;
    std::optional<long> benchWorld;
    bool list = false;
};

int Refuse(const std::string& line) {
    std::fprintf(stderr, "lab: %s\n", line.c_str());
    return 2;
}

// Empty on success, otherwise the line that refuses the command.
std::string ParseOptions(int argc, char** argv, Options& o) {
    using tool::OptionValue, tool::ParseUnsigned, tool::ParseSeconds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string v;
        // The lab's own options are matched first; whatever is left, the scenario file included,
        // goes to the reader shared with other tools.
        if (a == "--list") {
            o.list = true;
        } else if (a == "--frame-time") {
            double s = 0;
            // The lower bound matters because the battle code divides by the frame time to cap its
            // frames: a 10 second set-up at 0.001 may take 10001 frames.
            if (!OptionValue(argc, argv, i, v) || !ParseSeconds(v, 1.0, s) || s < 0.001)
                return "--frame-time takes seconds from 0.001 to 1";
            o.frameTime = s;
        } else if (a == "--max-seconds") {
            double s = 0;
            if (!OptionValue(argc, argv, i, v) || !ParseSeconds(v, 1e6, s)) return "--max-seconds takes seconds above 0";
            o.maxSeconds = s;
        } else if (a == "--bench" || a == "--bench-world") {
            uint64_t n = 0;
            // At least one battle, because Bench divides by the count for its mean; the upper
            // limit fits a 32-bit long, so the cast below keeps the value.
            if (!OptionValue(argc, argv, i, v) || !ParseUnsigned(v, n) || n < 1 || n > 100'000'000)
                return a + " takes a number of battles from 1";
            (a == "--bench" ? o.bench : o.benchWorld) = static_cast<long>(n);
        } else if (std::string e = tool::ReadCommonArgument(argc, argv, i, o.common, "scenario file", kUsage);
                   !e.empty()) {
            return e;
        }
    }
    const tool::CommonOptions& c = o.common;
    // Decided before the check for a scenario file, since listing works without one.
    if (o.list)
        return c.file.empty() && !o.bench && !o.benchWorld && !c.log ? ""
                                                                     : std::string("--list takes nothing else; ") + kUsage;
    if (c.file.empty()) return std::string("no scenario file; ") + kUsage;
    // Both benches hand the battles a null log, so a requested log would never receive an event.
    if (o.bench && c.log) return "--bench runs without an event log; leave out --log";
    if (o.benchWorld && c.log) return "--bench-world runs without an event log; leave out --log";
    if (o.bench && o.benchWorld) return "--bench and --bench-world are two benches; give one";
    return "";
}

// A recipe that does not set typeHero is listed as archer; a value that is not a string is shown
// through DescribeValue.
std::string TypeOf(const UnitContent& u) {
    auto it = u.recipe.fields.find("typeHero");
    if (it == u.recipe.fields.end()) return "archer";
    if (auto* t = std::get_if<std::string>(&it->second)) return *t;
    return DescribeValue(it->second);
}

int List() {
    const GameContent content = tool::LoadShippedContent();
    KindProbe probe;
    std::printf("templates:\n");
    for (const auto* list : {&content.heroes, &content.enemies}) {
        const char* where = list == &content.heroes ? "hero" : "enemy";
        for (const UnitContent& u : *list)
            std::printf("  %-20s %-6s %-7s %s\n", u.recipe.name.c_str(), where, TypeOf(u).c_str(), u.recipe.kind.c_str());
    }
    std::printf("kinds:\n");
    for (const std::string& kind : UnitKinds::Names()) {
        std::string own;
        for (const std::string& f : probe.OwnFields(kind)) own += (own.empty() ? "" : ", ") + f;
        if (own.empty()) std::printf("  %s\n", kind.c_str());
        else std::printf("  %-22s fields: %s\n", kind.c_str(), own.c_str());
    }
    std::string base;
    if (HeroLogic* plain = probe.Fresh("HeroLogic"))
        for (const std::string& f : FieldNames(*plain)) base += (base.empty() ? "" : ", ") + f;
    std::printf("fields of every unit:\n  %s\n", base.c_str());
    // Building a whole scene finds these problems; they go to standard error so the listing can be
    // piped on its own, and they do not change the exit code.
    for (const std::string& m : ContentProblems(content)) std::fprintf(stderr, "lab: content: %s\n", m.c_str());
    return 0;
}

// The highest resident memory over the whole life of the process, so loading the content counts
// too; 51200 kilobytes gives 50.0.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Warn(const BattleOutcome& o) {
    for (const std::string& w : o.warnings) std::fprintf(stderr, "lab: warning: %s\n", w.c_str());
}

int Bench(const LabPlan& plan, uint64_t seed, long n) {
    long wins = 0, losses = 0, undecided = 0;
    int64_t micros = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < n; ++i) {
        // Each battle gets a world of its own and the next seed: with seed 7, battle 3 runs on
        // seed 10 and can be repeated alone with --seed 10.
        const BattleOutcome o = RunBattle(plan, seed + static_cast<uint64_t>(i), nullptr);
        // The battles share one scenario, so only the first one's warnings are printed instead of
        // n copies.
        if (i == 0) Warn(o);
        if (!o.failure.empty()) {
            std::fprintf(stderr, "lab: battle %ld: %s\n", i, o.failure.c_str());
            return 1;
        }
        micros += o.micros;
        wins += o.result == BattleResult::win;
        losses += o.result == BattleResult::lose;
        undecided += o.result == BattleResult::undecided;
    }
    // Elapsed time covers building and tearing down each world as well as fighting. 100 battles of
    // 30 game seconds in 2 real seconds give a sim_speed of 1500.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double game = static_cast<double>(micros) / 1e6;
    std::printf("battles: %ld\n", n);
    std::printf("wins: %ld\n", wins);
    std::printf("losses: %ld\n", losses);
    std::printf("undecided: %ld\n", undecided);
    std::printf("mean_seconds: %.3f\n", game / static_cast<double>(n));
    std::printf("sim_speed: %.0f\n", wall > 0 ? game / wall : 0.0);
    std::printf("battles_per_second: %.1f\n", wall > 0 ? static_cast<double>(n) / wall : 0.0);
    std::printf("peak_rss_mb: %.1f\n", PeakRssMb());
    return 0;
}

// Battles in one world: whether a long session stays as fast as its start. Compares the
// simulation speed of the first and the last thousand battles (a tenth of them, if fewer).
int BenchWorld(const LabPlan& plan, uint64_t seed, long n) {
    // n = 20000 gives 1000, n = 50 gives 5, and n = 5 gives 0, raised to 1 so that neither end is
    // empty. With n = 1 the same battle counts as both first and last.
    const long part = std::max(1L, std::min(1000L, n / 10));
    long done = 0, wins = 0, losses = 0, undecided = 0;
    double firstWall = 0, firstGame = 0, lastWall = 0, lastGame = 0, wall = 0, game = 0;
    std::string failure;
    // The seconds passed in are processor time of this thread, unlike the elapsed time in Bench,
    // and from the second battle on they include the return to the menu.
    RunBattlesInOneWorld(plan, seed, n, [&](const BattleOutcome& o, double seconds) {
        if (done == 0) Warn(o);
        if (!o.failure.empty()) {
            // The callback can only say stop, so the reason is kept outside it and reported once
            // the run has returned.
            failure = "battle " + std::to_string(done) + ": " + o.failure;
            return false;
        }
        const double g = static_cast<double>(o.micros) / 1e6;
        if (done < part) {
            firstWall += seconds;
            firstGame += g;
        }
        // Here done is still the index of the current battle, so it is raised only at the end:
        // with n = 50 and part = 5 the last group is battles 45 to 49.
        if (done >= n - part) {
            lastWall += seconds;
            lastGame += g;
        }
        wall += seconds;
        game += g;
        wins += o.result == BattleResult::win;
        losses += o.result == BattleResult::lose;
        undecided += o.result == BattleResult::undecided;
        ++done;
        return true;
    });
    if (!failure.empty()) {
        std::fprintf(stderr, "lab: %s\n", failure.c_str());
        return 1;
    }
    const auto speed = [](double g, double w) { return w > 0 ? g / w : 0.0; };
    std::printf("battles: %ld\n", done);
    std::printf("wins: %ld\n", wins);
    std::printf("losses: %ld\n", losses);
    std::printf("undecided: %ld\n", undecided);
    std::printf("sim_speed: %.0f\n", speed(game, wall));
    std::printf("first_%ld_sim_speed: %.0f\n", part, speed(firstGame, firstWall));
    std::printf("last_%ld_sim_speed: %.0f\n", part, speed(lastGame, lastWall));
    // Below 1 means the session slowed down: 1500 at first and 1200 at the end print 0.800.
    std::printf("last_over_first: %.3f\n", speed(firstGame, firstWall) > 0 ? speed(lastGame, lastWall) / speed(firstGame, firstWall) : 0.0);
    std::printf("peak_rss_mb: %.1f\n", PeakRssMb());
    return 0;
}

}  // namespace

int RunLabCommand(int argc, char** argv) {
    Options o;
    if (std::string e = ParseOptions(argc, argv, o); !e.empty()) return Refuse(e);
    if (o.list) return List();

    const std::optional<std::string> text = tool::ReadWholeFile(o.common.file);
    if (!text) return Refuse(o.common.file + ": cannot be read");

    GameContent content = tool::LoadShippedContent();
    // What the content refused is said on every run, not only by --list.
    if (!content.messages.Playable()) {
        for (const std::string& m : content.messages.lines) std::fprintf(stderr, "lab: content: %s\n", m.c_str());
        return Refuse("the content cannot be played; see the lines above");
    }
    for (const std::string& m : ContentProblems(content)) std::fprintf(stderr, "lab: content: %s\n", m.c_str());
    KindProbe probe;
    ScenarioResult read = ReadScenario(*text, content, probe);
    if (!read.error.empty()) return Refuse(o.common.file + ": " + read.error);
    // The command line wins over the scenario, and must do so before MakePlan, which copies both
    // values into the plan.
    if (o.frameTime) read.scenario.frameTime = o.frameTime;
    if (o.maxSeconds) read.scenario.maxSeconds = o.maxSeconds;
    // Taken from the command line, then the scenario, then 1, and read before the scenario is
    // moved away on the next line.
    const uint64_t seed = o.common.seed.value_or(read.scenario.seed.value_or(1));
    const LabPlan plan = MakePlan(std::move(read.scenario), std::move(content));

    if (o.bench) return Bench(plan, seed, *o.bench);
    if (o.benchWorld) return BenchWorld(plan, seed, *o.benchWorld);

    tool::Output out;
    // Opened before the battle, so an unwritable path is refused without fighting.
    if (!out.Open(o.common.log)) return Refuse(*o.common.log + ": cannot be written");
    const BattleOutcome outcome = RunBattle(plan, seed, out.file());
    Warn(outcome);
    // The log is finished even when the battle failed, but the battle's failure is the one
    // reported first.
    const bool written = out.Finish();
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "lab: %s: %s\n", o.common.file.c_str(), outcome.failure.c_str());
        return 1;
    }
    if (!written) {
        std::fprintf(stderr, "lab: the event log could not be written completely\n");
        return 1;
    }
    // A lost or undecided battle also ends here: the exit code tells whether the battle ran, not
    // who won.
    return 0;
}

}  // namespace tf::lab
