/*
 * Runs the game for one page visit. The constructor joins the world to the canvas, the input and
 * either the browser's services or, for a benchmark, test doubles. Frame then takes input through
 * the world's step into the display list `shown`, which the canvas draws. That list outlives the
 * frame: the next frame's input is routed against it, and Probe reports its targets. Just one of
 * `services` and `benchServices` is set, so code used in both modes tests which one it has.
 */
#include "app/web/WebApp.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/BenchBattle.h"
#include "content/looks/GamePainters.h"
#include "app/GameMain.h"
#include "app/SoundSynth.h"
#include "app/web/WebAudio.h"
#include "app/web/WebCanvas.h"
#include "app/web/WebInput.h"
#include "app/web/WebServices.h"
#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "content/BattleSounds.h"
#include "content/GameContent.h"
#include "menu/MainMenu.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/PreferenceStore.h"
#include "platform/SponsorRewardedVideo.h"
#include "platform/TestServices.h"

extern "C" {
void tf_console_line(int level, const char* text, int length);
double tf_clock_monotonic_ms();
double tf_clock_wall_ms();
void tf_overlay_toast(const char* title, const char* text, double seconds, int warning);
void tf_overlay_sponsor(int showing, const char* title, double secondsLeft);
int tf_overlay_sponsor_closed();
void tf_canvas_flush();
void tf_page_ready();
}

namespace tf {
namespace {

constexpr double kMaxFrame = 0.1;  // a hidden tab or a stall is not a leap in game time
constexpr double kNotificationCheck = 1.0;

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

// Climbs from the object to its root, putting each parent's name in front: Buy inside Shop inside
// Canvas gives "Canvas/Shop/Buy". Siblings with equal names share a path.
std::string PathOf(const SceneObject& o) {
    std::string path = o.name;
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

}  // namespace

WebApp::WebApp(const WebOptions& o) : options(o), painters(GamePainters()) {
    // The length travels with the text because a string_view need not end in a zero byte. Levels
    // other than error and warning go out as 0.
    world.log.SetSink([](LogLevel level, std::string_view line) {
        tf_console_line(level == LogLevel::error ? 2 : level == LogLevel::warning ? 1 : 0, line.data(),
                        static_cast<int>(line.size()));
    });
    canvas = std::make_unique<WebCanvas>(world.resources);
    input = std::make_unique<WebInput>();
    const WebCanvas::Size size = canvas->Measure();
    world.screen = {size.width, size.height};
    pixelRatio = size.pixelRatio;

    const GameContent content = LoadGameContent(world.resources);
    if (options.benchFrames > 0) {
        // The benchmark plays with doubles, as the desktop one does: a fixed squad, no saving.
        benchServices = std::make_unique<TestServices>();
        // The fixed seed makes runs comparable, and the squad is in the preferences before the
        // scene is built from them. The early return leaves `services` and `sound` null.
        world.random.Seed(10);
        BenchBattle::SeedSquad(benchServices->prefs, content);
        const BattleScene scene = BuildBattleScene(world, benchServices->services, content);
        game = &AttachGameMain(world, scene, true, false);
        battle = scene.battle;
        menu = scene.menu;
        return;
    }
    services = std::make_unique<WebServices>(world.log);
    // Zero is a usable fixed seed; only negative values fall back to the wall clock, scaled from
    // milliseconds to microseconds.
    world.random.Seed(options.seed >= 0 ? static_cast<uint64_t>(options.seed)
                                        : static_cast<uint64_t>(tf_clock_wall_ms() * 1000.0));
    auto audio = std::make_unique<WebAudio>();
    for (const std::string& name : GameClipNames(content)) audio->AddClip(name, KindOfClip(name), ClipVariant(name));
    // Taken before the move below, which leaves `audio` null.
    sound = audio.get();
    world.audio.SetBackend(std::move(audio));
    const BattleScene scene = BuildBattleScene(world, services->services, content);
    game = &AttachGameMain(world, scene, false, false);
    battle = scene.battle;
    menu = scene.menu;
    if (!services->ProfileNotice().empty())
        tf_overlay_toast("Saved game", services->ProfileNotice().c_str(), 12, 1);
}

// Detaches the backend while every member still exists. Members are then destroyed in reverse
// order of declaration, so the world outlives the services, canvas and input.
WebApp::~WebApp() { world.audio.SetBackend(nullptr); }

void WebApp::SetHidden(bool now) {
    // A repeated report of the same state is dropped, so the menu gets one OnPause per change,
    // with false on the return.
    if (now == hidden) return;
    hidden = now;
    if (menu) menu->OnPause(hidden);
    if (services) {
        services->RecordClock();
        // Saving comes last so that it takes in whatever the menu and RecordClock have put in the
        // profile.
        services->services.prefs->Save();
    }
    // A negative value makes the next Frame count 1/60 s.
    lastMs = -1;  // the time away is not one long frame
}

// Needs `services`, which Frame checks before calling.
void WebApp::ShowOverlays(double realSeconds) {
    SponsorRewardedVideo& ads = services->ads();
    // The page is asked on every call, but a close counts only while an advert is showing.
    // Handling it first lets the line below send the state that results.
    if (tf_overlay_sponsor_closed() && ads.IsShowing()) ads.Close();
    tf_overlay_sponsor(ads.IsShowing() ? 1 : 0, ads.Title().c_str(), ads.SecondsLeft());
    sinceNotificationCheck += realSeconds;
    if (sinceNotificationCheck < kNotificationCheck) return;
    // Starts again from zero and drops the excess: steps of 0.4 s lead to a check at 1.2 s, and a
    // 30 s stall to one check, not thirty.
    sinceNotificationCheck = 0;
    const Services& s = services->services;
    for (const Notification& n : s.notifications->TakeDue(s.clock->DeviceNow()))
        tf_overlay_toast(n.title.c_str(), n.text.c_str(), 8, 0);
}

void WebApp::Frame(double nowMs) {
    const WebCanvas::Size size = canvas->Measure();
    world.screen = {size.width, size.height};
    pixelRatio = size.pixelRatio;
    // A clock that steps back gives 0, never a negative time.
    const double real = lastMs < 0 ? 1.0 / 60.0 : std::max(0.0, (nowMs - lastMs) / 1000.0);
    lastMs = nowMs;
    // Runs once, inside the first Frame, because a filled `benchResult` blocks it afterwards.
    if (options.benchFrames > 0 && benchResult.empty()) RunBench();

    input->Poll(world, ui);
    // `shown` still holds the previous frame here, which is the picture the player was touching.
    // It must not be rebuilt before this.
    ui.Route(world, shown);
    // Only the world's step is capped: after a 250 ms gap it advances 0.1 s, while the services
    // below receive the full 0.25 s.
    world.Frame(std::min(real, kMaxFrame));
    if (services) {
        services->Tick(real);
        ShowOverlays(real);
    }
    if (benchServices) benchServices->Tick(real);
    BuildDisplayList(world, shown, painters);
    canvas->Draw(shown);
    if (frames++ == 0) tf_page_ready();
    else if (sound) sound->MakeNext();  // the sounds are made after the first frame, one a frame
}

// Times frames of the 10-against-10 battle back to back: the world's step, the display
// list, the canvas commands, and the canvas's raster (forced by reading a pixel back).
void WebApp::RunBench() {
    constexpr double kFrame = 1.0 / 60.0;
    // Each step advances the game by the same 1/60 s however long it takes to compute, so machine
    // speed does not alter the step size.
    auto step = [&] {
        world.Frame(kFrame);
        benchServices->Tick(kFrame);
        BuildDisplayList(world, shown, painters);
        canvas->Draw(shown);
    };
    // Waits at most 600 steps, 10 s of game time, for the placing stage.
    for (int i = 0; i < 600 && !BenchBattle::Placing(*battle, *menu); ++i) step();
    BenchBattle::FillEnemies(world, *battle);
    battle->StartBattle();
    // Counted before the timed steps, so these are the sides as the battle starts.
    const std::size_t heroes = battle->allHeroes.size(), enemies = battle->allEnemies.size();
    std::vector<double> logic, whole;
    for (int i = 0; i < options.benchFrames; ++i) {
        const double t0 = tf_clock_monotonic_ms();
        step();
        const double t1 = tf_clock_monotonic_ms();
        // The flush falls between t1 and t2, so `logic` covers the step with its draw commands and
        // `whole` adds the raster.
        tf_canvas_flush();
        const double t2 = tf_clock_monotonic_ms();
        logic.push_back(t1 - t0);
        whole.push_back(t2 - t0);
    }
    // Takes a copy because it sorts, and needs at least one sample, which benchFrames > 0 ensures.
    auto stats = [](std::vector<double> ms) {
        double sum = 0;
        for (double m : ms) sum += m;
        std::sort(ms.begin(), ms.end());
        // With 150 samples the index is 148, the second slowest; with one sample it is 0.
        const std::size_t p99 = std::min(ms.size() - 1, static_cast<std::size_t>(ms.size() * 0.99));
        return nlohmann::json{{"mean", sum / ms.size()}, {"p99", ms[p99]}};
    };
    const nlohmann::json result = {{"heroes", heroes},       {"enemies", enemies},
                                   {"width", world.screen.width}, {"height", world.screen.height},
                                   {"frames", options.benchFrames}, {"frame", stats(logic)},
                                   {"withRaster", stats(whole)},   {"decided", battle->isWinOrLose}};
    benchResult = result.dump();
    const std::string line = "tenfold bench: " + benchResult;
    tf_console_line(0, line.data(), static_cast<int>(line.size()));
}

// Reads the key as all three kinds. "has" tells a missing key from a stored zero or empty text.
// Invalid UTF-8 is replaced on output, where the default handler would throw.
std::string WebApp::ProbeKey(const std::string& key) const {
    const PreferenceStore* prefs = services ? services->services.prefs : &benchServices->prefs;
    const nlohmann::json value = {{"has", prefs->HasKey(key)},
                                  {"int", prefs->GetInt(key, 0)},
                                  {"float", prefs->GetFloat(key, 0.f)},
                                  {"text", prefs->GetString(key, "")}};
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WebApp::Probe() const {
    nlohmann::json targets = nlohmann::json::array();
    for (const HitTarget& t : shown.hitTargets) {
        const SceneObject* o = t.object.Get();
        // The list may hold a target whose object has gone since it was built.
        if (!o) continue;
        // Dividing by the pixel ratio gives CSS pixels: x = 300 at ratio 2 is reported as 150. The
        // width and height in the probe stay undivided.
        targets.push_back({{"path", PathOf(*o)},
                           {"x", t.center.x / pixelRatio},
                           {"y", t.center.y / pixelRatio},
                           {"w", t.size.x / pixelRatio},
                           {"h", t.size.y / pixelRatio}});
    }
    // Zero means no text found yet, and is what gets reported when the list has none.
    float smallestText = 0;
    for (const DrawItem& it : shown.items) {
        if (it.kind != DrawItem::Kind::text) continue;
        if (smallestText == 0 || it.fontSize < smallestText) smallestText = it.fontSize;
    }
    nlohmann::json probe = {
        {"frames", frames},
        {"width", world.screen.width},
        {"height", world.screen.height},
        {"pixelRatio", pixelRatio},
        {"smallestTextCss", smallestText / pixelRatio},
        {"privacy", menu && Shown(menu->windowPrivacy)},
        {"placing", battle && menu && BenchBattle::Placing(*battle, *menu)},
        {"fighting", battle && battle->isBattleStart && !battle->isWinOrLose},
        {"profileInMemory", services ? services->ProfileInMemory() : true},
        {"hidden", hidden},
        {"targets", targets},
    };
    // Parsed back so that it nests as an object and not as a quoted string.
    if (!benchResult.empty()) probe["bench"] = nlohmann::json::parse(benchResult);
    return probe.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tf
