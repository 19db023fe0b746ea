/*
 * Turns script text into typed steps and refuses a faulty script before any of it runs. ReadSteps
 * parses the JSON and gives it to a Checker, which finds the step name in each object and then
 * tests the value by the step's kind, looking member names up on a probe game. The checker also
 * follows start and quit through the list, so a step that needs a running game is refused where
 * there would be none. The runner builds on this and uses accepted values without testing them all
 * again.
 */
#include "app/script/ScriptSteps.h"

#include "app/ToolCommand.h"
#include "app/script/ScriptGame.h"

#include <cctype>
#include <cmath>
#include "engine/Widgets.h"
#include "platform/JsonText.h"
#include "profile/KeyCatalogue.h"

namespace tf::script {

namespace {

using json = nlohmann::ordered_json;

struct StepName_ {
    const char* name;
    StepKind kind;
};
// Read in both directions: from name to kind when a step is parsed, and from kind to name in
// StepName. A kind without an entry cannot be written in a script. The order is also that of the
// list in the error for a missing step name.
constexpr StepName_ kSteps[] = {
    {"prefs", StepKind::prefs},         {"set", StepKind::set},
    {"resource", StepKind::resource},   {"clock", StepKind::clock},
    {"clockShift", StepKind::clockShift}, {"elapse", StepKind::elapse},
    {"internet", StepKind::internet},   {"http", StepKind::http},
    {"video", StepKind::video},         {"start", StepKind::start},
    {"quit", StepKind::quit},           {"background", StepKind::background},
    {"foreground", StepKind::foreground}, {"wait", StepKind::wait},
    {"frames", StepKind::frames},       {"until", StepKind::until},
    {"call", StepKind::call},           {"tap", StepKind::tap},
    {"input", StepKind::input},         {"slide", StepKind::slide},
    {"key", StepKind::key},             {"read", StepKind::read},
    {"field", StepKind::field},         {"label", StepKind::label},
    {"screen", StepKind::screen},
    {"screenshot", StepKind::screenshot},
};

// The event names an until may wait for. A name outside this list is refused at once; otherwise
// the mistake would show only when the time limit ran out.
const char* kEvents[] = {"usage", "statistics", "log",    "window", "notification", "sound",
                         "music", "http",       "link",   "device", "commit"};

// CheckJsonKind returns an empty text when the value fits, and otherwise words for what it found
// instead.
bool IsInt(const json& v) { return CheckJsonKind(MemberKind::integer, v).empty(); }

// Passes over anything that is not a text. Its callers have put the value through NamesShape
// first, so nothing is dropped there.
std::vector<std::string> Names(const json& v) {
    std::vector<std::string> out;
    if (v.is_string()) out.push_back(v.get<std::string>());
    else if (v.is_array())
        for (const json& e : v)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// Accepts a non-empty text, or a non-empty list of non-empty texts. Both [] and ["a", ""] are
// refused.
bool NamesShape(const json& v) {
    if (v.is_string()) return !v.get<std::string>().empty();
    if (!v.is_array() || v.empty()) return false;
    for (const json& e : v)
        if (!e.is_string() || e.get<std::string>().empty()) return false;
    return true;
}

// Serves one script: `started` carries over from step to step, so checking a second script with
// the same object would begin in the state the first one left.
class Checker {
public:
    explicit Checker(ScriptGame& probe) : probe(probe) {}

    // Stops at the first bad step, with the good ones before it already in `out`; the list is
    // complete only if the returned text is empty. Steps are counted from 0, as in the runner's
    // output.
    std::string Check(const json& file, std::vector<Step>& out) {
        if (!file.is_array()) return "a script is a JSON array of steps";
        for (std::size_t i = 0; i < file.size(); ++i) {
            where = "step " + std::to_string(i);
            Step s;
            std::string why = One(file[i], s);
            if (!why.empty()) return where + ": " + why;
            out.push_back(std::move(s));
        }
        return "";
    }

private:
    std::string One(const json& v, Step& s) {
        if (!v.is_object()) return "a step is an object such as {\"start\": {}}";
        const StepName_* found = nullptr;
        // Goes through all the keys, so "args" or "max" may stand before the step name, and a
        // second name is noticed: {"tap": "OK", "wait": 1} is refused.
        for (auto it = v.begin(); it != v.end(); ++it) {
            for (const StepName_& k : kSteps)
                if (it.key() == k.name) {
                    if (found) return "one step per object (\"" + std::string(found->name) + "\" and \"" + it.key() + "\")";
                    found = &k;
                }
        }
        if (!found) {
            std::string all;
            for (const StepName_& k : kSteps) all += (all.empty() ? "" : ", ") + std::string(k.name);
            return "no step name; a step is one of " + all;
        }
        s.kind = found->kind;
        s.value = v.at(found->name);
        // Whatever is left must be "args" on a call or "max" on an until. A misspelt option such
        // as "maxx" is therefore an error and not silently ignored.
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == found->name) continue;
            if (s.kind == StepKind::call && it.key() == "args") continue;
            if (s.kind == StepKind::until && it.key() == "max") continue;
            return "\"" + it.key() + "\" is not part of a \"" + found->name + "\" step";
        }
        if (s.kind == StepKind::call && v.contains("args")) s.args = v.at("args");
        if (s.kind == StepKind::until && v.contains("max")) {
            const json& m = v.at("max");
            // The type is tested first because reading a text as a double would throw.
            if (!m.is_number() || !(m.get<double>() > 0) || m.get<double>() > 86400)
                return "\"max\" is seconds above 0 (at most a day)";
            s.max = m.get<double>();
        }
        return Kind(s);
    }

    // Judges by the position in the script, not by a real game: the result is empty if a start
    // came earlier with no quit since.
    std::string NeedsGame(const char* what) const {
        return started ? "" : std::string("\"") + what + "\" needs a running game; put a \"start\" before it";
    }

    // Tests the value of one step; an empty text accepts it. Steps that act on a game have their
    // value tested before NeedsGame, so if both are wrong the message is about the value.
    std::string Kind(Step& s) {
        const std::string name = StepName(s.kind);
        switch (s.kind) {
            case StepKind::prefs: return Prefs(s.value);
            case StepKind::set: return Set(s.value);
            case StepKind::start:
            case StepKind::quit:
            case StepKind::background:
            case StepKind::foreground: {
                // An empty object, null and true all count as "nothing".
                if (!(s.value.is_null() || s.value == true || (s.value.is_object() && s.value.empty())))
                    return "\"" + name + "\" takes nothing: {\"" + name + "\": {}}";
                if (s.kind == StepKind::start) {
                    if (started) return "the game is already running; \"quit\" first";
                    started = true;
                    return "";
                }
                // Worked out before `started` is cleared; the other way round every quit would be
                // refused. Clearing it then allows start, quit, start, while start, start is
                // refused above.
                std::string why = NeedsGame(name.c_str());
                if (s.kind == StepKind::quit) started = false;
                return why;
            }
            case StepKind::wait:
                if (!s.value.is_number() || s.value.get<double>() < 0 || s.value.get<double>() > 86400 * 7)
                    return "\"wait\" takes seconds from 0 (at most a week)";
                return NeedsGame("wait");
            // Asks for no running game, and neither does clockShift: both act on the clock of the
            // services, which exists between games too. A script can thus let time pass while the
            // game is closed.
            case StepKind::elapse:
                if (!s.value.is_number() || s.value.get<double>() < 0 || s.value.get<double>() > 86400.0 * 400)
                    return "\"elapse\" takes seconds from 0 (at most 400 days)";
                return "";
            case StepKind::clockShift:
                if (!s.value.is_number() || std::abs(s.value.get<double>()) > 86400.0 * 400)
                    return "\"clockShift\" takes seconds, forward or back (at most 400 days)";
                return "";
            case StepKind::screen: {
                const json& v = s.value;
                // The order of the tests matters: the size comes before the elements are touched,
                // and the integer test before they are read as int. [390, 844] passes, while [390]
                // already fails on the size.
                const bool fits = v.is_array() && v.size() == 2 && IsInt(v[0]) && IsInt(v[1]) && v[0].get<int>() >= 64 &&
                                  v[1].get<int>() >= 64 && v[0].get<int>() <= 4096 && v[1].get<int>() <= 4096;
                if (!fits) return "\"screen\" takes a width and a height in pixels, 64 to 4096: [390, 844]";
                return "";
            }
            case StepKind::screenshot:
                if (!s.value.is_string() || !s.value.get<std::string>().ends_with(".png"))
                    return "\"screenshot\" takes the name of a .png file";
                return NeedsGame("screenshot");
            case StepKind::frames:
                if (!IsInt(s.value) || s.value.get<int>() < 0) return "\"frames\" takes a whole number from 0";
                return NeedsGame("frames");
            case StepKind::until: {
                if (!s.value.is_object() || !s.value.contains("event") || !s.value.at("event").is_string())
                    return "\"until\" takes an event pattern such as {\"event\": \"window\", \"name\": \"windowWin\"}";
                const std::string e = s.value.at("event").get<std::string>();
                bool known = false;
                // Only the event name is held against a list. Other entries of the pattern, such
                // as "name", are compared with the events while the script runs.
                for (const char* k : kEvents) known = known || e == k;
                if (!known) return "\"" + e + "\" is not an event the script reports";
                return NeedsGame("until");
            }
            case StepKind::call: {
                if (!s.value.is_string()) return "\"call\" names an operation";
                if (!s.args.is_array()) return "\"args\" is a list";
                // The probe only tells what the member is and which arguments it takes. The
                // operation itself is run later, on the script's own game.
                ResolvedName r = probe.Resolve(s.value.get<std::string>());
                if (!r.member) return r.error;
                if (r.member->kind != MemberKind::operation)
                    return "\"" + s.value.get<std::string>() + "\" is a field; \"call\" takes an operation";
                std::string why = probe.TableOf(s.value.get<std::string>()).CheckArgs(*r.member, s.args);
                if (!why.empty()) return why;
                return NeedsGame("call");
            }
            case StepKind::tap:
                // Only the shape can be tested here, since the buttons on show depend on the state
                // of the game when the step runs.
                if (!s.value.is_string() || s.value.get<std::string>().empty()) return "\"tap\" takes a button's label";
                return NeedsGame("tap");
            case StepKind::key:
                if (s.value != "back") return "\"key\" takes \"back\"";
                return NeedsGame("key");
            case StepKind::resource: return Resource(s.value);
            case StepKind::clock:
                if (!s.value.is_string() || !ParseClockSetting(s.value.get<std::string>()))
                    return "\"clock\" takes a local time such as \"2026-12-23 10:00:00\", with an offset such as "
                           "\"+02:00\" if it is not universal time";
                return "";
            case StepKind::internet:
                if (!s.value.is_boolean()) return "\"internet\" takes true or false";
                return "";
            case StepKind::http:
                // Comparing a value of another type with a text gives false and does not throw, so
                // this can stand before the type test.
                if (s.value == "offline") return "";
                if (!s.value.is_object()) return "\"http\" takes the answer's headers, such as {\"date\": \"...\"}, or \"offline\"";
                for (auto it = s.value.begin(); it != s.value.end(); ++it)
                    if (it.key().empty() || !it->is_string()) return "\"http\" headers are names with texts";
                return "";
            case StepKind::video:
                if (!VideoOutcome(s.value)) return "\"video\" takes \"reward\", \"failLoad\", \"failShow\" or \"closeEarly\"";
                return "";
            case StepKind::input:
            case StepKind::slide: {
                const bool slide = s.kind == StepKind::slide;
                if (!s.value.is_object() || s.value.empty())
                    return slide ? "\"slide\" takes sliders and values, such as {\"musicSlider\": 0}"
                                 : "\"input\" takes input fields and texts, such as {\"playerName\": \"Ann\"}";
                for (auto it = s.value.begin(); it != s.value.end(); ++it) {
                    ResolvedName r = probe.Resolve(it.key());
                    if (!r.member) return r.error;
                    // Null if the member is not an object, has no getter, or has nothing behind it
                    // on the probe. All three then end in the same "is not a" message below.
                    SceneObject* o = r.member->kind == MemberKind::object && r.member->object ? r.member->object() : nullptr;
                    if (slide && !(o && o->GetComponent<Slider>())) return "\"" + it.key() + "\" is not a slider";
                    if (!slide && !(o && o->GetComponent<InputField>())) return "\"" + it.key() + "\" is not an input field";
                    if (slide && !FitsFloat(*it)) return "\"" + it.key() + "\" slides to a number";
                    if (!slide && !it->is_string()) return "\"" + it.key() + "\" takes a text";
                }
                return NeedsGame(name.c_str());
            }
            case StepKind::read:
                if (!NamesShape(s.value)) return "\"read\" takes a saved key or a list of them";
                // Accepting only catalogue keys is what lets the runner use the key's kind without
                // a test.
                for (const std::string& k : Names(s.value))
                    if (!CatalogueKind(k)) return "\"" + k + "\" is not a saved key of the game";
                return "";
            case StepKind::field:
            case StepKind::label:
                if (!NamesShape(s.value)) return "\"" + name + "\" takes a member name or a list of them";
                for (const std::string& n : Names(s.value)) {
                    ResolvedName r = probe.Resolve(n);
                    if (!r.member) return r.error;
                    if (r.member->kind == MemberKind::operation) return "\"" + n + "\" is an operation, not a field";
                    // The one test that label has beyond those of field: the member must show
                    // text, alone or as a list.
                    if (s.kind == StepKind::label && !IsLabel(*r.member)) return "\"" + n + "\" is not a label";
                }
                return NeedsGame(name.c_str());
        }
        return "";
    }

    // A list passes unless one of its objects lacks a Label. Empty places are skipped, so a list
    // that is empty on the probe passes too; the runner reads an empty place as an empty text.
    static bool IsLabel(const Member& m) {
        if (m.kind == MemberKind::object) {
            SceneObject* o = m.object ? m.object() : nullptr;
            return o && o->GetComponent<Label>();
        }
        if (m.kind == MemberKind::list && m.objectAt) {
            for (std::size_t i = 0; i < m.size(); ++i) {
                SceneObject* o = m.objectAt(i);
                if (o && !o->GetComponent<Label>()) return false;
            }
            return true;
        }
        return false;
    }

    static std::string Resource(const json& v) {
        if (!v.is_object() || v.empty())
            return "\"resource\" takes paths and texts, such as {\"Ranking/Month_1.txt\": \"...\"} (null takes one away)";
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& path = it.key();
            // Emptiness is tested first because front() needs at least one character. Two dots are
            // refused wherever they stand, so "a..b.txt" fails as well as "../x.txt".
            if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
                return "\"" + path + "\" is not a path inside the assets folder";
            if (!it->is_string() && !it->is_null()) return "\"" + path + "\" takes a text, or null to take it away";
        }
        return "";
    }

    // The key's kind in the catalogue decides which JSON type is accepted. The runner picks its
    // setter by the same kind, so a value that passes here can be read as the type it will ask
    // for.
    std::string Prefs(const json& v) {
        if (!v.is_object() || v.empty()) return "\"prefs\" takes an object of saved keys and values";
        for (auto it = v.begin(); it != v.end(); ++it) {
            const auto kind = CatalogueKind(it.key());
            if (!kind) return "\"" + it.key() + "\" is not a saved key of the game";
            const bool fits = *kind == SaveKind::integer ? IsInt(*it)
                              : *kind == SaveKind::number ? FitsFloat(*it)
                                                          : it->is_string();
            if (!fits)
                return "\"" + it.key() + "\" is saved as " + SaveKindName(*kind) + ", not as " + BriefJson(*it);
        }
        return "";
    }

    // Allowed both before a start and during a game, so NeedsGame is not asked. The setter is not
    // called on the probe: if it refuses a value of the right kind, that shows when the value is
    // applied to the script's game.
    std::string Set(const json& v) {
        if (!v.is_object() || v.empty()) return "\"set\" takes an object of members and values";
        for (auto it = v.begin(); it != v.end(); ++it) {
            ResolvedName r = probe.Resolve(it.key());
            if (!r.member) return r.error;
            const Member& m = *r.member;
            if (m.kind == MemberKind::operation) return "\"" + it.key() + "\" is an operation; use \"call\"";
            if (!m.set) return "\"" + it.key() + "\" cannot be set";
            const std::string got = CheckJsonKind(m.kind, *it);
            if (!got.empty()) return "\"" + it.key() + "\" is " + MemberKindName(m.kind) + ", not " + got;
        }
        return "";
    }

    ScriptGame& probe;
    std::string where;
    // Whether a game would be running after the steps checked so far. Only start and quit change
    // it.
    bool started = false;
};

}  // namespace

// Empty for anything else, values that are not texts included, as such a comparison is simply
// false. The checker uses this as its test, and the runner relies on it when it dereferences the
// result.
std::optional<FakeRewardedVideo::Outcome> VideoOutcome(const nlohmann::ordered_json& v) {
    using O = FakeRewardedVideo::Outcome;
    if (v == "reward") return O::reward;
    if (v == "failLoad") return O::failLoad;
    if (v == "failShow") return O::failShow;
    if (v == "closeEarly") return O::closeEarly;
    return std::nullopt;
}

// Splits the text after 19 characters into a local time and an optional offset. For "2026-12-23
// 10:00:00+02:00" the rest is "+02:00", which gives 2 * 3600 = 7200 seconds; "-03:30" gives -(3 *
// 3600 + 30 * 60) = -12600. A text with no offset leaves the offset as ClockSetting initialises
// it.
std::optional<ClockSetting> ParseClockSetting(const std::string& text) {
    constexpr std::size_t kTime = 19;  // "YYYY-MM-DD HH:MM:SS"
    ClockSetting c;
    const auto local = DateTime::Parse(std::string_view(text).substr(0, kTime));
    if (!local) return std::nullopt;
    c.local = *local;
    if (text.size() == kTime) return c;
    const std::string offset = text.substr(kTime);
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // have.
    auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(offset[i])) != 0; };
    // The length comes first because the later tests read up to offset[5]. A short form such as
    // "Z" or "+2:00" fails on it.
    if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || offset[3] != ':' || !digit(1) || !digit(2) ||
        !digit(4) || !digit(5))
        return std::nullopt;
    const char sign = offset[0];
    const int h = (offset[1] - '0') * 10 + (offset[2] - '0'), m = (offset[4] - '0') * 10 + (offset[5] - '0');
    // Hours and minutes are limited separately, so "+14:59" is accepted and "+15:00" is not.
    if (h > 14 || m > 59) return std::nullopt;
    c.utcOffsetSeconds = (sign == '-' ? -1 : 1) * (h * 3600 + m * 60);
    return c;
}

// Gives "?" for a kind that has no entry in the table, so callers never get a null pointer.
const char* StepName(StepKind kind) {
    for (const StepName_& k : kSteps)
        if (k.kind == kind) return k.name;
    return "?";
}

// An empty error means the script was accepted. Otherwise `steps` may still hold those before the
// faulty one, so the error has to be looked at first. The steps hold copies of their JSON values
// and do not depend on the parsed text.
StepsResult ReadSteps(std::string_view text, ScriptGame& probe) {
    StepsResult r;
    // Ordered: the keys of `prefs` and `set` take effect in file order.
    OrderedJsonTextResult parsed = ParseOrderedJsonText(text);
    if (!parsed.value) {
        r.error = "not JSON: " + parsed.error;
        return r;
    }
    const json& file = *parsed.value;
    Checker c(probe);
    r.error = tool::OneLine(c.Check(file, r.steps));
    return r;
}

}  // namespace tf::script
