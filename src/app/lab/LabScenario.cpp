/*
 * Turns the JSON text of a scenario into a checked Scenario, or into one error line that says
 * where the problem is. Read handles the top-level keys first and the units after them, because
 * the mode decides whether units are allowed. Each unit starts from a template in the game
 * content, takes its own keys, and then has its field changes tried on a sample unit from the
 * KindProbe. Every check reports through Fail, and the first failure ends the reading.
 */
#include "abilities/AllKinds.h"
#include "app/lab/LabScenario.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/ToolCommand.h"
#include "app/lab/LabKinds.h"
#include "content/FieldJson.h"
#include "content/FieldRanges.h"
#include "content/GameContent.h"
#include "content/JsonEntry.h"
#include "content/UnitContent.h"
#include "platform/JsonText.h"
#include "units/HeroFields.h"
#include "units/UnitKinds.h"

namespace tf::lab {

// These spellings are also what Reader::Mode accepts, so a new mode needs a case here and a place
// in the list there.
const char* ModeName(LabMode mode) {
    switch (mode) {
        case LabMode::fight: return "fight";
        case LabMode::campaign: return "campaign";
        case LabMode::arena: return "arena";
        case LabMode::prison: return "prison";
    }
    return "fight";
}

namespace {

using nlohmann::json;

// Heroes are searched first, so a name present in both lists finds the hero. The pointer leads
// into `content` and is valid only while its lists stay unchanged.
const UnitContent* FindTemplate(const GameContent& content, std::string_view name) {
    for (const auto* list : {&content.heroes, &content.enemies})
        for (const UnitContent& u : *list)
            if (u.recipe.name == name) return &u;
    return nullptr;
}

bool IsTemplateField(std::string_view name) {
    return std::any_of(std::begin(kTemplateFields), std::end(kTemplateFields),
                       [&](const char* f) { return name == f; });
}

std::string Quoted(std::string_view s) { return BriefJson(json(std::string(s))); }

// Positions are world units; the field is a few dozen wide.
constexpr double kMaxCoordinate = 10000;
// A frame shorter than this would leave game time standing still in whole microseconds.
constexpr double kMinFrameTime = 0.001;

// Reads the scenario; the first problem stops it and is kept in `error`.
class Reader {
public:
    Reader(const GameContent& content, KindProbe& probe) : content(content), probe(probe) {}

    // Returns false so that a check can report and leave in one statement. The first message is
    // kept; with a place it reads like "units[2].side: ...", and with an empty one it stands
    // alone.
    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // Unknown keys are refused, so a misspelt one cannot pass unnoticed, and "about" is checked
    // but not stored. When this returns false, `out` may already be partly filled.
    bool Read(const json& root, Scenario& out) {
        if (!root.is_object()) return Fail("", "a scenario is a JSON object, found " + std::string(JsonKindName(root)));
        for (auto it = root.begin(); it != root.end(); ++it) {
            const std::string& k = it.key();
            const json& v = *it;
            bool ok = true;
            if (k == "seed") ok = Seed(v, out);
            else if (k == "frameTime") ok = Seconds(k, v, kMinFrameTime, 1.0, out.frameTime);
            else if (k == "maxSeconds") ok = Seconds(k, v, 0, 1e6, out.maxSeconds);
            else if (k == "prefs") ok = Prefs(v, out);
            else if (k == "mode") ok = Mode(v, out);
            else if (k == "units") continue;  // after the mode
            else if (k == "about") ok = v.is_string() || Fail(k, "is a text describing the scenario");
            else ok = Fail(k, "unknown key; a scenario has seed, frameTime, maxSeconds, prefs, mode, units, about");
            if (!ok) return false;
        }
        const json* units = root.contains("units") ? &root.at("units") : nullptr;
        // Here the mere presence of "units" is refused, even as an empty list.
        if (out.mode != LabMode::fight) {
            if (units)
                return Fail("units", std::string("mode \"") + ModeName(out.mode) +
                                         "\" sets the level up from prefs; only a \"fight\" lists units");
            return true;
        }
        if (!units) return Fail("units", "a fight needs its list of units");
        if (!units->is_array() || units->empty()) return Fail("units", "expected a list of at least one unit");
        int heroSlot = 0, enemies = 0;
        for (std::size_t i = 0; i < units->size(); ++i) {
            LabUnit u;
            // Set before the unit is read, because its error messages begin with it. Counting
            // starts at 0.
            u.where = "units[" + std::to_string(i) + "]";
            if (!Unit((*units)[i], u)) return false;
            // The count goes up before the comparison, so the unit that reaches the limit is
            // accepted and the next one refused. A unit of the other side does not touch this
            // count.
            if (u.side == HeroLogic::Person::hero && ++heroSlot > kMaxHeroSideUnits)
                return Fail(u.where, "a fight has at most " + std::to_string(kMaxHeroSideUnits) + " hero-side units");
            if (u.side == HeroLogic::Person::enemy && ++enemies > kMaxEnemySideUnits)
                return Fail(u.where, "a fight has at most " + std::to_string(kMaxEnemySideUnits) + " enemy-side units");
            out.units.push_back(std::move(u));
        }
        return true;
    }

    std::string error;

private:
    // Accepts the whole unsigned 64-bit range. The JSON library stores a number written with a
    // point or an exponent as a float, so 5 is taken while 5.0 and 1e3 are refused.
    bool Seed(const json& v, Scenario& out) {
        if (v.is_number_unsigned()) {
            out.seed = v.get<uint64_t>();
            return true;
        }
        if (v.is_number_integer() && v.get<int64_t>() >= 0) {
            out.seed = static_cast<uint64_t>(v.get<int64_t>());
            return true;
        }
        return Fail("seed", "expected a whole number 0 or more, found " + BriefJson(v));
    }

    // Zero is refused even when `min` is 0, and both limits are otherwise inclusive: with a
    // minimum of 0.001, 0.0005 fails and 0.001 passes. The key stays unset in the scenario when
    // the file does not give it.
    bool Seconds(const std::string& key, const json& v, double min, double max, std::optional<double>& into) {
        if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() < min || v.get<double>() > max)
            return Fail(key, std::string("expected seconds ") + (min > 0 ? "from " + json(min).dump() : "above 0") +
                                 " and at most " + json(max).dump() + ", found " + BriefJson(v));
        into = v.get<double>();
        return true;
    }

    // The way a number is written decides the type it is saved as: 5 becomes an int and 5.0 a
    // float.
    bool Prefs(const json& v, Scenario& out) {
        if (!v.is_object()) return Fail("prefs", "expected an object of saved keys");
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string where = "prefs." + it.key();
            if (it.key().empty()) return Fail("prefs", "a saved key needs a name");
            const json& p = *it;
            if (p.is_number_integer()) {
                // Unsigned values are compared as unsigned, because reading them as int64 first
                // could wrap: 18446744073709551615 would turn into -1 and seem to fit.
                const bool fits = p.is_number_unsigned() ? p.get<uint64_t>() <= uint64_t{INT32_MAX}
                                                         : p.get<int64_t>() >= INT32_MIN && p.get<int64_t>() <= INT32_MAX;
                if (!fits) return Fail(where, BriefJson(p) + " does not fit a saved int");
                out.prefs.emplace_back(it.key(), static_cast<int32_t>(p.get<int64_t>()));
            } else if (p.is_number_float()) {
                const double d = p.get<double>();
                // Checked before the cast, since converting a double outside the range of float is
                // undefined. 1e39 is stopped here.
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
                    return Fail(where, BriefJson(p) + " does not fit a saved float");
                out.prefs.emplace_back(it.key(), static_cast<float>(d));
            } else if (p.is_string()) {
                out.prefs.emplace_back(it.key(), p.get<std::string>());
            } else {
                return Fail(where, "a saved value is an int, a float or a text, not " + std::string(JsonKindName(p)));
            }
        }
        return true;
    }

    bool Mode(const json& v, Scenario& out) {
        // A value that is not text is turned into its JSON text, so it matches no mode and the
        // message can still show it.
        const std::string m = v.is_string() ? v.get<std::string>() : BriefJson(v);
        for (LabMode mode : {LabMode::fight, LabMode::campaign, LabMode::arena, LabMode::prison})
            if (m == ModeName(mode)) {
                out.mode = mode;
                return true;
            }
        return Fail("mode", Quoted(m) + " is not one of fight, campaign, arena, prison");
    }

    bool Number(const LabUnit& u, const char* key, const json& v, float& into) {
        // Written as "not within" rather than "above", so a NaN would be refused too. Both ends of
        // the range are allowed.
        if (!v.is_number() || !(std::fabs(v.get<double>()) <= kMaxCoordinate))
            return Fail(u.where + "." + key, "expected a number from -" + json(kMaxCoordinate).dump() + " to " +
                                                 json(kMaxCoordinate).dump() + ", found " + BriefJson(v));
        into = static_cast<float>(v.get<double>());
        return true;
    }

    // Order matters here: the template gives the default kind, the loop may replace it, and only
    // then can fields be checked against the kind the unit will really have.
    bool Unit(const json& v, LabUnit& u) {
        if (!v.is_object()) return Fail(u.where, "a unit is an object with at least a template");
        // `at` throws on a missing key, so `contains` has to come first.
        if (!v.contains("template") || !v.at("template").is_string())
            return Fail(u.where + ".template", "every unit names its template (text)");
        u.templateName = v.at("template").get<std::string>();
        const UnitContent* t = FindTemplate(content, u.templateName);
        if (!t) return Fail(u.where + ".template", "no unit template " + Quoted(u.templateName) + " (tenfold lab --list shows them)");
        u.kind = t->recipe.kind;

        Vec2 at{};
        bool hasX = false, hasY = false;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& k = it.key();
            const json& f = *it;
            // The JSON library walks keys in alphabetical order, so "base" comes up before "kind".
            // Handled in this loop, its fields would be tested against the template's kind even
            // where the unit overrides it.
            if (k == "template" || k == "base" || k == "set") continue;  // base and set after the kind
            if (k == "side") {
                const std::string s = f.is_string() ? f.get<std::string>() : BriefJson(f);
                if (s == "hero") u.side = HeroLogic::Person::hero;
                else if (s == "enemy") u.side = HeroLogic::Person::enemy;
                else return Fail(u.where + ".side", Quoted(s) + " is not one of hero, enemy");
            } else if (k == "x") {
                if (!Number(u, "x", f, at.x)) return false;
                hasX = true;
            } else if (k == "y") {
                if (!Number(u, "y", f, at.y)) return false;
                hasY = true;
            } else if (k == "level") {
                // The unsigned test comes before the signed reads, because a value above the int64
                // range would change when converted.
                if (!f.is_number_integer() || (f.is_number_unsigned() && f.get<uint64_t>() > 100000) ||
                    f.get<int64_t>() < 1 || f.get<int64_t>() > 100000)
                    return Fail(u.where + ".level", "expected a whole number from 1 to 100000, found " + BriefJson(f));
                u.level = static_cast<int>(f.get<int64_t>());
            } else if (k == "kind") {
                const std::string kind = f.is_string() ? f.get<std::string>() : BriefJson(f);
                // The registry has to be filled before it is asked. Other code in the lab makes
                // the same call, so it must bear being repeated.
                RegisterAllKinds();
                if (!UnitKinds::Has(kind))
                    return Fail(u.where + ".kind", "unknown unit kind " + Quoted(kind) + " (tenfold lab --list shows them)");
                u.kind = kind;
                u.kindOverridden = true;
            } else {
                return Fail(u.where + "." + k, "unknown key; a unit has template, side, x, y, level, kind, base, set");
            }
        }
        // A lone coordinate is refused, as the other would silently be 0. With neither, `position`
        // is left as it was.
        if (hasX != hasY) return Fail(u.where, "give both x and y, or neither for the default position");
        if (hasX) u.position = at;
        // Tested after the loop because "level" is read before "side", so the side is not known
        // when the level is met. For a template named "X" the message points to the saved key
        // "X_lvl".
        if (u.level && u.side == HeroLogic::Person::hero)
            return Fail(u.where + ".level", "a hero-side unit takes its saved level; give it in prefs as " +
                                                Quoted(u.templateName + "_lvl"));

        // Each call makes its own sample unit, so "set" is not tried on top of the values from
        // "base".
        if (v.contains("base") && !Fields(u, v.at("base"), "base", true)) return false;
        if (v.contains("set") && !Fields(u, v.at("set"), "set", false)) return false;
        return true;
    }

    // A template field may name a unit template of either side or one of the probe's shared
    // templates.
    bool TemplateExists(const std::string& name) const {
        if (FindTemplate(content, name)) return true;
        const auto& shared = probe.SharedTemplates();
        return std::find(shared.begin(), shared.end(), name) != shared.end();
    }

    // Completes the message about an unknown field by naming the kinds that do have it, joined
    // with commas. It creates two sample units for every registered kind, which is acceptable only
    // because it runs once, on the way to a failure.
    std::string KindsWithField(const std::string& name) {
        std::string kinds;
        for (const std::string& k : UnitKinds::Names()) {
            const auto own = probe.OwnFields(k);
            if (std::find(own.begin(), own.end(), name) != own.end()) kinds += (kinds.empty() ? "" : ", ") + k;
        }
        if (kinds.empty()) return " (tenfold lab --list shows every field)";
        return "; it is a field of " + kinds + " (give the unit that \"kind\")";
    }

    // Each field is tried on a fresh unit of the unit's kind, so a name or a value the
    // kind does not take is refused here and never half-applied in a battle.
    bool Fields(LabUnit& u, const json& v, const char* what, bool isBase) {
        const std::string where = u.where + "." + what;
        if (!v.is_object()) return Fail(where, "expected an object of unit fields by name");
        // One sample serves the whole object, so each field is set with the earlier ones already
        // in place.
        HeroLogic* unit = probe.Fresh(u.kind);
        if (!unit) return Fail(u.where + ".kind", "unknown unit kind " + Quoted(u.kind));
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& name = it.key();
            // Fields that name a template are kept apart in `baseTemplates`, and only under
            // "base". Under "set" the same name gets no such treatment and is looked up as an
            // ordinary field.
            if (isBase && IsTemplateField(name)) {
                if (!it->is_string() || !TemplateExists(it->get<std::string>()))
                    return Fail(where + "." + name, "expected the name of a template, found " + BriefJson(*it));
                u.baseTemplates[name] = it->get<std::string>();
                continue;
            }
            const FieldInfo* field = unit->FindField(name);
            if (!field) return Fail(where + "." + name, "unknown field of " + u.kind + KindsWithField(name));
            // The field is passed along so that the conversion can take account of what it holds.
            std::optional<FieldValue> value = JsonToFieldValue(*it, field);
            if (!value) return Fail(where + "." + name, "cannot be a unit field value: " + BriefJson(*it));
            // The range is checked before the setter runs, so a value outside it never reaches
            // even the sample unit.
            if (std::string e = FieldRangeError(name, *value); !e.empty()) return Fail(where + "." + name, e);
            // The sample gets the value before it is moved into the scenario; the other way round,
            // the setter would be given a moved-from value.
            if (FieldResult r = field->set(*unit, *value); !r) return Fail(where + "." + name, r.error);
            (isBase ? u.base : u.set).push_back({name, std::move(*value)});
        }
        return true;
    }

    const GameContent& content;
    KindProbe& probe;
};

}  // namespace

// The scenario in the result is meant for use only when `error` is empty, since a refused one can
// hold whatever was read before the problem.
ScenarioResult ReadScenario(std::string_view text, const GameContent& content, KindProbe& probe) {
    ScenarioResult result;
    JsonTextResult parsed = ParseJsonText(text);
    if (!parsed.value) {
        result.error = "not readable as JSON: " + parsed.error;
        return result;
    }
    Reader reader(content, probe);
    // Messages can quote text from the file, so they are passed through OneLine before they are
    // handed out.
    if (!reader.Read(*parsed.value, result.scenario)) result.error = tool::OneLine(reader.error);
    return result;
}

}  // namespace tf::lab
