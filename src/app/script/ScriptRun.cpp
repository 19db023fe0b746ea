#include "app/script/ScriptRun.h"

#include <cmath>
#include <memory>

#include "app/desktop/ScreenshotFile.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptServices.h"
#include "engine/RichText.h"
#include "engine/Widgets.h"
#include "menu/MainMenu.h"
#include "profile/KeyCatalogue.h"

namespace tf::script {

namespace {

using json = nlohmann::ordered_json;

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

Event ReadKey(const PreferenceStore& store, const std::string& key) {
    switch (*CatalogueKind(key)) {
        case SaveKind::integer: return store.GetInt(key, 0);
        case SaveKind::number: return Event(FloatJson(store.GetFloat(key, 0.f)));
        case SaveKind::text: return store.GetString(key, IsEndTimeKey(key) ? "0" : "");
    }
    return nullptr;
}

std::string SeenText(const SceneObject* o) {
    const Label* l = o ? o->GetComponent<Label>() : nullptr;
    if (!l) return "";
    return l->richText ? RichTextPlain(l->text) : l->text;
}

class Runner {
public:
    Runner(const GameContent& content, uint64_t seed, std::FILE* out) : content(content), seed(seed), out(out) {}

    int Run(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Event result;
            result["step"] = i;
            std::string error = One(steps[i], result);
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
            for (auto it = result.begin(); it != result.end(); ++it)
                if (it.key() != "step") line[it.key()] = it.value();
            Line(line);
        }
        if (game) Quit();
        Flush();
        return 0;
    }

private:
    void Line(const Event& e) {
        const std::string s = Dump(e) + "\n";
        std::fwrite(s.data(), 1, s.size(), out);
    }
    void Flush() {
        for (const Event& e : services.sink.Take()) Line(e);
    }

    void Quit() {
        if (game->scene.menu) game->scene.menu->OnPause(true);
        game.reset();
    }

    // Frames for `seconds` of real time, whole frames, at least one for any time above 0.
    static long FramesFor(double seconds) { return std::lround(seconds / kFrameTime); }

    std::string One(const Step& s, Event& result) {
        switch (s.kind) {
            case StepKind::prefs:
                for (auto it = s.value.begin(); it != s.value.end(); ++it) {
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
                game = std::make_unique<ScriptGame>(services, content, seed, screen);
                for (auto& [name, value] : sceneData) {
                    std::string why = SetOne(name, value);
                    if (!why.empty()) return why;
                }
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
                const long limit = std::max(1L, FramesFor(s.max));
                for (long f = 0; f < limit; ++f) {
                    game->Frame();
                    for (const Event& e : services.sink.Pending())
                        if (Matches(e, s.value)) return "";
                }
                return "no " + Dump(Event(s.value)) + " within " + std::to_string(s.max) + " s";
            }
            case StepKind::call: {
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
            case StepKind::key:
                game->world.input.BackKey();
                game->Frame();
                return "";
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
                        for (std::size_t i = 0; i < r.member->size(); ++i) all.push_back(SeenText(r.member->objectAt(i)));
                        result[n] = all;
                    } else {
                        result[n] = SeenText(r.member->object ? r.member->object() : nullptr);
                    }
                }
                return "";
            case StepKind::screen:
                // The size the next game is built at; a running game is resized.
                screen = {s.value[0].get<int>(), s.value[1].get<int>()};
                if (game) game->world.screen = screen;
                return "";
            case StepKind::screenshot:
                return WriteScreenshot(game->world, s.value.get<std::string>());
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

    double deviceShift = 0;
    Screen screen;

    std::string SetOne(const std::string& name, const json& value) {
        ResolvedName r = game->Resolve(name);
        if (!r.member) return r.error;
        if (!r.member->set) return "\"" + name + "\" cannot be set";
        return r.member->set(value);
    }

    std::string Set(const json& v) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string why = SetOne(it.key(), *it);
            if (!why.empty()) return why;
        }
        return "";
    }

    const GameContent& content;
    uint64_t seed;
    std::FILE* out;
    ScriptServices services;
    std::unique_ptr<ScriptGame> game;
    std::vector<std::pair<std::string, json>> sceneData;
};

}  // namespace

int RunSteps(const std::vector<Step>& steps, const GameContent& content, uint64_t seed, std::FILE* out) {
    Runner runner(content, seed, out);
    return runner.Run(steps);
}

}  // namespace tf::script
