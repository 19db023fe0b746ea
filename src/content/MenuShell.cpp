#include "battle/BattleLogic.h"
#include "battle/effects/FlyCrystall.h"
#include "content/BattleInterface.h"
#include "content/EconomyWindows.h"
#include "content/SceneWidgets.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/RewardWindows.h"
#include "content/ui/WindowKit.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/SettingsWindow.h"
#include "menu/SoundPlayer.h"

namespace tf {
namespace {

void Sounds(World& world, MainMenu& menu) {
    SceneObject& player = world.Create("Music");
    menu.music = &player.AddComponent<AudioSource>();
    menu.music->loop = true;
    auto clip = [&world](const char* name) { return world.audio.Clip(name); };
    menu.mainThemeMenu = {clip("Music/Menu"), clip("Music/Menu_2")};
    menu.mainThemeLevel = {clip("Music/Level"), clip("Music/Level_2")};
    menu.clickSnd = clip("Sounds/Click");
    menu.windowOpenSnd = clip("Sounds/WindowOpen");
    menu.windowCloseSnd = clip("Sounds/WindowClose");
    menu.getRewardSnd = clip("Sounds/GetReward");
    menu.chestOpenSnd = clip("Sounds/ChestOpen");
    menu.rouletteSnd = clip("Sounds/RouletteSpin");
    menu.gems_receiving = clip("Sounds/GemsReceiving");
    menu.gold_receiving = clip("Sounds/GoldReceiving");
    menu.selectSnd = clip("Sounds/Select");
    menu.equipSnd = clip("Sounds/Equip");
    menu.removeSnd = clip("Sounds/Remove");
    menu.forgeItemSnd = clip("Sounds/ForgeItem");
    menu.startBattleSnd = clip("Sounds/StartBattle");
    menu.levelWinSnd = clip("Sounds/LevelWin");
    menu.levelLoseSnd = clip("Sounds/LevelLose");
    menu.levelUpSnd = {clip("Sounds/LevelUp_1"), clip("Sounds/LevelUp_2")};
    menu.brokenItemForge = {clip("Sounds/ForgeBroken_1"), clip("Sounds/ForgeBroken_2")};

    // One-shot players come from the pool: a sound source that hands itself back.
    SceneObject& t = world.CreateTemplate("SoundPlayer");
    t.AddComponent<AudioSource>();
    t.AddComponent<SoundPlayer>();
    menu.soundPlayer = &t;
}

// A flying coin or crystal: a group under the canvas (its place is its local position)
// holding the icon, which spins while it grows and shrinks.
const SceneObject& FlyingIcon(World& world, const char* name, Ui::Reward reward, float speed) {
    SceneObject& t = world.CreateTemplate(name);
    SceneObject& spin = world.Create("Icon", &t);
    Ui::RewardIcon(world, spin, "Picture", {{0.5f, 0.5f}, {0, 0}, {44, 44}}, reward);
    auto& fly = t.AddComponent<FlyCrystall>();
    fly.partRotate = &spin.transform;
    fly.speedMin = speed;
    fly.speedMax = speed * 1.6f;
    fly.speedScale = 0.08f;
    fly.maxCsale = 1.2f;
    return t;
}

// A flight target: a group at the counter's place, so the icons fly to it.
Transform& Target(World& world, SceneObject& canvas, const char* name, Vec2 at) {
    SceneObject& o = world.Create(name, &canvas);
    o.transform.localPosition = {at.x, at.y, 0};
    return o.transform;
}

void Home(World& world, SceneObject& shell, MainMenu& menu) {
    Services* s = menu.services;
    SceneObject& home = Ui::Node(world, shell, "WindowHome", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    menu.windowHome = &home;

    SceneObject& top = Ui::Row(world, home, "Currencies", {{0.5f, 1.f}, {-80, -44}, {900, 58}}, 24);
    menu.allGold = &Ui::Amount(world, top, "Gold", {{0.5f, 0.5f}, {0, 0}, {230, 58}}, Ui::Reward::gold, "0",
                               Ui::Look::gold);
    menu.allCrystal = &Ui::Amount(world, top, "Crystal", {{0.5f, 0.5f}, {0, 0}, {230, 58}}, Ui::Reward::crystal, "0",
                                  Ui::Look::crystal);
    menu.allSpins = &Ui::Amount(world, top, "Spins", {{0.5f, 0.5f}, {0, 0}, {170, 58}}, Ui::Reward::spinToken, "0");
    // The counters' places as flight targets (canvas units from the middle of the screen).
    menu.mainGold = &Target(world, menu.canvas->object(), "MainGold", {-380, 316});
    menu.mainCrystal = &Target(world, menu.canvas->object(), "MainCrystal", {-126, 316});

    Ui::TranslatedButton(world, home, "BtnSettings", {{1.f, 1.f}, {-100, -44}, {160, 58}}, "Settings",
                         "Localization.settings",
                         [m = &menu] {
                             if (auto* p = m->Part<SettingsWindow>()) p->OpenSetting();
                         },
                         s, Ui::ButtonKind::secondary);

    // Mode buttons; their operations belong to the menu's mode entries.
    SceneObject& modes = Ui::Node(world, home, "Modes", {{0.5f, 0.5f}, {0, -10}, {1280, 400}});
    Ui::TranslatedButton(world, modes, "BtnCampaign", {{0.5f, 0.5f}, {0, 120}, {300, 80}}, "Campaign",
                         "Localization.campaign",
                         [m = &menu] {
                             if (m->hooks.StartLevel) m->hooks.StartLevel();
                         },
                         s);
    auto mode = [&](const char* name, Vec2 at, const char* english, const char* key) {
        return &Ui::TranslatedButton(world, modes, name, {{0.5f, 0.5f}, at, {240, 70}}, english, key, nullptr, s,
                                     Ui::ButtonKind::secondary);
    };
    menu.btnArena = mode("BtnArena", {-330, 20}, "Arena", "Localization.arena");
    menu.btnRanking = mode("BtnRanking", {-330, -70}, "Ranking", "Localization.ranking");
    menu.btnPrison = mode("BtnPrison", {0, 20}, "Prison", "Localization.prison");
    menu.prisonCountMain =
        &Ui::Text(world, *menu.btnPrison, "PrisonCount", {{0.5f, 0.f}, {0, -16}, {240, 26}}, "0 / 30", 18);
    menu.btnMissions = mode("BtnMissions", {330, 20}, "Missions", "Localization.missions");
    menu.btnRoulette = mode("BtnRoulette", {330, -70}, "Roulette", "Localization.roulette");

    // The feature parts put their entry buttons (heroes, inventory, chests, ...) in this row.
    Ui::Row(world, home, "FeatureButtons", {{0.5f, 0.f}, {0, 60}, {1200, 72}}, 16);
}

}  // namespace

void BuildMenuShell(World& world, MainMenu& menu) {
    Services* s = menu.services;
    // The battle hides the menu by scaling this canvas's first child to zero.
    SceneObject& root = Ui::ScreenCanvas(world, "MenuCanvas", 0);
    menu.canvas = &root.transform;
    SceneObject& shell = Ui::Node(world, root, "Menu", {{0.5f, 0.5f}, {0, 0}, {8192, 8192}});
    shell.AddComponent<Picture>().color = {0.12f, 0.1f, 0.16f, 1};
    Home(world, shell, menu);

    SceneObject& prison = Ui::Window(world, shell, "WindowPrison", {560, 360}, "Prison");
    if (Label* title = Ui::TitleOf(prison)) Ui::Translated(*title, "Localization.prison", s);
    menu.prisonCount =
        &Ui::Text(world, Ui::PanelOf(prison), "Completed", {{0.5f, 0.5f}, {0, 0}, {500, 40}}, "", 26);

    // The loading screen is part of the menu: revealing the field (the menu scaled to
    // nothing) takes it away, and restoring the menu for the next set-up brings it back.
    SceneObject& loading = Ui::Node(world, shell, "WindowLoading", {{0.5f, 0.5f}, {0, 0}, {8192, 8192}});
    auto& cover = loading.AddComponent<Picture>();
    cover.color = {0.05f, 0.05f, 0.08f, 1};
    cover.takesTaps = true;
    Ui::Translated(Ui::Text(world, loading, "Text", {{0.5f, 0.5f}, {0, 0}, {400, 60}}, "", 36),
                   "Localization.loading", s);
    loading.SetActive(false);
    menu.windowLoading = &loading;

    menu.flyGold = &FlyingIcon(world, "FlyGold", Ui::Reward::gold, 9);
    menu.flyCrystal = &FlyingIcon(world, "FlyCrystal", Ui::Reward::crystal, 9);

    // Windows over the menu, then the tutorial screens, then the first-start notice.
    SceneObject& windows = Ui::ScreenCanvas(world, "MenuWindows", 60);
    BuildSettingsWindows(world, windows, menu);
    BuildRewardWindows(world, windows, *menu.windowHome, menu);
    SceneObject& tutorials = Ui::ScreenCanvas(world, "TutorialScreens", 90);
    BuildTutorialScreens(world, tutorials, menu);
    SceneObject& overlays = Ui::ScreenCanvas(world, "MenuOverlays", 100);
    BuildFirstStartWindows(world, overlays, menu);
    SceneObject& banners = Ui::ScreenCanvas(world, "Banners", 110);
    BuildNotificationBanner(world, banners, menu);

    BuildEconomyWindows(world, shell, windows, overlays, menu);

    Sounds(world, menu);
}

}  // namespace tf
