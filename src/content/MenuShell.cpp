#include "battle/BattleLogic.h"
#include "battle/effects/FlyCrystall.h"
#include "content/BattleInterface.h"
#include "content/EconomyWindows.h"
#include "content/SceneWidgets.h"
#include "content/menu/FlightTarget.h"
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

// A flight target: a group that follows the counter, so the icons fly to it.
Transform& Target(World& world, SceneObject& canvas, const char* name, const Label& counter) {
    SceneObject& o = world.Create(name, &canvas);
    o.AddComponent<FlightTarget>().counter = &counter.gameObject();
    return o.transform;
}

// The home screen fills the screen: the counters and the settings along the top, the
// game modes in the middle, the feature parts' entries along the bottom. A landscape phone
// has 540 canvas units of height, a portrait one 540 of width; both are laid out for that.
void Home(World& world, SceneObject& shell, MainMenu& menu) {
    Services* s = menu.services;
    SceneObject& home = Ui::Stretch(Ui::Node(world, shell, "WindowHome", {{0.5f, 0.5f}, {0, 0}, {0, 0}}), true, true);
    menu.windowHome = &home;

    SceneObject& top = Ui::Row(world, home, "Currencies", {{0.5f, 1.f}, {-90, -40}, {700, 56}}, 20);
    Ui::Portrait(top, {{0.5f, 1.f}, {0, -40}, {520, 56}});
    auto amount = [&](const char* name, float width, float portraitWidth, Ui::Reward r, Color c) {
        Label& l = Ui::Amount(world, top, name, {{0.5f, 0.5f}, {0, 0}, {width, 56}}, r, "0", c);
        Ui::Portrait(*l.gameObject().parent(), {{0.5f, 0.5f}, {0, 0}, {portraitWidth, 56}});
        return &l;
    };
    menu.allGold = amount("Gold", 220, 190, Ui::Reward::gold, Ui::Look::gold);
    menu.allCrystal = amount("Crystal", 200, 170, Ui::Reward::crystal, Ui::Look::crystal);
    menu.allSpins = amount("Spins", 150, 120, Ui::Reward::spinToken, Color::White());
    menu.mainGold = &Target(world, menu.canvas->object(), "MainGold", *menu.allGold);
    menu.mainCrystal = &Target(world, menu.canvas->object(), "MainCrystal", *menu.allCrystal);

    SceneObject& settings = Ui::TranslatedButton(world, home, "BtnSettings", {{1.f, 1.f}, {-96, -44}, {160, 64}},
                                                 "Settings", "Localization.settings",
                                                 [m = &menu] {
                                                     if (auto* p = m->Part<SettingsWindow>()) p->OpenSetting();
                                                 },
                                                 s, Ui::ButtonKind::secondary);
    Ui::Portrait(settings, {{1.f, 1.f}, {-90, -116}, {150, 64}});

    // Mode buttons; their operations belong to the menu's mode entries.
    SceneObject& modes = Ui::Node(world, home, "Modes", {{0.5f, 0.5f}, {0, 20}, {1280, 400}});
    Ui::Portrait(modes, {{0.5f, 0.5f}, {0, 60}, {540, 700}});
    SceneObject& campaign = Ui::TranslatedButton(world, modes, "BtnCampaign", {{0.5f, 0.5f}, {0, 95}, {300, 80}},
                                                 "Campaign", "Localization.campaign",
                                                 [m = &menu] {
                                                     if (m->hooks.StartLevel) m->hooks.StartLevel();
                                                 },
                                                 s);
    Ui::Portrait(campaign, {{0.5f, 0.5f}, {0, 250}, {320, 84}});
    auto mode = [&](const char* name, Vec2 at, Vec2 portraitAt, const char* english, const char* key) {
        SceneObject& b = Ui::TranslatedButton(world, modes, name, {{0.5f, 0.5f}, at, {240, 68}}, english, key, nullptr,
                                              s, Ui::ButtonKind::secondary);
        Ui::Portrait(b, {{0.5f, 0.5f}, portraitAt, {240, 68}});
        return &b;
    };
    menu.btnArena = mode("BtnArena", {-330, 0}, {-135, 140}, "Arena", "Localization.arena");
    menu.btnPrison = mode("BtnPrison", {0, 0}, {135, 140}, "Prison", "Localization.prison");
    menu.prisonCountMain =
        &Ui::Text(world, *menu.btnPrison, "PrisonCount", {{0.5f, 0.f}, {0, -16}, {240, 26}}, "0 / 30", 18);
    menu.btnMissions = mode("BtnMissions", {330, 0}, {135, 35}, "Missions", "Localization.missions");
    menu.btnRanking = mode("BtnRanking", {-330, -84}, {-135, 35}, "Ranking", "Localization.ranking");
    menu.btnRoulette = mode("BtnRoulette", {330, -84}, {0, -70}, "Roulette", "Localization.roulette");

    // The feature parts' entries: the heroes and the items, then the chests, the videos and
    // the piggy bank (ArrangeHomeScreen gathers them here once every part has built its own).
    SceneObject& main = Ui::Row(world, home, "MainButtons", {{0.5f, 0.f}, {-390, 52}, {360, 64}}, 16);
    Ui::Portrait(main, {{0.5f, 0.f}, {0, 190}, {520, 76}});
    SceneObject& feature = Ui::Row(world, home, "FeatureButtons", {{0.5f, 0.f}, {190, 52}, {740, 64}}, 16);
    Ui::Portrait(feature, {{0.5f, 0.f}, {0, 96}, {520, 64}});
}

}  // namespace

void BuildMenuShell(World& world, MainMenu& menu) {
    Services* s = menu.services;
    // The battle hides the menu by scaling this canvas's first child to zero.
    SceneObject& root = Ui::ScreenCanvas(world, "MenuCanvas", 0);
    menu.canvas = &root.transform;
    // Exactly the screen: windows on it and the home screen take the screen's shape.
    SceneObject& shell = Ui::Stretch(Ui::Node(world, root, "Menu", {{0.5f, 0.5f}, {0, 0}, {0, 0}}), true, true);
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

void ArrangeHomeScreen(MainMenu& menu) {
    if (!menu.windowHome || !menu.canvas) return;
    SceneObject& shell = menu.canvas->GetChild(0).object();
    SceneObject* main = menu.windowHome->FindInChildren("MainButtons");
    SceneObject* feature = menu.windowHome->FindInChildren("FeatureButtons");
    auto gather = [&](SceneObject* row, const char* name, Vec2 size, Vec2 portraitSize) {
        SceneObject* b = shell.FindInChildren(name);
        if (!row || !b) return;
        b->SetParent(row, false);
        b->transform.localPosition = {0, 0, 0};
        if (auto* l = b->GetComponent<RectLayout>()) {
            l->anchor = {0.5f, 0.5f};
            l->offset = {0, 0};
            l->size = size;
        }
        Ui::Portrait(*b, {{0.5f, 0.5f}, {0, 0}, portraitSize});
    };
    gather(main, "BtnHeroes", {170, 64}, {240, 76});
    gather(main, "BtnInventory", {170, 64}, {240, 76});
    for (const char* name : {"BtnChests", "BtnFreeCrystal", "BtnFreeRoulet", "BtnPiggy"})
        gather(feature, name, {170, 64}, {118, 64});
}

}  // namespace tf
