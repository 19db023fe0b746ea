#include "app/desktop/FrameBench.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/GameLooks.h"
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

constexpr int kSide = 10;
constexpr double kFrame = 1.0 / 60.0;

double CpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A returning player with ten heroes in the squad, all owned, at level 20.
void SeedSquad(PreferenceStore& prefs, const GameContent& content) {
    using namespace SaveKeys;
    Write(prefs, isTutorEnd, 1);
    Write(prefs, Level, 24);
    Write(prefs, CountSquad, kSide);
    for (const UnitContent& h : content.heroes) Write(prefs, HeroLvl(h.recipe.name), 20);
    for (int j = 0; j < kSide && !content.heroes.empty(); ++j) {
        const std::string& name = content.heroes[static_cast<std::size_t>(j) % content.heroes.size()].recipe.name;
        Write(prefs, HeroName(j), name);
        Write(prefs, SlotHeroLvl(j), 20);
    }
}

// The campaign sends as many enemies as the player owns heroes (at most ten): with a
// smaller roster the group is filled up from the level's own table, as the set-up places them.
void FillEnemies(World& world, BattleLogic& b) {
    std::vector<const SceneObject*> group;
    const auto& groups = b.allEnemiesInGame.enemiesInGame;
    if (!groups.empty()) {
        const std::size_t g = std::min<std::size_t>(static_cast<std::size_t>(CampaignGroupIndex(24)), groups.size() - 1);
        group = groups[g].enemiesOnLevel;
    }
    if (group.empty()) return;
    std::vector<HeroLogic*> added;
    for (std::size_t i = 0; b.allEnemies.size() + added.size() < kSide; ++i) {
        SceneObject& o = world.Instantiate(*group[i % group.size()], Vec3{}, Vec3{});
        HeroLogic* u = o.GetComponent<HeroLogic>();
        if (!u) break;
        o.transform.localScale = {0.6f, 0.6f, 0.6f};
        o.tag = "Enemy";
        u->battle = &b;
        u->cam = b.cam;
        u->heroSide = HeroLogic::Person::enemy;
        u->level = 18;
        auto& cells = u->typeHero == HeroLogic::heroType::melee ? b.cellEnemyMelee : b.cellEnemyDistance;
        if (!cells.empty()) {
            o.transform.SetPosition(cells.back()->transform.position());
            cells.pop_back();
        }
        added.push_back(u);
    }
    b.LinkUnits();
    for (HeroLogic* u : added) u->SetupLevels(b.colorLifeEnemy, b.colorBackLifeEnemy);
    int lifeEnemy = 0;
    for (HeroLogic* u : b.allEnemies) lifeEnemy += u->allLife;
    b.enemyLife.Reset(lifeEnemy);
}

bool Placing(const BattleLogic& b, const MainMenu& m) {
    return b.startBattleBtn && b.startBattleBtn->activeInHierarchy() && m.canvas && m.canvas->childCount() > 0 &&
           m.canvas->GetChild(0).localScale.x == 0;
}

}  // namespace

int RunFrameBench(int frames, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "tenfold: no software renderer: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return 1;
    }
    int code = 0;
    {
        TestServices services;
        World world;
        world.log.SetQuiet(true);
        world.screen = {width, height};
        world.random.Seed(10);
        SdlRenderer painter(renderer, world.resources, world.log, surface);
        if (!painter.Open(std::string(TENFOLD_ASSETS_DIR) + "/fonts")) {
            std::fprintf(stderr, "tenfold: cannot open the fonts in %s/fonts\n", TENFOLD_ASSETS_DIR);
            code = 1;
        } else {
            const GameContent content = LoadGameContent(world.resources);
            SeedSquad(services.prefs, content);
            const BattleScene scene = BuildBattleScene(world, services.services, content);
            AttachGameMain(world, scene, false);
            DisplayList shown;
            const DrawOptions options = GameDrawOptions();
            auto frame = [&] {
                world.Frame(kFrame);
                services.Tick(kFrame);
                BuildDisplayList(world, shown, options);
                painter.Draw(shown);
                SDL_RenderPresent(renderer);
            };
            for (int i = 0; i < 600 && !Placing(*scene.battle, *scene.menu); ++i) frame();
            FillEnemies(world, *scene.battle);
            scene.battle->StartBattle();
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
            const std::size_t p99 = std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.99));
            std::printf("tenfold bench: %zu against %zu at %dx%d, %d frames: mean %.3f ms, p99 %.3f ms CPU per frame%s\n",
                        heroes, enemies, width, height, frames, sum / frames, sorted[p99],
                        scene.battle->isWinOrLose ? " (the round was decided before the end)" : "");
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return code;
}

}  // namespace tf
