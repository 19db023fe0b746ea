// Seeded mutation fuzzing, one target per outside input: lab scenarios, content files,
// translations, saved keys (random values of every kind under the catalogue's keys, played
// through a level set-up and a battle), the HTTP date text, script files and the month
// ranking tables. Under the sanitizer build (ASan, UBSan with float-cast-overflow) any
// overflow, bad cast or memory fault stops the run, and each target's peak memory is held
// to a bound (PeakMemory.h). Bounded for CI; tests/faults/fuzz --scale N tries N times as
// many inputs.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Mutator.h"
#include "PeakMemory.h"
#include "app/lab/LabBattle.h"
#include "app/lab/LabKinds.h"
#include "app/lab/LabScenario.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptRun.h"
#include "app/script/ScriptSteps.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/DateTime.h"
#include "platform/TableLocalisation.h"
#include "platform/TestServices.h"
#include "content/BattleScene.h"
#include "engine/DisplayListBuilder.h"
#include "engine/TypedText.h"
#include "engine/Widgets.h"
#include "menu/MainMenu.h"
#include "modes/ArenaRanking.h"
#include "modes/RankingTable.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {
namespace fs = std::filesystem;
using faults::FuzzRuns;
using faults::Mutator;
using nlohmann::json;

// Binary mode keeps the bytes as they are on disk, so the mutator starts from the real file. A
// file that cannot be opened gives an empty string, and in that case only the mutator's token
// insertions change anything.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The log is declared before the Resources that get its address, so it is destroyed after them.
// The content is returned by value and outlives both.
GameContent ShippedContent() {
    Log quiet;
    quiet.SetQuiet(true);
    Resources resources(&quiet);
    return LoadGameContent(resources);
}

// The target's figures, and its peak memory against the bound.
void Report(const char* target, int runs, int accepted) {
    // This peak belongs to the whole process and does not fall when memory is freed. Call Report
    // after a target's loop; if several targets share a process, an earlier one's peak counts here
    // too.
    const double peak = faults::PeakMemoryMb();
    std::printf("fuzz %s: %d inputs, %d accepted, peak %.0f MB (bound %.0f MB), no crash, hang or sanitizer report\n",
                target, runs, accepted, peak, faults::kFuzzPeakBoundMb);
    // The bound is inclusive, and a breach is a non-fatal failure, reported under the target's
    // name.
    EXPECT_LE(peak, faults::kFuzzPeakBoundMb) << target;
}

// Plays a checked scenario for at most a few game seconds.
void Play(lab::Scenario scenario, const GameContent& content, uint64_t seed) {
    // Both limits together keep a battle to about 90 frames: 3 seconds at 1/30. A scenario asking
    // for 60 seconds gets 3 and one asking for 0.5 keeps it, while a frame time of 0.001, which
    // would need 3000 frames, is raised to 1/30.
    scenario.maxSeconds = std::min(scenario.maxSeconds.value_or(3.0), 3.0);
    scenario.frameTime = std::max(scenario.frameTime.value_or(1.0 / 30), 1.0 / 30);
    const lab::LabPlan plan = lab::MakePlan(std::move(scenario), content);
    // The outcome is dropped on purpose: damaged input may lead to any result, and what counts is
    // that the battle ends without a crash or a sanitizer report. The seed is the caller's loop
    // index, so a failing input can be played again with the same one.
    lab::RunBattle(plan, seed, nullptr);
}

TEST(Fuzz, LabScenarios) {
    const GameContent content = ShippedContent();
    lab::KindProbe probe;
    std::vector<std::string> seeds;
    for (const auto& e : fs::directory_iterator(std::string(TENFOLD_SOURCE_DIR) + "/examples/lab"))
        if (e.path().extension() == ".json") seeds.push_back(ReadText(e.path()));
    ASSERT_FALSE(seeds.empty());
    // Each target has a fixed seed of its own, so its draws repeat from run to run and do not
    // depend on which other targets ran before it.
    Mutator m(1);
    const int runs = FuzzRuns(400);
    int accepted = 0, played = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string text = m.Mutate(seeds[m.Below(seeds.size())]);
        lab::ScenarioResult r = lab::ReadScenario(text, content, probe);
        if (!r.error.empty()) {
            // A refusal must stay one short line even when the input holds line feeds or the
            // mutator's 10,000-character string, so a message that quotes input has to escape and
            // cut it.
            EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
            EXPECT_LT(r.error.size(), 400u) << r.error;
            continue;
        }
        ++accepted;
        // Reading is tried on every input, but only the first 20 accepted scenarios are played, or
        // 200 at scale 10. The scenario is moved out, so r must not be read after this.
        if (played++ < FuzzRuns(20)) Play(std::move(r.scenario), content, static_cast<uint64_t>(i));
    }
    Report("lab scenarios", runs, accepted);
}

TEST(Fuzz, ContentFiles) {
    Log quiet;
    quiet.SetQuiet(true);
    Resources resources(&quiet);
    // This list, slots below and slot in the loop must keep the same order, since one index picks
    // the file, its shipped text and the copy to mutate. A sixth file would also need both literal
    // 5s changed.
    const char* files[] = {ContentFiles::heroes, ContentFiles::enemies, ContentFiles::tables, ContentFiles::scene,
                           ContentFiles::roster};
    ContentTexts shipped;
    std::string* slots[] = {&shipped.heroes, &shipped.enemies, &shipped.tables, &shipped.scene, &shipped.roster};
    for (int f = 0; f < 5; ++f) *slots[f] = resources.LoadText(files[f])->text;
    Mutator m(2);
    const int runs = FuzzRuns(60);
    int playable = 0;
    for (int i = 0; i < runs; ++i) {
        // Each run starts from a fresh copy of the shipped texts and damages one of the five, so
        // changes do not pile up and the other four files stay whole.
        ContentTexts texts = shipped;
        const int f = static_cast<int>(m.Below(5));
        ContentTexts* t = &texts;
        // These pointers go to this run's copy. Pointing them at shipped would carry the damage
        // into every later run.
        std::string* slot[] = {&t->heroes, &t->enemies, &t->tables, &t->scene, &t->roster};
        *slot[f] = m.Mutate(*slot[f]);
        const GameContent content = ParseGameContent(texts);
        for (const std::string& line : content.messages.lines) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // Content with problems may still be playable, so the messages are checked first and only
        // content that reports itself unplayable is skipped.
        if (!content.messages.Playable()) continue;
        ++playable;
        // What the game would build and play on it: a campaign level past the tutorial.
        TestServices services;
        services.prefs.SetInt("isTutorEnd", 1);
        World world;
        world.log.SetQuiet(true);
        world.random.Seed(static_cast<uint64_t>(i));
        BattleScene scene = BuildBattleScene(world, services.services, content);
        // Set-up and battle each get 90 frames of 1/30, three game seconds, so damaged numbers are
        // used both while the level is laid out and while units fight.
        scene.battle->SetupLevel();
        world.RunFrames(90, 1.0 / 30);
        scene.battle->StartBattle();
        world.RunFrames(90, 1.0 / 30);
    }
    Report("content files", runs, playable);
}

TEST(Fuzz, Translations) {
    std::vector<std::string> seeds;
    for (const auto& e : fs::directory_iterator(std::string(TENFOLD_ASSETS_DIR) + "/localisation"))
        seeds.push_back(ReadText(e.path()));
    Mutator m(3);
    const int runs = FuzzRuns(1500);
    int accepted = 0;
    for (int i = 0; i < runs; ++i) {
        // A new table for each input keeps strings accepted earlier from hiding what this one
        // lacks.
        TableLocalisation loc;
        const std::string error = loc.LoadJson("English", m.Mutate(seeds[m.Below(seeds.size())]));
        if (error.empty()) {
            ++accepted;
            // An accepted file must also survive being used. The translated text is not compared,
            // because a mutation may rightly have changed or removed it.
            loc.SetLanguage("English");
            (void)loc.Translate("menu.play");
        } else {
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
    }
    Report("translations", runs, accepted);
}

// Every key of the catalogue, as the store might hold it after damage or tampering: the
// right kind with extreme values, or another kind altogether.
std::vector<std::pair<std::string, lab::PrefValue>> RandomPrefs(Mutator& m, const GameContent& content) {
    using namespace SaveKeys;
    // These are the keys with one fixed name; the loops below add the numbered ones and those
    // built from a hero's name. A new key is fuzzed only once it is added here or in a loop.
    std::vector<std::string> keys = {isTutorEnd.name, Level.name, LevelPrison.name, AllGold.name, AllCrystal.name,
                                     AllSpins.name, CountSquad.name, SquadBonus.name, CountItems.name,
                                     WinStreak.name, LoseStreak.name, NewSetupEnemies.name, ArenaPoints.name,
                                     WinRound.name, LoseRound.name, RoundTime.name, EndRound.name, Music.name,
                                     Sound.name, PlayerName.name, Language.name};
    for (int n = 0; n < kSquadSlots; ++n)
        for (const std::string& k : {HeroName(n).name, SlotHeroLvl(n).name, HeroFaction(n).name, HeroRarity(n).name,
                                     HeroType(n).name, HeroPositionX(n).name, HeroPositionY(n).name})
            keys.push_back(k);
    for (int i = 0; i < 4; ++i) {
        const ItemRecordKeys r = InventoryRecord(i);
        for (const std::string& k : {r.Sprite.name, r.Rarity.name, r.Body.name, r.Lvl.name, r.Hp.name, r.Damage.name,
                                     r.Phys.name, r.Mag.name, r.Ability.name})
            keys.push_back(k);
    }
    // The hero names come from the loaded content, so the keys match real heroes. Six at most are
    // taken, which bounds the list, and content with fewer heroes is fine.
    for (std::size_t h = 0; h < content.heroes.size() && h < 6; ++h) {
        const std::string& name = content.heroes[h].recipe.name;
        keys.push_back(HeroLvl(name).name);
        for (int s = 0; s < kBodySlots; ++s) {
            const ItemRecordKeys r = WornRecord(name, s);
            for (const std::string& k : {WornItem(name, s).name, r.Rarity.name, r.Lvl.name, r.Hp.name, r.Damage.name,
                                         r.Phys.name, r.Mag.name, r.Ability.name})
                keys.push_back(k);
        }
    }
    for (int n = 0; n < 3; ++n)
        for (int s = 0; s < kBodySlots; ++s)
            for (const std::string& k : {IsItem(n, s).name, TempRarityItem(n, s).name, TempEnemyCount(n, s).name})
                keys.push_back(k);
    for (int k = 0; k < 9; ++k) keys.push_back(Mission(k).name);

    // The list is 64-bit, but every value in it fits an int32_t, so the cast below changes none of
    // them. A wider value added here would be silently altered.
    const int64_t ints[] = {0, 1, -1, 2, 3, 9, 10, 11, 99, 100, 1000, 65535, 1000000, INT32_MAX, INT32_MIN,
                            INT32_MAX - 1, -1000000};
    // 3.4e38 lies just under the largest float, about 3.4028e38. Anything beyond that would make
    // the cast to float below undefined, and the sanitizer could stop on the test's own code.
    const double floats[] = {0.0, -0.0, 0.5, 1.0, -1.0, 1e9, -1e9, 3.4e38, -3.4e38, 1e-38, 50.0};
    const std::string heroNames[] = {"Avenger", "Assassin", "", "Nobody", std::string(300, 'x')};
    std::vector<std::pair<std::string, lab::PrefValue>> prefs;
    for (const std::string& k : keys) {
        // A quarter of the keys are left out. Of the rest, half get an int, a sixth a float and a
        // third a text, whatever kind the key normally holds, so readers meet missing and mistyped
        // values as well as extreme ones.
        if (m.Below(4) == 0) continue;  // absent
        switch (m.Below(6)) {
            // The remainder, 0 to 199999, is cast to a signed type before the subtraction. That
            // gives -100000 to 99999; subtracting while still unsigned would wrap.
            case 0: prefs.emplace_back(k, static_cast<int32_t>(m.Engine()() % 200000) - 100000); break;
            case 1:
            case 2: prefs.emplace_back(k, static_cast<int32_t>(ints[m.Below(std::size(ints))])); break;
            case 3: prefs.emplace_back(k, static_cast<float>(floats[m.Below(std::size(floats))])); break;
            case 4: prefs.emplace_back(k, heroNames[m.Below(std::size(heroNames))]); break;
            // One value joins a byte that is not valid UTF-8, a markup tag and a line feed, so any
            // place that shows it must cope with all three.
            default: prefs.emplace_back(k, std::string("\xff<b>\n") + std::to_string(m.Below(10))); break;
        }
    }
    // Added after the loop, so the list ends with this entry whatever was drawn for the key, which
    // may therefore appear twice.
    prefs.emplace_back("isTutorEnd", int32_t{1});
    return prefs;
}

TEST(Fuzz, SavedKeys) {
    const GameContent content = ShippedContent();
    Mutator m(4);
    const int runs = FuzzRuns(40);
    const lab::LabMode modes[] = {lab::LabMode::campaign, lab::LabMode::arena, lab::LabMode::prison};
    for (int i = 0; i < runs; ++i) {
        // The scenario is filled in directly instead of through ReadScenario, so the random saved
        // values reach the plan without passing the reader's checks.
        lab::Scenario scenario;
        scenario.mode = modes[m.Below(3)];
        scenario.prefs = RandomPrefs(m, content);
        Play(std::move(scenario), content, static_cast<uint64_t>(i));
    }
    // Nothing here can be refused, so every run counts as accepted.
    Report("saved keys", runs, runs);
}

TEST(Fuzz, HttpDates) {
    // The first three seeds write one moment in the three forms HTTP allows: the fixed-length
    // form, the RFC 850 form with a two-digit year, and asctime. The last is the final second of
    // year 9999, where a small change can step over the top of the range.
    const std::string seeds[] = {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                                 "Sun Nov  6 08:49:37 1994", "Thu, 24 Dec 2026 17:00:00 GMT",
                                 "Fri, 31 Dec 9999 23:59:59 GMT"};
    Mutator m(5);
    const int runs = FuzzRuns(20000);
    int accepted = 0;
    for (int i = 0; i < runs; ++i) {
        const auto d = DateTime::ParseHttpDate(m.Mutate(seeds[m.Below(std::size(seeds))]));
        if (!d) continue;
        ++accepted;
        // A parsed date must fall in years 1 to 9999, however the digits were changed; turning it
        // back into text then runs the formatting on it too.
        EXPECT_GE(d->Year(), 1);
        EXPECT_LE(d->Year(), 9999);
        (void)d->ToString();
    }
    Report("HTTP dates", runs, accepted);
}

// Script steps as `tenfold script` reads them, checked against a game built for checking;
// some of those accepted are run, with their waits cut short and no screenshots taken.
TEST(Fuzz, ScriptFiles) {
    const GameContent content = ShippedContent();
    std::vector<std::string> seeds;
    for (const auto& e : fs::directory_iterator(std::string(TENFOLD_SOURCE_DIR) + "/examples/script"))
        if (e.path().extension() == ".json") seeds.push_back(ReadText(e.path()));
    ASSERT_FALSE(seeds.empty());
    script::ScriptSettings settings;
    // One game serves to check the steps of every input. RunSteps is not given it, so running a
    // script does not go through the probe.
    script::ScriptServices probeServices;
    script::ScriptGame probe(probeServices, content, settings);
    std::FILE* sink = std::fopen("/dev/null", "w");
    ASSERT_TRUE(sink);
    Mutator m(6);
    const int runs = FuzzRuns(300);
    int accepted = 0, played = 0;
    for (int i = 0; i < runs; ++i) {
        script::StepsResult r = script::ReadSteps(m.Mutate(seeds[m.Below(seeds.size())]), probe);
        if (!r.error.empty()) {
            EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
            continue;
        }
        ++accepted;
        // The first 12 accepted scripts are run by default; later ones are still read and counted.
        if (played >= FuzzRuns(12)) continue;
        ++played;
        std::vector<script::Step> steps;
        for (script::Step& s : r.steps) {
            using K = script::StepKind;
            if (s.kind == K::screenshot) continue;
            // The value must already be a number here, because the JSON library's get throws on a
            // string. This relies on ReadSteps refusing a wait with the wrong kind of value. The
            // cap only shortens: 0.5 stays and 600 becomes 2.
            if (s.kind == K::wait) s.value = std::min(s.value.get<double>(), 2.0);
            if (s.kind == K::frames) s.value = std::min(s.value.get<int>(), 120);
            if (s.kind == K::until) s.max = std::min(s.max, 2.0);
            steps.push_back(std::move(s));
        }
        script::RunSteps(steps, content, settings, sink);
    }
    std::fclose(sink);
    Report("script files", runs, accepted);
}

// The month tables of the arena ranking, read for any day and shown in the ranking window:
// whatever the names hold, what is drawn is plain text on one line.
TEST(Fuzz, MonthRankingFiles) {
    std::vector<std::string> seeds;
    for (const auto& e : fs::directory_iterator(std::string(TENFOLD_ASSETS_DIR) + "/Ranking"))
        seeds.push_back(ReadText(e.path()));
    ASSERT_FALSE(seeds.empty());
    Mutator m(7);
    const int runs = FuzzRuns(3000);
    int readable = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string text = m.Mutate(seeds[m.Below(seeds.size())]);
        // The day runs from -1 to 32, so it passes both ends of a month and the reader must cope
        // with days no table has.
        const int day = static_cast<int>(m.Below(34)) - 1;
        const MonthDay d = ReadMonthDay(text, day, "Ranking/Month_1");
        // Names and points are parallel lists, and the ranking below takes them as pairs, so a
        // mismatch ends the test at once.
        ASSERT_EQ(d.names.size(), d.points.size());
        for (const std::string& p : d.problems) EXPECT_EQ(p.find('\n'), std::string::npos) << p;
        // Adds one when the table gave at least one name for that day; problems alone do not make
        // it unreadable.
        readable += !d.names.empty();
        const std::vector<RankedEntry> table = RankCandidates(d.names, d.points, ArenaRanking::kRows);
        EXPECT_LE(table.size(), static_cast<std::size_t>(ArenaRanking::kRows));
    }
    // Some of them through the window itself.
    for (int i = 0; i < FuzzRuns(8); ++i) {
        TestServices services;
        services.prefs.SetInt("isTutorEnd", 1);
        services.clock.Set(*DateTime::Parse("2024-01-" + std::string(i < 9 ? "0" : "") + std::to_string(i % 28 + 1) +
                                            " 12:00:00"));
        services.http.ScriptFailure("offline");
        World world;
        world.log.SetQuiet(true);
        BattleScene scene = BuildBattleScene(world, services.services);
        // The damaged table replaces the shipped one before the window opens, and its month must
        // match the January clock set above, or the window would have no reason to read it.
        world.resources.ReplaceText("Ranking/Month_1", m.Mutate(seeds[m.Below(seeds.size())]));
        world.RunFor(0.1);
        ArenaRanking& ranking = *scene.menu->Part<ArenaRanking>();
        ranking.OpenRanking();
        world.RunFor(0.5);
        DisplayList shown;
        BuildDisplayList(world, shown);
        // Without this the text checks below could pass on a screen that does not show the table
        // at all.
        ASSERT_TRUE(ranking.windowRanking->activeSelf());
        for (const DrawItem& it : shown.items)
            if (it.kind == DrawItem::Kind::text) {
                const std::string t = shown.TextOf(it);
                // TypedLine gives the plain one-line form of a text, so a text it leaves unchanged
                // was already in that form. The check covers every text on screen, not just the
                // names.
                EXPECT_EQ(TypedLine(t), t) << "drawn as is: " << t.substr(0, 60);
            }
    }
    Report("month ranking files", runs, readable);
}

}  // namespace
}  // namespace tf
