/*
 * Carries out checked script steps against the game and writes a JSON line for each reported event
 * and each step carried out. A Runner takes the steps in order; each one changes the service
 * doubles, changes settings kept for the next start, or acts on the running game. The events a
 * step causes are printed before its own result line. Saved keys, clock and replaced texts belong
 * to the runner and not to the game, so they outlast a quit. The game pointer and several lookups
 * are used without a test, which relies on the step checker having refused scripts that would
 * leave them empty.
 */
#include "app/script/ScriptRun.h"

#include <cmath>
#include <memory>

#include "app/script/ScriptGame.h"
#include "app/script/ScriptServices.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RichText.h"
#include "engine/Widgets.h"
#include "menu/MainMenu.h"
#include "platform/HeaderHttpClient.h"
#include "platform/TableLocalisation.h"
#include "profile/KeyCatalogue.h"

namespace tf::script {

namespace {

using json = nlohmann::ordered_json;

// One name and a list of names give the same vector, so the callers need a single loop. An element
// that is not a string would throw here; the checker lets only non-empty texts through.
std::vector<std::string> Names(const json& v) {
    std::vector<std::string> out;
    if (v.is_string()) out.push_back(v.get<std::string>());
    else
        for (const json& e : v) out.push_back(e.get<std::string>());
    return out;
}

// Waiting-period end times read "0" when absent; every other text reads empty.
bool IsEndTimeKey(const std::string& key) {
    static const char* kPeriods[] = {"AdsArena", "AdsChest", "AdsCrystal", "AdsDaily", "AdsDoubleReward",
                                     "AdsMission", "AdsPig", "AdsPrison", "AdsRoulet"};
    for (const char* p : kPeriods)
        if (key == p) return true;
    return false;
}

// The kind is dereferenced untested because a read step is accepted only for keys in the
// catalogue. A key with no saved value gives the fallback passed here: 0 for the two numeric
// kinds, a text for the third.
Event ReadKey(const PreferenceStore& store, const std::string& key) {
    switch (*CatalogueKind(key)) {
        case SaveKind::integer: return store.GetInt(key, 0);
        case SaveKind::number: return Event(FloatJson(store.GetFloat(key, 0.f)));
        case SaveKind::text: return store.GetString(key, IsEndTimeKey(key) ? "0" : "");
    }
    return nullptr;
}

// Markup is taken out only for rich labels. A null object, or one without a Label, reads as an
// empty text, just like a label that shows nothing.
std::string SeenText(const SceneObject* o) {
    const Label* l = o ? o->GetComponent<Label>() : nullptr;
    if (!l) return "";
    return l->richText ? RichTextPlain(l->text) : l->text;
}

class Runner {
public:
    Runner(const GameContent& content, const ScriptSettings& settings, std::FILE* out)
        : shipped(content), settings(settings), out(out) {}

    // Stops at the first failing step and returns 1. In that case a running game is left to the
    // destructor, without the pause call that Quit makes.
    int Run(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Shifts the events back by one step, so that an until can match what the step before
            // it caused. The clear is needed because a moved-from vector has no guaranteed
            // contents.
            previousStep = std::move(thisStep);
            thisStep.clear();
            Event result;
            result["step"] = i;
            std::string error = One(steps[i], result);
            // Printed before the step's own line, on failure too, so a reader finds the causes
            // above the line that closes the step.
            Flush();
            if (!error.empty()) {
                Event failed;
                failed["step"] = i;
                failed["ok"] = false;
                failed["error"] = error;
                Line(failed);
                return 1;
            }
            Event line;
            line["step"] = i;
            line["ok"] = true;
            // Adds what the step put into its result, such as a file name or values read, after
            // the fixed entries. The step number is already in the line and is passed over.
            for (auto it = result.begin(); it != result.end(); ++it)
                if (it.key() != "step") line[it.key()] = it.value();
            Line(line);
        }
        // A script may end while the game still runs. It is closed as a quit step would close it,
        // and the Flush after it prints the events this causes.
        if (game) Quit();
        Flush();
        return 0;
    }

private:
    void Line(const Event& e) {
        const std::string s = Dump(e) + "\n";
        std::fwrite(s.data(), 1, s.size(), out);
    }
    // Takes the waiting events out of the sink. Each is printed first and moved into thisStep
    // second, since the move leaves nothing to print.
    void Flush() {
        for (Event& e : services.sink.Take()) {
            Line(e);
            thisStep.push_back(std::move(e));
        }
    }
    // The events the step before this one caused, and this one's so far (printed already).
    std::vector<Event> previousStep, thisStep;

    // Needs a game. The menu is told of the pause while the game still exists, so whatever it does
    // on a pause happens before the game is destroyed.
    void Quit() {
        if (game->scene.menu) game->scene.menu->OnPause(true);
        game.reset();
    }

    // Frames for `seconds` of real time, whole frames, at least one for any time above 0.
    static long FramesFor(double seconds) { return std::lround(seconds / kFrameTime); }

    // Carries out one step. An empty return means success and any other text becomes the error
    // that Run prints; values for the output line go into `result`.
    std::string One(const Step& s, Event& result) {
        switch (s.kind) {
            case StepKind::prefs:
                for (auto it = s.value.begin(); it != s.value.end(); ++it) {
                    // The catalogue picks the setter, not the JSON type: a whole number such as 1
                    // given for a number key is stored as a float.
                    switch (*CatalogueKind(it.key())) {
                        case SaveKind::integer: services.prefs.SetInt(it.key(), it->get<int32_t>()); break;
                        case SaveKind::number: services.prefs.SetFloat(it.key(), it->get<float>()); break;
                        case SaveKind::text: services.prefs.SetString(it.key(), it->get<std::string>()); break;
                    }
                }
                return "";
            case StepKind::set:
                if (!game) {
                    // Scene data: applied to the next game before its controllers start.
                    for (auto it = s.value.begin(); it != s.value.end(); ++it) sceneData.emplace_back(it.key(), *it);
                    return "";
                }
                return Set(s.value);
            case StepKind::start: {
                services.sink.frame = 0;  // frames count from each start
                // The order counts here: the game is built, then the waiting scene data is set on
                // it, and only then does Begin run. No earlier game is alive at this point,
                // because the checker refuses a start without a quit in between.
                game = std::make_unique<ScriptGame>(services, Content(), settings);
                for (auto& [name, value] : sceneData) {
                    std::string why = SetOne(name, value);
                    if (!why.empty()) return why;
                }
                // The waiting values serve one start only; a later start does not get them again.
                sceneData.clear();
                game->Begin();
                return "";
            }
            case StepKind::quit: Quit(); return "";
            case StepKind::background:
                if (game->scene.menu) game->scene.menu->OnPause(true);
                return "";
            case StepKind::foreground:
                if (game->scene.menu) game->scene.menu->OnPause(false);
                return "";
            case StepKind::wait:
                for (long f = FramesFor(s.value.get<double>()); f > 0; --f) game->Frame();
                return "";
            case StepKind::frames:
                for (int f = s.value.get<int>(); f > 0; --f) game->Frame();
                return "";
            case StepKind::until: {
                // What the step before caused counts too: a call that opens a window at once.
                for (const Event& e : previousStep)
                    if (Matches(e, s.value)) return "";
                // At least one frame runs, even if the limit rounds down to none.
                const long limit = std::max(1L, FramesFor(s.max));
                for (long f = 0; f < limit; ++f) {
                    game->Frame();
                    // The events are only looked at. Flush takes them after the step, so the one
                    // that matched is printed like the others.
                    for (const Event& e : services.sink.Pending())
                        if (Matches(e, s.value)) return "";
                }
                char seconds[32];
                // %g leaves out trailing zeros: a limit of 10 reads "10" and one of 2.5 reads
                // "2.5".
                std::snprintf(seconds, sizeof seconds, "%g", s.max);
                return "no " + Dump(Event(s.value)) + " within " + seconds + " s";
            }
            case StepKind::call: {
                // Looked up again although the checker did so already: that lookup was made on its
                // probe, while the member used here must belong to the running game.
                ResolvedName r = game->Resolve(s.value.get<std::string>());
                if (!r.member) return r.error;
                return game->TableOf(s.value.get<std::string>()).Call(*r.member, s.args);
            }
            case StepKind::tap: {
                std::string why;
                SceneObject* button = game->FindButton(s.value.get<std::string>(), why);
                if (!button) return why;
                return game->Tap(*button);
            }
            case StepKind::key: game->BackKey(); return "";
            case StepKind::resource:
                for (auto it = s.value.begin(); it != s.value.end(); ++it) Replace(it.key(), *it);
                return "";
            case StepKind::clock: {
                const ClockSetting c = *ParseClockSetting(s.value.get<std::string>());
                ManualClock& clock = services.doubles.clock;
                clock.SetUtcOffset(c.utcOffsetSeconds);
                clock.Set(c.local);
                // The running total and the skew on the clock are cleared together, so a later
                // clockShift counts from the newly set time.
                deviceShift = 0;
                clock.SetDeviceSkew(0);
                services.timerClock.NewMachine();
                return "";
            }
            case StepKind::internet: services.SetInternet(s.value.get<bool>()); return "";
            case StepKind::http:
                // Any headers object also ends an earlier "offline", since an object never equals
                // that text. The new headers replace the old set as a whole; "offline" leaves the
                // stored headers as they are.
                services.answers.offline = s.value == "offline";
                if (s.value.is_object()) {
                    HeaderHttpClient::Headers headers;
                    for (auto it = s.value.begin(); it != s.value.end(); ++it)
                        headers.emplace_back(it.key(), it->get<std::string>());
                    services.answers.headers = std::move(headers);
                }
                return "";
            case StepKind::video: services.doubles.ads.outcome = *VideoOutcome(s.value); return "";
            case StepKind::input:
                for (auto it = s.value.begin(); it != s.value.end(); ++it) {
                    InputField* f = Widget<InputField>(it.key());
                    if (!f) return "\"" + it.key() + "\" is not an input field";
                    f->SetText(it->get<std::string>());  // one typed change
                }
                return "";
            case StepKind::slide:
                for (auto it = s.value.begin(); it != s.value.end(); ++it) {
                    Slider* slider = Widget<Slider>(it.key());
                    if (!slider) return "\"" + it.key() + "\" is not a slider";
                    // Whether a slider can move depends on the game at this moment, so it is
                    // tested here and not when the script is read. Sliders earlier in the same
                    // step keep their new values.
                    if (!slider->interactable) return "the slider \"" + it.key() + "\" cannot be moved now";
                    slider->SetValue(it->get<float>());  // where the drag lets go
                }
                return "";
            case StepKind::screenshot: {
                const std::string file = s.value.get<std::string>();
                if (std::string why = game->Screenshot(file); !why.empty()) return why;
                // The name is put into the result only once the screenshot has worked.
                result["file"] = file;
                return "";
            }
            case StepKind::read:
                for (const std::string& k : Names(s.value)) result[k] = ReadKey(services.prefs, k);
                return "";
            case StepKind::field:
                for (const std::string& n : Names(s.value)) {
                    ResolvedName r = game->Resolve(n);
                    if (!r.member) return r.error;
                    result[n] = Event(r.member->get());
                }
                return "";
            case StepKind::label:
                for (const std::string& n : Names(s.value)) {
                    ResolvedName r = game->Resolve(n);
                    if (!r.member) return r.error;
                    if (r.member->kind == MemberKind::list) {
                        Event all = Event::array();
                        // An empty place in the list becomes an empty text, so the positions in
                        // the output match those in the member.
                        for (std::size_t i = 0; i < r.member->size(); ++i) all.push_back(SeenText(r.member->objectAt(i)));
                        result[n] = all;
                    } else {
                        result[n] = SeenText(r.member->object ? r.member->object() : nullptr);
                    }
                }
                return "";
            case StepKind::screen:
                // The size the next game is built at; a running game is resized.
                settings.screen = {s.value[0].get<int>(), s.value[1].get<int>()};
                if (game) game->world.screen = settings.screen;
                return "";
            case StepKind::elapse:
                // Time passes outside the game's frames: both clocks move.
                services.doubles.clock.Advance(s.value.get<double>());
                return "";
            case StepKind::clockShift:
                // The player moves the device clock: only the device clock follows.
                deviceShift += s.value.get<double>();
                services.doubles.clock.SetDeviceSkew(deviceShift);
                return "";
        }
        return "";
    }

    // Sum of the clockShift steps since the last clock step. Shifts of 3600 and then -600 leave
    // 3000, and this total, not the single step, is given to the clock as its skew.
    double deviceShift = 0;

    // Null if the name is unknown, the member gives no object, or the object has no such widget.
    // The caller words the error. Needs a running game.
    template <class W>
    W* Widget(const std::string& name) {
        ResolvedName r = game->Resolve(name);
        SceneObject* o = r.member && r.member->object ? r.member->object() : nullptr;
        return o ? o->GetComponent<W>() : nullptr;
    }

    // The game reads its data through its resources: a replaced content file takes effect
    // with the next start, any other text at once; a translation table at once too.
    void Replace(const std::string& path, const json& value) {
        // Stays empty for a null value, which stands for a file taken away.
        std::optional<std::string> text;
        if (value.is_string()) text = value.get<std::string>();
        // Every replacement is kept in order, so for a path replaced twice the later text is also
        // applied later when the content is loaded.
        settings.replacedTexts.emplace_back(path, text);
        contentStale = true;
        if (game) game->world.resources.ReplaceText(path, text);
        if (path.starts_with("localisation/") && path.ends_with(".json")) {
            // 13 is the length of "localisation/" and 5 that of ".json": "localisation/de.json"
            // has 20 characters, which leaves 2 from position 13, "de".
            const std::string language = path.substr(13, path.size() - 13 - 5);
            TableLocalisation& tables = services.doubles.localisation;
            if (!text) {
                tables.SetTable(language, {});
            } else if (std::string why = tables.LoadJson(language, *text); !why.empty()) {
                // A table that does not load does not fail the step: the reason goes out as a log
                // event and the script continues.
                services.sink.Add("log", {{"text", "Localisation: " + path + ": " + why}});
            }
        }
    }

    // The shipped content, or the content read again through the replaced texts (at a
    // start, when no game holds the previous one).
    const GameContent& Content() {
        // With nothing replaced, no second load is made. Otherwise the content is loaded once
        // after a replacement and shared by the starts that follow, until the next replacement
        // marks it stale.
        if (settings.replacedTexts.empty()) return shipped;
        if (contentStale || !content) {
            contentStale = false;
            Log quiet;
            quiet.SetQuiet(true);
            Resources resources(&quiet);
            for (const auto& [path, text] : settings.replacedTexts) resources.ReplaceText(path, text);
            content = std::make_unique<GameContent>(LoadGameContent(resources));
        }
        return *content;
    }

    // Fails for an unknown name, for a member without a setter, or with the setter's own refusal.
    // Serves both the set step and the scene data applied at a start.
    std::string SetOne(const std::string& name, const json& value) {
        ResolvedName r = game->Resolve(name);
        if (!r.member) return r.error;
        if (!r.member->set) return "\"" + name + "\" cannot be set";
        return r.member->set(value);
    }

    // Stops at the first member that fails; those before it stay set.
    std::string Set(const json& v) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string why = SetOne(it.key(), *it);
            if (!why.empty()) return why;
        }
        return "";
    }

    // Held by reference, so the caller's content must outlive the runner.
    const GameContent& shipped;
    std::unique_ptr<GameContent> content;
    bool contentStale = false;
    // A copy, because resource and screen steps change it for later starts.
    ScriptSettings settings;
    std::FILE* out;
    ScriptServices services;
    // Declared after the content and the services on purpose to the language's rule: members are
    // destroyed in reverse order, so the game goes before the things it was built on.
    std::unique_ptr<ScriptGame> game;
    // Set steps waiting for a start, in script order. A member named twice is kept twice, and the
    // later value is applied last.
    std::vector<std::pair<std::string, json>> sceneData;
};

}  // namespace

// The runner and its services live for this call only, so a second call begins with fresh
// services.
int RunSteps(const std::vector<Step>& steps, const GameContent& content, const ScriptSettings& settings,
             std::FILE* out) {
    Runner runner(content, settings, out);
    return runner.Run(steps);
}

}  // namespace tf::script
