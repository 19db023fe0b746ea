#include "content/BattleInterface.h"

#include "battle/BattleLogic.h"
#include "content/SceneWidgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

using Ui::Place;

const Color kGold{1.f, 0.84f, 0.3f, 1};
const Color kCrystal{0.55f, 0.85f, 1.f, 1};
const Color kAction{0.25f, 0.62f, 0.32f, 1};
const Color kVideo{0.78f, 0.45f, 0.15f, 1};

// One side's title, life bar and life label at the top of the screen.
void SidePanel(World& world, SceneObject& canvas, bool enemy, BattleLogic& battle) {
    const float dir = enemy ? -1.f : 1.f;
    SceneObject& side = Ui::Node(world, canvas, enemy ? "EnemySide" : "HeroSide",
                                 {{enemy ? 1.f : 0.f, 1.f}, {dir * 270, -50}, {480, 80}});
    Label& title = Ui::Text(world, side, enemy ? "NameEnemy" : "NameHero", {{0.5f, 1.f}, {0, -14}, {480, 28}}, "",
                            24);
    Picture& back = Ui::Image(world, side, "LifeBack", {{0.5f, 0.f}, {0, 24}, {460, 30}}, Color::Black(0.6f));
    Picture& fill = Ui::Image(world, back.gameObject(), "LifeFill", {{0.5f, 0.5f}, {0, 0}, {452, 22}},
                              enemy ? battle.colorLifeEnemy : battle.colorLifeHero);
    fill.fill = FillMethod::horizontal;
    Label& life = Ui::Text(world, back.gameObject(), "Life", {{0.5f, 0.5f}, {0, 0}, {452, 22}}, "0", 20);
    if (enemy) {
        battle.nameEnemy = &title;
        battle.enemyLife.bar = &fill;
        battle.enemyLife.label = &life;
    } else {
        battle.nameHero = &title;
        battle.heroLife.bar = &fill;
        battle.heroLife.label = &life;
    }
}

// A video button with the cool-down panel that covers it while its waiting period runs.
SceneObject& VideoButton(World& world, SceneObject& panel, BattleLogic& battle, const char* name, Place place,
                         SceneObject*& coolDown) {
    SceneObject& button = Ui::ButtonWith(world, panel, name, place, "x2 reward (video)",
                                         [b = &battle] { b->TakeRewardAds(); }, kVideo);
    SceneObject& cover = Ui::Node(world, button, "CoolDown", {{0.5f, 0.5f}, {0, 0}, place.size});
    cover.AddComponent<Picture>().color = {0.1f, 0.1f, 0.12f, 0.85f};
    Ui::Text(world, cover, "Time", {{0.5f, 0.5f}, {0, 0}, place.size}, "", 20);
    cover.SetActive(false);
    coolDown = &cover;
    return button;
}

void BuildWinWindow(World& world, SceneObject& layer, BattleLogic& battle, MainMenu& menu) {
    SceneObject& window = Ui::Window(world, layer, "WindowWin", {660, 520}, "Victory!");
    SceneObject& panel = Ui::PanelOf(window);
    battle.rewardGold_win = &Ui::Text(world, panel, "Gold", {{0.3f, 1.f}, {0, -110}, {220, 40}}, "0", 30, kGold);
    SceneObject& crystal = Ui::Node(world, panel, "CrystalReward", {{0.7f, 1.f}, {0, -110}, {220, 40}});
    battle.rewardCrystal_win = &Ui::Text(world, crystal, "Crystal", {{0.5f, 0.5f}, {0, 0}, {220, 40}}, "0", 30,
                                         kCrystal);
    battle.rewardCrystalObject_win = &crystal;

    SceneObject& hero = Ui::Node(world, panel, "HeroReward", {{0.3f, 0.5f}, {0, 10}, {150, 190}});
    battle.heroBackground = &Ui::Image(world, hero, "Frame", {{0.5f, 0.5f}, {0, 0}, {150, 190}}, Color::White());
    battle.heroIcon = &Ui::Image(world, hero, "Portrait", {{0.5f, 0.5f}, {0, 0}, {130, 170}}, Color::White());
    battle.rewardHero = &hero;
    SceneObject& item = Ui::Node(world, panel, "ItemReward", {{0.7f, 0.5f}, {0, 10}, {150, 150}});
    battle.itemBackground = &Ui::Image(world, item, "Background", {{0.5f, 0.5f}, {0, 0}, {150, 150}}, Color::White());
    battle.itemIcon = &Ui::Image(world, item, "Picture", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, Color::White());
    battle.itemBorder = &Ui::Image(world, item, "Border", {{0.5f, 0.5f}, {0, 0}, {150, 150}}, Color::White());
    battle.rewardItem = &item;
    hero.SetActive(false);
    item.SetActive(false);
    crystal.SetActive(false);

    Ui::ButtonWith(world, panel, "Take", {{0.2f, 0.f}, {0, 60}, {180, 64}}, "Take",
                   [b = &battle] { b->TakeReward(); }, kAction);
    battle.nextRound = &Ui::ButtonWith(world, panel, "NextRound", {{0.5f, 0.f}, {0, 60}, {180, 64}}, "Next",
                                       [b = &battle] { b->TakeRewardAndNextRound(); }, kAction);
    battle.rewardButtonAd_1 = &VideoButton(world, panel, battle, "RewardAd", {{0.8f, 0.f}, {0, 60}, {200, 64}},
                                           menu.freeDoubleRewardButton_win);
    battle.windowWin = &window;
}

void BuildLoseWindow(World& world, SceneObject& layer, BattleLogic& battle, MainMenu& menu) {
    SceneObject& window = Ui::Window(world, layer, "WindowLose", {660, 420}, "Defeat");
    SceneObject& panel = Ui::PanelOf(window);
    battle.rewardGold_lose = &Ui::Text(world, panel, "Gold", {{0.5f, 0.5f}, {0, 30}, {300, 40}}, "0", 30, kGold);
    Ui::ButtonWith(world, panel, "Menu", {{0.2f, 0.f}, {0, 60}, {180, 64}}, "Menu",
                   [b = &battle] { b->CloseReward(); });
    battle.repeatRound = &Ui::ButtonWith(world, panel, "RepeatRound", {{0.5f, 0.f}, {0, 60}, {180, 64}}, "Repeat",
                                         [b = &battle] { b->TakeRewardAndRepeat(); }, kAction);
    battle.rewardButtonAd_2 = &VideoButton(world, panel, battle, "RewardAd", {{0.8f, 0.f}, {0, 60}, {200, 64}},
                                           menu.freeDoubleRewardButton_lose);
    battle.windowLose = &window;
}

void BuildSettingsWindow(World& world, SceneObject& layer, BattleLogic& battle) {
    SceneObject& window = Ui::Window(world, layer, "WindowSettings", {520, 420}, "");
    SceneObject& panel = Ui::PanelOf(window);
    // The window's title is the round's name.
    battle.roundInSettings = panel.GetChild(0)->GetComponent<Label>();
    Ui::ButtonWith(world, panel, "Continue", {{0.5f, 0.5f}, {0, 60}, {260, 60}}, "Continue",
                   [b = &battle] { b->CloseSettings(); }, kAction);
    Ui::ButtonWith(world, panel, "Restart", {{0.5f, 0.5f}, {0, -10}, {260, 60}}, "Restart",
                   [b = &battle] { b->Restart(); });
    Ui::ButtonWith(world, panel, "MainMenu", {{0.5f, 0.5f}, {0, -80}, {260, 60}}, "Main menu",
                   [b = &battle] { b->ToMainMenu(); });
    battle.windowSettings = &window;
}

}  // namespace

void BuildBattleInterface(World& world, BattleLogic& battle, MainMenu& menu) {
    SceneObject& canvas = Ui::ScreenCanvas(world, "CanvasLevel", 10);
    battle.canvasLevel = &canvas;
    // The side panels in one group, which the placement hides while a unit's card is open.
    SceneObject& lives = world.Create("HeroesLife", &canvas);
    SidePanel(world, lives, false, battle);
    SidePanel(world, lives, true, battle);

    SceneObject& clock = Ui::Node(world, canvas, "TimeBattle", {{0.5f, 1.f}, {0, -50}, {150, 64}});
    clock.AddComponent<Picture>().color = Color::Black(0.5f);
    battle.timeBattle = &Ui::Text(world, clock, "Time", {{0.5f, 0.5f}, {0, 0}, {150, 64}}, "2:00", 34);
    battle.timeBattleBtn = &clock;
    clock.SetActive(false);

    battle.startBattleBtn = &Ui::ButtonWith(world, canvas, "StartBattle", {{0.5f, 0.f}, {0, 70}, {280, 84}}, "Fight!",
                                            [b = &battle] { b->StartBattle(); }, kAction);
    Ui::ButtonWith(world, canvas, "DoubleSpeed", {{0.f, 0.f}, {90, 60}, {130, 60}}, "x1",
                   [b = &battle] { b->DoubleSpeedRound(); });
    battle.settingsRound = &Ui::ButtonWith(world, canvas, "Settings", {{1.f, 0.f}, {-90, 60}, {130, 60}}, "Pause",
                                           [b = &battle] { b->OpenSettings(); });
    canvas.SetActive(false);

    SceneObject& windows = Ui::ScreenCanvas(world, "BattleWindows", 20);
    BuildWinWindow(world, windows, battle, menu);
    BuildLoseWindow(world, windows, battle, menu);
    BuildSettingsWindow(world, windows, battle);
}

}  // namespace tf
