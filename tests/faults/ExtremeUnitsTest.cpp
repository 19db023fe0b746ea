// Units made of the largest and smallest numbers their inputs allow: every field a file
// can give at an end of its range, the highest saved level, the strongest worn items and a
// squad bonus on top. Their arithmetic must stop at the int range rather than wrap (under
// the sanitizer build any overflow or bad cast stops the run).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AllKinds.h"
#include "app/lab/LabBattle.h"
#include "app/lab/LabKinds.h"
#include "app/lab/LabScenario.h"
#include "content/FieldRanges.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "profile/SaveKeys.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"
#include "units/UnitKinds.h"

namespace tf {
namespace {
using nlohmann::json;

GameContent ShippedContent() {
    Log quiet;
    quiet.SetQuiet(true);
    Resources resources(&quiet);
    return LoadGameContent(resources);
}

// Every number field of the kind at the top (or the bottom) of what a file may give it.
json FieldsAtEnd(lab::KindProbe& probe, const std::string& kind, bool top) {
    json fields = json::object();
    HeroLogic* unit = probe.Fresh(kind);
    std::vector<const FieldInfo*> all;
    unit->ListFields(all);
    for (const FieldInfo* f : all) {
        if (!f->enumNames.empty() || f->name == "level") continue;
        const FieldBounds b = FieldRange(f->name);
        const double v = top ? b.max : b.min;
        if (f->kind == FieldKind::integer) fields[f->name] = static_cast<int64_t>(v);
        else if (f->kind == FieldKind::number) fields[f->name] = v;
    }
    return fields;
}

// The saved side of the strongest hero: the highest level and six items at their highest.
json StrongestHeroPrefs(const std::string& hero) {
    using namespace SaveKeys;
    json prefs = {{"isTutorEnd", 1}, {HeroLvl(hero).name, kMaxHeroLevel}, {SquadBonus.name, "Human"}};
    for (int s = 0; s < kBodySlots; ++s) {
        const ItemRecordKeys r = WornRecord(hero, s);
        prefs[WornItem(hero, s).name] = 1;
        prefs[r.Lvl.name] = 10;
        prefs[r.Hp.name] = kMaxItemStat;
        prefs[r.Damage.name] = kMaxItemStat;
        prefs[r.Ability.name] = kMaxItemAbility;
    }
    return prefs;
}

lab::BattleOutcome Fight(const json& scenario, const GameContent& content, lab::KindProbe& probe,
                         std::FILE* log = nullptr) {
    lab::ScenarioResult r = lab::ReadScenario(scenario.dump(), content, probe);
    EXPECT_EQ(r.error, "") << scenario.dump();
    if (!r.error.empty()) return {};
    const lab::LabPlan plan = lab::MakePlan(std::move(r.scenario), content);
    return lab::RunBattle(plan, 1, log);
}

// The event log's lines, each a JSON object.
std::vector<json> LogLines(std::FILE* log) {
    std::vector<json> lines;
    std::rewind(log);
    std::string line;
    for (int c; (c = std::fgetc(log)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(json::parse(line));
        line.clear();
    }
    return lines;
}

TEST(ExtremeUnits, EveryKindAtTheEndsOfItsRangesFightsThroughItsAbilities) {
    const GameContent content = ShippedContent();
    lab::KindProbe probe;
    RegisterAllKinds();
    int fights = 0;
    for (const std::string& kind : UnitKinds::Names()) {
        for (const bool top : {true, false}) {
            const json fields = FieldsAtEnd(probe, kind, top);
            const json scenario = {
                {"frameTime", 1.0 / 30}, {"maxSeconds", 4}, {"prefs", StrongestHeroPrefs("Avenger")},
                {"units",
                 {{{"template", "Avenger"}, {"side", "hero"}, {"kind", kind}, {"base", fields}},
                  {{"template", "Goblin"}, {"side", "enemy"}, {"kind", kind}, {"level", top ? 100000 : 1},
                   {"base", fields}}}}};
            const lab::BattleOutcome outcome = Fight(scenario, content, probe);
            EXPECT_EQ(outcome.failure, "") << kind;
            ++fights;
        }
    }
    EXPECT_GT(fights, 20);
}

// The player's strongest hero has more life than an int holds before its level, items and
// bonus are counted; held at the top, it beats a goblin instead of starting with a negative life.
TEST(ExtremeUnits, LifeBeyondTheIntRangeStaysAtItsTopAndWins) {
    const GameContent content = ShippedContent();
    lab::KindProbe probe;
    const json scenario = {
        {"frameTime", 1.0 / 30},
        {"maxSeconds", 60},
        {"prefs", StrongestHeroPrefs("Avenger")},
        {"units",
         {{{"template", "Avenger"}, {"side", "hero"}, {"base", {{"allLife", 10'000'000}, {"percentLifeForLevel", 1000}}}},
          {{"template", "Goblin"}, {"side", "enemy"}, {"level", 1}}}}};
    std::FILE* log = std::tmpfile();
    ASSERT_TRUE(log);
    EXPECT_EQ(Fight(scenario, content, probe, log).result, lab::BattleResult::win);
    const std::vector<json> lines = LogLines(log);
    std::fclose(log);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().value("allLife", 0), INT32_MAX) << lines.front().dump();
    EXPECT_EQ(lines.back().value("lifeHero", 0), INT32_MAX) << lines.back().dump();
}

}  // namespace
}  // namespace tf
