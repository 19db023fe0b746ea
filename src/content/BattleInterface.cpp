#include "content/BattleInterface.h"

#include "battle/BattleLogic.h"
#include "content/SceneWidgets.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

using Ui::Place;

const Color kGold = Ui::Look::gold;
const Color kCrystal = Ui::Look::crystal;
const Color kAction = Ui::Look::primary;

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
    SceneObject& button = Ui::KitButton(world, panel, name, place, "x2 reward (video)",
                                        [b = &battle] { b->TakeRewardAds(); }, Ui::ButtonKind::video);
    SceneObject& cover = Ui::Node(world, button, "CoolDown", {{0.5f, 0.5f}, {0, 0}, place.size});
    auto& shade = cover.AddComponent<Picture>();
    shade.color = {0.1f, 0.1f, 0.12f, 0.85f};
    shade.cornerRadius = 14;
    Ui::OutlinedNumber(world, cover, "Time", {{0.5f, 0.5f}, {0, 0}, place.size - Vec2{16, 8}}, "", 22);
    cover.SetActive(false);
    coolDown = &cover;
    return button;
}

// The buttons along the bottom of a result window, and one of them.
SceneObject& ResultButtons(World& world, SceneObject& panel) {
    return Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 58}, {640, Ui::Look::buttonHeight}});
}
const Place kResultButton{{0.5f, 0.5f}, {0, 0}, {196, Ui::Look::buttonHeight}};
const Place kAmount{{0.5f, 0.5f}, {0, 0}, {230, 58}};

constexpr Vec2 kWinPanel{680, 500};
constexpr Vec2 kLosePanel{680, 400};

void BuildWinWindow(World& world, SceneObject& layer, BattleLogic& battle, MainMenu& menu) {
    SceneObject& window = Ui::Window(world, layer, "WindowWin", kWinPanel, "Victory!");
    SceneObject& panel = Ui::PanelOf(window);
    // The amounts under the title: gold always, crystals when the round gives them.
    SceneObject& amounts = Ui::Row(world, panel, "Amounts", {{0.5f, 1.f}, {0, -118}, {640, 58}}, 30);
    battle.rewardGold_win = &Ui::Amount(world, amounts, "GoldReward", kAmount, Ui::Reward::gold, "0", kGold);
    Label& crystal = Ui::Amount(world, amounts, "CrystalReward", kAmount, Ui::Reward::crystal, "0", kCrystal);
    battle.rewardCrystal_win = &crystal;
    battle.rewardCrystalObject_win = crystal.gameObject().parent();

    // A hero card and an item when the round gives them, side by side.
    SceneObject& cards = Ui::Row(world, panel, "Cards", {{0.5f, 0.5f}, {0, -20}, {640, 164}}, 50);
    SceneObject& hero = Ui::Node(world, cards, "HeroReward", {{0.5f, 0.5f}, {0, 0}, {130, 164}});
    battle.heroBackground = &Ui::Image(world, hero, "Frame", {{0.5f, 0.5f}, {0, 0}, {130, 164}}, Color::White());
    battle.heroIcon = &Ui::Image(world, hero, "Portrait", {{0.5f, 0.5f}, {0, 0}, {112, 146}}, Color::White());
    SceneObject& item = Ui::Node(world, cards, "ItemReward", {{0.5f, 0.5f}, {0, 0}, {140, 140}});
    battle.itemBackground = &Ui::Image(world, item, "Background", {{0.5f, 0.5f}, {0, 0}, {140, 140}}, Color::White());
    battle.itemIcon = &Ui::Image(world, item, "Picture", {{0.5f, 0.5f}, {0, 0}, {112, 112}}, Color::White());
    battle.itemBorder = &Ui::Image(world, item, "Border", {{0.5f, 0.5f}, {0, 0}, {140, 140}}, Color::White());
    battle.rewardHero = &hero;
    battle.rewardItem = &item;
    hero.SetActive(false);
    item.SetActive(false);
    battle.rewardCrystalObject_win->SetActive(false);

    SceneObject& buttons = ResultButtons(world, panel);
    Ui::PrimaryButton(world, buttons, "Take", kResultButton, "Take", [b = &battle] { b->TakeReward(); });
    battle.nextRound = &Ui::PrimaryButton(world, buttons, "NextRound", kResultButton, "Next",
                                          [b = &battle] { b->TakeRewardAndNextRound(); });
    battle.rewardButtonAd_1 =
        &VideoButton(world, buttons, battle, "RewardAd", kResultButton, menu.freeDoubleRewardButton_win);
    battle.windowWin = &window;
}

void BuildLoseWindow(World& world, SceneObject& layer, BattleLogic& battle, MainMenu& menu) {
    SceneObject& window = Ui::Window(world, layer, "WindowLose", kLosePanel, "Defeat");
    SceneObject& panel = Ui::PanelOf(window);
    SceneObject& amounts = Ui::Row(world, panel, "Amounts", {{0.5f, 0.5f}, {0, 10}, {640, 58}});
    battle.rewardGold_lose = &Ui::Amount(world, amounts, "GoldReward", kAmount, Ui::Reward::gold, "0", kGold);
    SceneObject& buttons = ResultButtons(world, panel);
    Ui::SecondaryButton(world, buttons, "Menu", kResultButton, "Menu", [b = &battle] { b->CloseReward(); });
    battle.repeatRound = &Ui::PrimaryButton(world, buttons, "RepeatRound", kResultButton, "Repeat",
                                            [b = &battle] { b->TakeRewardAndRepeat(); });
    battle.rewardButtonAd_2 =
        &VideoButton(world, buttons, battle, "RewardAd", kResultButton, menu.freeDoubleRewardButton_lose);
    battle.windowLose = &window;
}

void BuildSettingsWindow(World& world, SceneObject& layer, BattleLogic& battle) {
    SceneObject& window = Ui::Window(world, layer, "WindowSettings", {500, 400}, "");
    SceneObject& panel = Ui::PanelOf(window);
    // The window's title is the round's name.
    battle.roundInSettings = Ui::TitleOf(window);
    Ui::PrimaryButton(world, panel, "Continue", {{0.5f, 0.5f}, {0, 44}, {300, 64}}, "Continue",
                      [b = &battle] { b->CloseSettings(); });
    Ui::SecondaryButton(world, panel, "Restart", {{0.5f, 0.5f}, {0, -34}, {300, 64}}, "Restart",
                        [b = &battle] { b->Restart(); });
    Ui::SecondaryButton(world, panel, "MainMenu", {{0.5f, 0.5f}, {0, -112}, {300, 64}}, "Main menu",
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
