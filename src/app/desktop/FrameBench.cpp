/*
 * Plays one battle on an invisible surface with SDL's software renderer and measures the CPU time
 * of each frame. The world is first stepped, untimed, until units can be placed; then the enemy
 * side is filled, the battle is started and the timed frames run. Warm-up and measurement share
 * one frame function, so both do the same work. The figures go to standard output, failures to
 * standard error and into the exit code.
 */
#include "app/desktop/FrameBench.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/BenchBattle.h"
#include "content/looks/GamePainters.h"
#include "app/GameMain.h"
#include "app/desktop/SdlRenderer.h"
#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/DisplayListBuilder.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf {
namespace {

// A fixed step instead of measured time: a slow machine simulates the same moments as a fast one,
// it only takes longer over them.
constexpr double kFrame = 1.0 / 60.0;

// Counts only the CPU time of the calling thread, so waiting and the work of other processes stay
// out of the figure.
double CpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int RunFrameBench(int frames, int width, int height, const std::string& screenshot) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "tenfold: no software renderer: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return 1;
    }
    int code = 0;
    {
        // This block ends before the renderer is destroyed below, so the painter goes before the
        // renderer and surface it draws with.
        TestServices services;
        World world;
        world.log.SetQuiet(true);
        world.screen = {width, height};
        // A fixed seed, so that what is drawn from this generator repeats from run to run.
        world.random.Seed(10);
        SdlRenderer painter(renderer, world.resources, world.log, surface);
        if (!painter.Open(std::string(TENFOLD_ASSETS_DIR) + "/fonts")) {
            std::fprintf(stderr, "tenfold: cannot open the fonts in %s/fonts\n", TENFOLD_ASSETS_DIR);
            code = 1;
        } else {
            const GameContent content = LoadGameContent(world.resources);
            BenchBattle::SeedSquad(services.prefs, content);
            const BattleScene scene = BuildBattleScene(world, services.services, content);
            AttachGameMain(world, scene, true, false);
            DisplayList shown;
            const Painters painters = GamePainters();
            auto frame = [&] {
                world.Frame(kFrame);
                services.Tick(kFrame);
                BuildDisplayList(world, shown, painters);
                painter.Draw(shown);
                // SDL may queue drawing until the present, so presenting inside the frame keeps
                // the rasterising within the timed part.
                SDL_RenderPresent(renderer);
            };
            // The limit of 600 frames, 10 s of world time, makes the wait end even if placement
            // never shows.
            for (int i = 0; i < 600 && !BenchBattle::Placing(*scene.battle, *scene.menu); ++i) frame();
            BenchBattle::FillEnemies(world, *scene.battle);
            scene.battle->StartBattle();
            // Counted before the timed frames, so the report gives the sizes at the start of the
            // battle.
            const std::size_t heroes = scene.battle->allHeroes.size(), enemies = scene.battle->allEnemies.size();
            std::vector<double> ms;
            ms.reserve(static_cast<std::size_t>(frames));
            for (int i = 0; i < frames; ++i) {
                const double t0 = CpuMillis();
                frame();
                ms.push_back(CpuMillis() - t0);
            }
            double sum = 0;
            for (double m : ms) sum += m;
            std::vector<double> sorted = ms;
            std::sort(sorted.begin(), sorted.end());
            // The index is rounded down and held to the last entry: 150 frames give 148.5, so
            // sorted[148], the second slowest.
            const std::size_t p99 = std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.99));
            std::printf("tenfold bench: %zu against %zu at %dx%d, %d frames: mean %.3f ms, p99 %.3f ms CPU per frame%s\n",
                        heroes, enemies, width, height, frames, sum / frames, sorted[p99],
                        scene.battle->isWinOrLose ? " (the round was decided before the end)" : "");
            // The timings are already printed here; a picture that cannot be written only changes
            // the exit code.
            if (!screenshot.empty() && IMG_SavePNG(surface, screenshot.c_str()) != 0) {
                std::fprintf(stderr, "tenfold: cannot write %s: %s\n", screenshot.c_str(), IMG_GetError());
                code = 1;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return code;
}

}  // namespace tf
