#pragma once
#include <memory>
#include <string>

#include "engine/DisplayList.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/World.h"

namespace tf {

class BattleLogic;
class GameMain;
class MainMenu;
class WebAudio;
class WebCanvas;
class WebInput;
class WebServices;
struct BattleScene;
struct TestServices;

struct WebOptions {
    long long seed = -1;  // the world's random seed; -1: from the clock
    int benchFrames = 0;  // > 0: time this many frames of a 10-against-10 battle, then play on
};

// One visit of the page: the world, the browser's services and backends, and the frame
// that requestAnimationFrame runs (input, world step, overlays, display list, canvas).
class WebApp {
public:
    explicit WebApp(const WebOptions& options);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One frame at `nowMs` (the page's monotonic clock).
    void Frame(double nowMs);
    // The tab went to the background or came back (hidden is also the page being left):
    // the menu hears of it as the game going to the background, and the profile is saved.
    void SetHidden(bool hidden);

    // What a test or a curious player may read: the frame count, the screen, the buttons on
    // it with their rectangles in CSS pixels, and where the game is.
    std::string Probe() const;
    std::string ProbeKey(const std::string& key) const;

private:
    void AddGameSounds(WebAudio& audio);
    void ShowOverlays(double realSeconds);
    void RunBench();

    WebOptions options;
    World world;
    std::unique_ptr<WebServices> services;
    std::unique_ptr<TestServices> benchServices;
    std::unique_ptr<WebCanvas> canvas;
    std::unique_ptr<WebInput> input;
    DisplayList shown;
    Painters painters;
    UiPointer ui;
    GameMain* game = nullptr;
    BattleLogic* battle = nullptr;
    MainMenu* menu = nullptr;
    WebAudio* sound = nullptr;  // owned by world.audio
    float pixelRatio = 1;
    double lastMs = -1;
    double sinceNotificationCheck = 0;
    long frames = 0;
    bool hidden = false;
    std::string benchResult;
};

}  // namespace tf
