/*
 * Runs the game on a desktop: it parses the command line into options, then drives one world in a
 * window, headless, or into a PNG picture. Run picks the mode, and the modes here start the
 * services before they build the scene, which is handed them. From then on Step moves the world by
 * one frame, and the windowed and picture modes build the display list and draw it. That list is
 * kept for the next Step, which routes pointer input against it. What a mode opened through SDL
 * must be released before Run shuts SDL down.
 */
#include "app/desktop/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/BuildInfo.h"
#include "app/DemoScene.h"
#include "app/GameMain.h"
#include "app/LooksGallery.h"
#include "app/desktop/FrameBench.h"
#include "app/desktop/ProcessClock.h"
#include "content/looks/GamePainters.h"
#include "app/desktop/SdlAudio.h"
#include "app/SoundSynth.h"
#include "app/ToolCommand.h"
#include "content/BattleSounds.h"
#include "content/GameContent.h"
#include "app/desktop/SdlInput.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/SoftwareWindow.h"
#include "content/BattleScene.h"
#include "content/SponsorScreen.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/NetworkClockCheck.h"
#include "platform/TestServices.h"
#include "platform/native/DesktopDevice.h"
#include "platform/native/NativeServices.h"

namespace tf {
namespace {

// Step length for headless runs and screenshots, which read no clock between frames: the default
// 600 headless frames are 10 s of game time however fast the machine is.
constexpr double kFixedFrame = 1.0 / 60.0;
constexpr double kMaxFrame = 0.1;  // a stall (a dragged window, a breakpoint) is not a leap in game time

bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    // An empty string needs its own test, because strtol leaves end on the terminator and the text
    // would look fully read. Numbers too large for long come back as LONG_MAX, which the upper
    // bound refuses, so the cast to int cannot overflow.
    if (!s[0] || *end || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Everything one run of the program holds, in the order it must be torn down.
class DesktopApp {
public:
    explicit DesktopApp(const DesktopOptions& o) : options(o), painters(GamePainters()) {}
    int Run();

private:
    bool StartServices(bool realProfile, bool networkClock = false);
    bool BuildScene();
    void Step(double dt, double realDt);
    void AddGameSounds(SdlAudio& audio);
    int Play();
    int Headless();
    int Screenshot();
    bool OpenRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    // The content files, read once for both the sound worker's list and the scene.
    const GameContent& Content();

    DesktopOptions options;
    // Members are destroyed from the last to the first, so painter and native go before world,
    // whose log and resources they were given.
    World world;
    std::unique_ptr<NativeServices> native;
    std::unique_ptr<TestServices> doubles;
    Services* services = nullptr;
    DisplayList shown;
    Painters painters;
    UiPointer ui;
    std::unique_ptr<SdlRenderer> painter;
    // Null in the demo and the gallery, so uses outside BuildScene check it first.
    GameMain* game = nullptr;
    std::optional<GameContent> content;  // until the scene is built
};

const GameContent& DesktopApp::Content() {
    // The reference stays good until BuildScene resets content; a later call would read the files
    // again.
    if (!content) content = LoadGameContent(world.resources);
    return *content;
}

// False when the profile is refused (not the game's file, or held by another running game):
// the program then stops without playing, so nothing is written.
bool DesktopApp::StartServices(bool realProfile, bool networkClock) {
    // A call makes either native or doubles and points services into it, so most code need not
    // know which is in use. BuildScene also reads a null native as a reason to leave out the
    // sponsor screen.
    if (realProfile) {
        NativeServicesOptions no;
        no.profilePath = options.profile;
        // Only a player's run asks the network for the date (after a reboot, to anchor the clock).
        if (networkClock) no.clockUrl = kClockDatePage;
        native = std::make_unique<NativeServices>(world.log, no);
        services = &native->services;
        if (!native->ProfileRefusal().empty()) {
            std::fprintf(stderr, "tenfold: %s\n", native->ProfileRefusal().c_str());
            return false;
        }
    } else {
        doubles = std::make_unique<TestServices>();
        services = &doubles->services;
    }
    return true;
}

// False when the content cannot be played (nothing is built then, nothing written).
bool DesktopApp::BuildScene() {
    // Seeding comes first so that random draws made while building already follow --seed. A
    // negative seed means none was given and leaves the generator alone, which is how the clock
    // seed set by Play survives.
    if (options.seed >= 0) world.random.Seed(static_cast<uint64_t>(options.seed));
    if (options.demo) {
        BuildDemoScene(world);
        return true;
    }
    if (options.gallery >= 0) {
        BuildLooksGallery(world, options.gallery);
        return true;
    }
    const GameContent& loaded = Content();
    if (!loaded.messages.Playable()) {
        for (const std::string& m : loaded.messages.lines) std::fprintf(stderr, "tenfold: content: %s\n", m.c_str());
        std::fprintf(stderr, "tenfold: the content cannot be played; the game does not start\n");
        return false;
    }
    const BattleScene scene = BuildBattleScene(world, *services, loaded);  // its messages go to the log
    // loaded refers into content and must not be used after this line.
    content.reset();  // the scene keeps what it needs
    if (native) BuildSponsorScreen(world, native->ads(), services);
    game = &AttachGameMain(world, scene, options.campaign || options.startBattle, options.startBattle);
    game->bot = options.bot;
    game->designer = options.designer;
    game->callsAtStart = options.calls;
    return true;
}

// Every clip the game plays, made on a worker thread; the scene reads their lengths as it
// is built, and those are known before the sounds are made. The menu's music and sounds
// come first, as they are what the first minute plays.
void DesktopApp::AddGameSounds(SdlAudio& audio) {
    if (options.demo || options.gallery >= 0) return;
    std::vector<SdlAudio::ClipOrder> orders;
    for (const std::string& name : GameClipNames(Content()))
        orders.push_back({name, KindOfClip(name), ClipVariant(name)});
    // Stable, so both groups keep the order of GameClipNames: battle music A, click B, battle
    // music C becomes B, A, C.
    std::stable_partition(orders.begin(), orders.end(),
                          [](const SdlAudio::ClipOrder& o) { return o.kind != SoundKind::battleMusic; });
    audio.MakeClips(std::move(orders));
}

void DesktopApp::Step(double dt, double realDt) {
    if (options.tap && game) {  // a scripted tap half a second into placement
        // The option counts y from the top and the world from the bottom: with a height of 720,
        // --tap 100,200 lands at (100, 520).
        const Vec2 at{static_cast<float>(options.tapX), static_cast<float>(world.screen.height - options.tapY)};
        // Frame 30 is half a second at 60 frames a second. Press and release fall on separate
        // frames, so Route and the world get a turn between them.
        if (game->PlacingFrames() == 30) world.input.PointerDown(at);
        if (game->PlacingFrames() == 31) world.input.PointerUp(at);
    }
    // The pointer is matched against the picture built after the previous Step, the one the player
    // was looking at, and this happens before the world moves on.
    ui.Route(world, shown);
    world.Frame(dt);
    // The services get the uncapped time: after a 2 s stall in the window the world moves 0.1 s,
    // but the services are told of the full 2 s.
    if (native) native->Tick(realDt);
    if (doubles) doubles->Tick(realDt);
    // The frame's saved writes (a round's result, a purchase, a reward) land together.
    services->prefs->Commit();
}

bool DesktopApp::OpenRenderer(SDL_Renderer* renderer, SDL_Surface* target) {
    painter = std::make_unique<SdlRenderer>(renderer, world.resources, world.log, target);
    return painter->Open(std::string(TENFOLD_ASSETS_DIR) + "/fonts");
}

int DesktopApp::Headless() {
    // This is the real profile, so what Step commits goes to the player's saved state unless
    // --profile names another file.
    if (!StartServices(true) || !BuildScene()) return 1;
    const int frames = options.frames >= 0 ? options.frames : 600;
    for (int i = 0; i < frames; ++i) Step(kFixedFrame, kFixedFrame);
    std::printf("tenfold %s: ran %d frames headless (%.2f s of game time)\n", BuildVersion(), frames,
                world.time.NowMicros() / 1e6);
    return 0;
}

int DesktopApp::Screenshot() {
    // Without --profile a screenshot runs on the test services, so the player's saved state is not
    // opened.
    if (!StartServices(!options.profile.empty())) return 1;
    world.screen = {options.width, options.height};
    if (!BuildScene()) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "tenfold: cannot make a %dx%d picture: %s\n", options.width, options.height, SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    int code = 1;
    if (!renderer) {
        std::fprintf(stderr, "tenfold: no software renderer: %s\n", SDL_GetError());
    } else if (!OpenRenderer(renderer, surface)) {
        std::fprintf(stderr, "tenfold: cannot open the fonts in %s/fonts\n", TENFOLD_ASSETS_DIR);
    } else {
        // At least one frame is drawn, even with --frames 0, so that the PNG has a picture in it.
        const int frames = std::max(1, options.frames >= 0 ? options.frames : 30);
        for (int i = 0; i < frames; ++i) {
            Step(kFixedFrame, kFixedFrame);
            BuildDisplayList(world, shown, painters);
            painter->Draw(shown);
            SDL_RenderPresent(renderer);
        }
        std::string error;
        if (IMG_SavePNG(surface, options.screenshot.c_str()) != 0)
            error = "cannot write " + options.screenshot + ": " + IMG_GetError();
        if (error.empty()) {
            std::printf("tenfold: wrote %s (%dx%d, %d frames)\n", options.screenshot.c_str(), surface->w, surface->h, frames);
            code = 0;
        } else {
            std::fprintf(stderr, "tenfold: %s\n", error.c_str());
        }
    }
    // The painter uses the renderer and the renderer draws into the surface, so they are released
    // in that order. The failed branches above come through here too.
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return code;
}

int DesktopApp::Play() {
    // Run starts SDL without any subsystem, so video is opened only here and a screenshot needs no
    // display.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tenfold: no display (%s); try --headless or --screenshot\n", SDL_GetError());
        return 1;
    }
    // SDL would otherwise also send a mouse event for each touch, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are handled as fingers
    SDL_Window* window = SDL_CreateWindow("Tenfold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "tenfold: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<SoftwareWindow> soft;
    SDL_Renderer* renderer = nullptr;
    if (SoftwareWindow::Preferred()) {
        soft = std::make_unique<SoftwareWindow>(window);
        soft->Fit();
        if (soft->ok())
            renderer = soft->Renderer();
        else
            soft.reset();
    }
    // Each attempt runs only while renderer is still null, which includes a software window that
    // was tried and dropped. Accelerated drawing with vsync comes first, SDL's software renderer
    // last.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int code = 0;
    // From here on a failure sets code and falls through to the shared cleanup instead of
    // returning. The services come last in the chain, so a run that cannot draw does not open the
    // profile.
    if (!renderer) {
        std::fprintf(stderr, "tenfold: no renderer: %s\n", SDL_GetError());
        code = 1;
    } else if (!OpenRenderer(renderer, soft ? soft->Picture() : nullptr)) {
        std::fprintf(stderr, "tenfold: cannot open the fonts in %s/fonts\n", TENFOLD_ASSETS_DIR);
        code = 1;
    } else if (!StartServices(true, true)) {
        code = 1;
    } else {
        // A player gets a fresh draw each time; runs that must repeat pass --seed.
        if (options.seed < 0) world.random.Seed(SDL_GetPerformanceCounter());
        // Stays null when no audio could be opened, and the game then runs silent. Otherwise it
        // points at the backend handed to world.audio, and is good until SetBackend(nullptr) near
        // the end.
        SdlAudio* sound = nullptr;
        if (auto audio = SdlAudio::Open(world.log)) {
            AddGameSounds(*audio);
            sound = audio.get();
            world.audio.SetBackend(std::move(audio));
        }
        SdlInput input;
        // Brings the painter, the screen size and the input scale in line with the window; false
        // when the software picture cannot be made anew. The loop calls it before Step, so a
        // resize reaches the world in the same frame.
        auto measure = [&] {
            int ow = 0, oh = 0, ww = 0, wh = 0;
            if (soft && soft->Fit()) {  // a new size: a new picture, drawn by a new painter
                painter.reset();
                if (!soft->ok() || !OpenRenderer(soft->Renderer(), soft->Picture())) return false;
                renderer = soft->Renderer();
            }
            SDL_GetRendererOutputSize(renderer, &ow, &oh);
            SDL_GetWindowSize(window, &ww, &wh);
            world.screen = {std::max(1, ow), std::max(1, oh)};
            // Converts window units to output pixels: a window 1280 wide on an output of 2560
            // gives a scale of 2. A window side of 0 falls back to 1 instead of dividing by zero.
            input.SetScale(ww > 0 ? static_cast<float>(ow) / ww : 1.f, wh > 0 ? static_cast<float>(oh) / wh : 1.f);
            return true;
        };
        // Measured before BuildScene, so the scene is built for the real output size, which can
        // differ from --size on a high-density display.
        measure();
        const bool built = BuildScene();
        if (!built) code = 1;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        // A picture of our own is shown when the frame is ready (the renderer on it claims vsync).
        const bool vsync = !soft && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Uint64 last = SDL_GetPerformanceCounter();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        int framesLeft = options.frames;  // a scripted run closes after that many; -1: until the player does
        bool firstFrame = true;
        // With --frames 0 the scene is built but no frame runs. A negative count never reaches 0,
        // so the loop then ends only through a break.
        while (built && framesLeft != 0) {
            if (framesLeft > 0) --framesLeft;
            if (!input.Poll(world, ui)) break;
            // A minimised window is a game in the background: the waiting periods are stored
            // and read again when it comes back; meanwhile no frames run.
            if (const std::optional<bool> change = input.TakeBackgroundChange()) {
                if (sound) sound->Pause(*change);
                // The commit is made here because Step, which otherwise makes it, does not run in
                // the background.
                if (game && game->menu) {
                    game->menu->OnPause(*change);
                    services->prefs->Commit();
                }
            }
            if (input.InBackground()) {
                // Waits up to 200 ms for an event but leaves it queued for Poll, so a hidden
                // window does not spin. Resetting last keeps this time out of the next frame;
                // otherwise an hour away would reach the services as one huge tick.
                SDL_WaitEventTimeout(nullptr, 200);
                last = SDL_GetPerformanceCounter();
                continue;
            }
            if (sound) sound->Pump();
            // SDL is asked for its state first, so text input is switched when the focus changes
            // and not on every frame.
            if (ui.Focused()) {
                if (!SDL_IsTextInputActive()) SDL_StartTextInput();
            } else if (SDL_IsTextInputActive()) {
                SDL_StopTextInput();
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const double real = (now - last) / ticksPerSecond;
            last = now;
            if (!measure()) {
                std::fprintf(stderr, "tenfold: cannot draw the window at its new size: %s\n", SDL_GetError());
                code = 1;
                break;
            }
            Step(std::min(real, kMaxFrame), real);
            BuildDisplayList(world, shown, painters);
            painter->Draw(shown);
            SDL_RenderPresent(renderer);
            if (soft) soft->Present();
            if (options.frames >= 0 && firstFrame) {  // scripted runs say how soon the window was ready
                std::printf("tenfold: first frame shown %.0f ms after the program started\n",
                            SecondsSinceProcessStart() * 1000);
                std::fflush(stdout);
            }
            firstFrame = false;
            // At 60 frames a second a frame has 16.7 ms; if 5 ms have passed since now was read,
            // the delay is 11 ms, as the cast drops the fraction. The max keeps a rate of 0 from
            // dividing by zero.
            if (!vsync) {  // no display pacing: keep to the frame rate the game asked for
                const int fps = std::max(1, native->device().TargetFrameRate());
                const double spent = (SDL_GetPerformanceCounter() - now) / ticksPerSecond;
                if (spent < 1.0 / fps) SDL_Delay(static_cast<Uint32>((1.0 / fps - spent) * 1000));
            }
        }
        // Quitting counts as going to the background: the waiting periods are stored.
        if (built && game && game->menu) {
            game->menu->OnPause(true);
            services->prefs->Commit();
        }
    }
    // This object is destroyed only after Run has called SDL_Quit, so the sound and the painter's
    // fonts cannot wait for its destructor. The painter goes before its renderer, and the renderer
    // before the window.
    world.audio.SetBackend(nullptr);
    painter.reset();
    if (soft)
        soft.reset();  // its renderer with it
    else if (renderer)
        SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return code;
}

int DesktopApp::Run() {
    // Chosen before the first SDL call, so a headless run works even where SDL cannot start.
    if (options.headless) return Headless();
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "tenfold: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    // The bench is tested first because --screenshot then names the file for its last frame and
    // does not ask for a screenshot run.
    const int code = options.benchFrames > 0      ? RunFrameBench(options.benchFrames, options.width, options.height, options.screenshot)
                     : options.screenshot.empty() ? Play()
                                                  : Screenshot();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return code;
}

}  // namespace

const char* DesktopUsage() {
    // Static, because the caller gets a pointer into this string and it must outlive the call.
    static const std::string usage =
        std::string("  (no arguments)          open the game window (with --frames N: close it after N frames)\n"
           "  --headless [--frames N] run without a window at a fixed 1/60 s (default 600 frames)\n"
           "  --screenshot FILE [--frames N]\n"
           "                          render N frames offscreen (default 30) and write FILE as PNG\n"
           "  --size WxH              window or screenshot size (default 1280x720)\n"
           "  --profile PATH          the saved-state file (default: the user's data directory)\n"
           "  --demo                  the drawing demo scene\n"
           "  --seed N                the random seed (default: the clock when playing, 1 otherwise)\n"
           "  --gallery N             page N of the looks gallery:\n                          ") +
           LooksGalleryContents() + "\n" +
           "  --tap X,Y               tap there (pixels from the top left) half a second into placement\n"
           "  --campaign              go from the home screen into the next campaign level\n"
           "  --bot                   automatic play from the moment the menu is up (also with --headless)\n"
           "  --designer              the designers' controls on the home screen (the automatic play button)\n"
           "  --call OP[:N]           run the menu operation OP (with a whole-number argument N) once the menu is up\n"
           "  --start-battle          accept the first-run notice and press start once the field shows\n"
           "  --bench-frames N        time N frames of a 10-against-10 battle (offscreen, software;\n"
           "                          with --screenshot FILE the last frame is written there)\n";
    return usage.c_str();
}

// Options are written straight into o, so after a false result it may hold part of the command
// line.
bool ParseDesktopOptions(int argc, char** argv, DesktopOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Returns the next argument and moves i onto it, so the loop does not read it as an
        // option. A null result means error is already set. Whatever follows is taken: "--profile
        // --demo" makes "--demo" the path.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = a + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--battle") {
            o.battle = true;
        } else if (a == "--seed") {
            const char* v = value("a number");
            int seed = 0;
            if (!v) return false;
            if (!ParseInt(v, seed)) {
                error = std::string("--seed: not a seed: ") + v;
                return false;
            }
            o.seed = seed;
        } else if (a == "--gallery") {
            const char* v = value("a page number");
            if (!v) return false;
            if (!ParseInt(v, o.gallery) || o.gallery >= LooksGalleryPages()) {
                error = std::string("--gallery: pages are 0 to ") + std::to_string(LooksGalleryPages() - 1);
                return false;
            }
        } else if (a == "--tap") {
            const char* v = value("X,Y");
            if (!v) return false;
            char extra = 0;
            // The third conversion must find nothing: "640,360" fills two values and passes,
            // "640,360px" also fills extra and is refused.
            if (std::sscanf(v, "%d,%d%c", &o.tapX, &o.tapY, &extra) != 2) {
                error = std::string("--tap: expected X,Y in pixels, got ") + v;
                return false;
            }
            o.tap = true;
        } else if (a == "--start-battle") {
            o.startBattle = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--call") {
            const char* v = value("a menu operation");
            if (!v) return false;
            o.calls.emplace_back(v);
        } else if (a == "--designer") {
            o.designer = true;
        } else if (a == "--campaign") {
            o.campaign = true;
        } else if (a == "--bench-frames") {
            const char* v = value("a number");
            if (!v) return false;
            if (!ParseInt(v, o.benchFrames) || o.benchFrames < 1) {
                error = std::string("--bench-frames: not a frame count: ") + v;
                return false;
            }
        } else if (a == "--screenshot") {
            const char* v = value("a file name");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--frames") {
            const char* v = value("a number");
            if (!v) return false;
            if (!ParseInt(v, o.frames)) {
                error = std::string("--frames: not a frame count: ") + v;
                return false;
            }
        } else if (a == "--profile") {
            const char* v = value("a path");
            if (!v) return false;
            o.profile = v;
        } else if (a == "--size") {
            const char* v = value("WIDTHxHEIGHT");
            if (!v) return false;
            if (!tool::ParseSize(v, o.width, o.height)) {
                error = std::string("--size: expected WIDTHxHEIGHT, got ") + v;
                return false;
            }
        } else {
            error = "unknown argument: " + a;
            return false;
        }
    }
    // Checked after the loop, since the two options can come in either order.
    if (o.headless && !o.screenshot.empty()) {
        error = "--headless and --screenshot do not go together";
        return false;
    }
    return true;
}

int RunDesktop(const DesktopOptions& options) {
    DesktopApp app(options);
    return app.Run();
}

}  // namespace tf
