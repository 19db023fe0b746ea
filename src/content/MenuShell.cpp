#include "battle/BattleLogic.h"
#include "content/BattleInterface.h"
#include "content/EconomyWindows.h"
#include "content/SceneWidgets.h"
#include "content/ui/WindowKit.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

void Sounds(World& world, MainMenu& menu) {
    SceneObject& player = world.Create("Music");
    menu.music = &player.AddComponent<AudioSource>();
    menu.music->loop = true;
    menu.mainThemeMenu = {world.audio.Clip("Music/Menu")};
    menu.mainThemeLevel = {world.audio.Clip("Music/Level")};
    menu.clickSnd = world.audio.Clip("Sounds/Click");
    menu.windowOpenSnd = world.audio.Clip("Sounds/WindowOpen");
    menu.windowCloseSnd = world.audio.Clip("Sounds/WindowClose");
    menu.getRewardSnd = world.audio.Clip("Sounds/GetReward");
    menu.startBattleSnd = world.audio.Clip("Sounds/StartBattle");
    menu.levelWinSnd = world.audio.Clip("Sounds/LevelWin");
    menu.levelLoseSnd = world.audio.Clip("Sounds/LevelLose");
}

}  // namespace

void BuildMenuShell(World& world, MainMenu& menu) {
    // The battle hides the menu by scaling this canvas's first child to zero.
    SceneObject& root = Ui::ScreenCanvas(world, "MenuCanvas", 0);
    menu.canvas = &root.transform;
    SceneObject& shell = Ui::Node(world, root, "Menu", {{0.5f, 0.5f}, {0, 0}, {8192, 8192}});
    shell.AddComponent<Picture>().color = {0.12f, 0.1f, 0.16f, 1};

    SceneObject& top = Ui::Node(world, shell, "Currencies", {{0.5f, 0.5f}, {0, 320}, {1280, 60}});
    menu.allGold = &Ui::Text(world, top, "Gold", {{0.5f, 0.5f}, {-300, 0}, {200, 40}}, "0", 28, {1, 0.84f, 0.3f, 1});
    menu.allCrystal = &Ui::Text(world, top, "Crystal", {{0.5f, 0.5f}, {0, 0}, {200, 40}}, "0", 28,
                                {0.55f, 0.85f, 1, 1});
    menu.allSpins = &Ui::Text(world, top, "Spins", {{0.5f, 0.5f}, {300, 0}, {200, 40}}, "0", 28);

    // Mode buttons; their operations belong to the menu's mode entries.
    SceneObject& modes = Ui::Node(world, shell, "Modes", {{0.5f, 0.5f}, {0, -40}, {1280, 400}});
    Ui::ButtonWith(world, modes, "BtnCampaign", {{0.5f, 0.5f}, {0, 120}, {300, 80}}, "Campaign", nullptr);
    menu.btnArena = &Ui::ButtonWith(world, modes, "BtnArena", {{0.5f, 0.5f}, {-330, 20}, {240, 70}}, "Arena", nullptr);
    menu.btnRanking =
        &Ui::ButtonWith(world, modes, "BtnRanking", {{0.5f, 0.5f}, {-330, -70}, {240, 70}}, "Ranking", nullptr);
    menu.btnPrison = &Ui::ButtonWith(world, modes, "BtnPrison", {{0.5f, 0.5f}, {0, 20}, {240, 70}}, "Prison", nullptr);
    menu.prisonCountMain =
        &Ui::Text(world, *menu.btnPrison, "PrisonCount", {{0.5f, 0.f}, {0, -16}, {240, 26}}, "0 / 30", 18);
    menu.btnMissions =
        &Ui::ButtonWith(world, modes, "BtnMissions", {{0.5f, 0.5f}, {330, 20}, {240, 70}}, "Missions", nullptr);
    menu.btnRoulette =
        &Ui::ButtonWith(world, modes, "BtnRoulette", {{0.5f, 0.5f}, {330, -70}, {240, 70}}, "Roulette", nullptr);

    SceneObject& prison = Ui::Window(world, shell, "WindowPrison", {560, 360}, "Prison");
    menu.prisonCount =
        &Ui::Text(world, Ui::PanelOf(prison), "Completed", {{0.5f, 0.5f}, {0, 0}, {500, 40}}, "", 26);

    // The loading screen is part of the menu: revealing the field (the menu scaled to
    // nothing) takes it away, and restoring the menu for the next set-up brings it back.
    SceneObject& loading = Ui::Node(world, shell, "WindowLoading", {{0.5f, 0.5f}, {0, 0}, {8192, 8192}});
    loading.AddComponent<Picture>().color = {0.05f, 0.05f, 0.08f, 1};
    Ui::Text(world, loading, "Text", {{0.5f, 0.5f}, {0, 0}, {400, 60}}, "Loading...", 36);
    loading.SetActive(false);
    menu.windowLoading = &loading;

    // Screens above everything else.
    SceneObject& overlays = Ui::ScreenCanvas(world, "MenuOverlays", 100);
    SceneObject& privacy = Ui::Window(world, overlays, "WindowPrivacy", {700, 420}, "Privacy");
    Ui::Text(world, Ui::PanelOf(privacy), "Notice", {{0.5f, 0.5f}, {0, 30}, {640, 200}},
             "This game keeps your progress on this device only.", 22);
    Ui::ButtonWith(world, Ui::PanelOf(privacy), "Close", {{0.5f, 0.f}, {0, 60}, {200, 64}}, "OK",
                   [m = &menu, w = &privacy] { m->CloseWindow(w); });
    menu.windowPrivacy = &privacy;

    BuildEconomyWindows(world, shell, overlays, menu);


    Sounds(world, menu);
}

}  // namespace tf
