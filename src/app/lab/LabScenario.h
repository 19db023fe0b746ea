#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "units/FieldValue.h"
#include "units/HeroLogic.h"

namespace tf {
struct GameContent;
}

namespace tf::lab {

class KindProbe;

// The most units a fight may list on each side: what `tenfold lab --bench` shows a battle to
// carry in good time (examples/lab/bench-50v50.json). A squad has ten slots; hero-side units
// past them fight from their listed places, as the lab never saves their placement.
inline constexpr int kMaxHeroSideUnits = 50;
inline constexpr int kMaxEnemySideUnits = 100;

enum class LabMode { fight, campaign, arena, prison };
const char* ModeName(LabMode mode);

using PrefValue = std::variant<int32_t, float, std::string>;

struct NamedValue {
    std::string name;
    FieldValue value;
};

struct LabUnit {
    std::string where;  // "units[2]", for messages
    std::string templateName;
    HeroLogic::Person side = HeroLogic::Person::hero;
    std::optional<Vec2> position;
    std::optional<int> level;  // enemy side only
    std::string kind;          // the kind it plays as (the template's unless overridden)
    bool kindOverridden = false;
    std::vector<NamedValue> base;                      // template settings, before the set-up
    std::map<std::string, std::string> baseTemplates;  // template fields in `base`, by template name
    std::vector<NamedValue> set;                       // after the set-up, in file order

    // The unit needs a template of its own (another kind or other settings).
    bool NeedsOwnTemplate() const { return kindOverridden || !base.empty() || !baseTemplates.empty(); }
};

struct Scenario {
    std::optional<uint64_t> seed;
    std::optional<double> frameTime;
    std::optional<double> maxSeconds;
    std::vector<std::pair<std::string, PrefValue>> prefs;  // in file order
    LabMode mode = LabMode::fight;
    std::vector<LabUnit> units;
};

struct ScenarioResult {
    Scenario scenario;
    std::string error;  // one line naming what is wrong; empty when the scenario is good
};

// Reads a scenario file and checks every name and value in it against the content and
// the unit kinds, so that a bad scenario is refused before anything runs.
ScenarioResult ReadScenario(std::string_view text, const GameContent& content, KindProbe& probe);

}  // namespace tf::lab
