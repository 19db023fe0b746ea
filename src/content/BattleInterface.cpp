#include "content/BattleInterface.h"

#include "battle/BattleLogic.h"
#include "content/SceneWidgets.h"
#include "content/ui/WindowKit.h"
#include "economy/Timers.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

using Ui::Place;

const Color kGold = Ui::Look::gold;
const Color kCrystal = Ui::Look::crystal;


// One side's title, life bar and life label at the top of the screen: the two sides share
// the top edge with the clock between them in landscape; on portrait screens each takes
// half the width and the clock sits under them.
void SidePanel(World& world, SceneObject& canvas, bool enemy, BattleLogic& battle) {
    const float dir = enemy ? -1.f : 1.f;
    SceneObject& side = Ui::Node(world, canvas, enemy ? "EnemySide" : "HeroSide",
                                 {{enemy ? 1.f : 0.f, 1.f}, {dir * 250, -50}, {440, 80}});
    Ui::Portrait(side, {{enemy ? 0.75f : 0.25f, 1.f}, {0, -48}, {250, 80}});
    Label& title = Ui::Stretch(Ui::OutlinedNumber(world, side, enemy ? "NameEnemy" : "NameHero",
                                              {{0.5f, 1.f}, {0, -16}, {-10, 32}}, "", 24));
    title.bold = false;
    title.minFontSize = 17;
    title.typed = true;  // the player's name, a generated name: shown as written, on one line
    Picture& back = Ui::Stretch(Ui::Image(world, side, "LifeBack", {{0.5f, 0.f}, {0, 22}, {-10, 32}}, Color::Black(0.6f)));
    Picture& fill = Ui::Stretch(Ui::Image(world, back.gameObject(), "LifeFill", {{0.5f, 0.5f}, {0, 0}, {-8, -8}},
                                      enemy ? battle.colorLifeEnemy : battle.colorLifeHero),
                            true, true);
    fill.fill = FillMethod::horizontal;
    fill.cornerRadius = 5;
    Label& life = Ui::Stretch(Ui::OutlinedNumber(world, back.gameObject(), "Life", {{0.5f, 0.5f}, {0, 0}, {-8, -4}}, "0", 20),
                          true, true);
    life.minFontSize = 17;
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
// The doubled reward's video button with its cool-down panel; the panel's label is where the
// waiting period's countdown writes (`time`, when the menu has its timers).
SceneObject& VideoButton(World& world, SceneObject& panel, BattleLogic& battle, const char* name, Place place,
                         SceneObject*& coolDown, Label** time) {
    SceneObject& button = Ui::KitButton(world, panel, name, place, "x2 reward (video)",
                                        [b = &battle] { b->TakeRewardAds(); }, Ui::ButtonKind::video);
    SceneObject& cover = Ui::Node(world, button, "CoolDown", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& shade = Ui::Stretch(cover.AddComponent<Picture>(), true, true);
    shade.color = {0.1f, 0.1f, 0.12f, 0.85f};
    shade.cornerRadius = 14;
    Label& left = Ui::Stretch(Ui::OutlinedNumber(world, cover, "Time", {{0.5f, 0.5f}, {0, 0}, {-16, -8}}, "", 22), true, true);
    if (time) *time = &left;
    cover.SetActive(false);
    coolDown = &cover;
    return button;
}

// The buttons along the bottom of a result window (a column on portrait screens).
SceneObject& ResultButtons(World& world, SceneObject& panel) {
    SceneObject& row = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 58}, {640, Ui::Look::buttonHeight}});
    Ui::Portrait(row, {{0.5f, 0.f}, {0, 140}, {300, 220}});
    row.GetComponent<RowLayout>()->columnInPortrait = true;
    row.GetComponent<RowLayout>()->spacing = 14;
    return row;
}
SceneObject& ResultButton(SceneObject& button) {
    Ui::Portrait(button, {{0.5f, 0.5f}, {0, 0}, {300, Ui::Look::buttonHeight}});
    return button;
}
const Place kResultButton{{0.5f, 0.5f}, {0, 0}, {196, Ui::Look::buttonHeight}};
Label& AmountPlate(Label& amount) {
    Ui::Portrait(*amount.gameObject().parent(), {{0.5f, 0.5f}, {0, 0}, {205, 58}});
    return amount;
}
const Place kAmount{{0.5f, 0.5f}, {0, 0}, {230, 58}};
constexpr Vec2 kWinPortrait{500, 720};
constexpr Vec2 kLosePortrait{500, 560};

constexpr Vec2 kWinPanel{680, 500};
constexpr Vec2 kLosePanel{680, 400};

void BuildWinWindow(World& world, SceneObject& layer, BattleLogic& battle, MainMenu& menu) {
    SceneObject& window = Ui::Window(world, layer, "WindowWin", kWinPanel, "Victory!", kWinPortrait);
    SceneObject& panel = Ui::PanelOf(window);
    // The amounts under the title: gold always, crystals when the round gives them.
    SceneObject& amounts = Ui::Row(world, panel, "Amounts", {{0.5f, 1.f}, {0, -118}, {640, 58}}, 30);
    Ui::Portrait(amounts, {{0.5f, 1.f}, {0, -118}, {460, 58}});
    battle.rewardGold_win = &AmountPlate(Ui::Amount(world, amounts, "GoldReward", kAmount, Ui::Reward::gold, "0", kGold));
    Label& crystal =
        AmountPlate(Ui::Amount(world, amounts, "CrystalReward", kAmount, Ui::Reward::crystal, "0", kCrystal));
    battle.rewardCrystal_win = &crystal;
    battle.rewardCrystalObject_win = crystal.gameObject().parent();

    // A hero card and an item when the round gives them, side by side.
    SceneObject& cards = Ui::Row(world, panel, "Cards", {{0.5f, 0.5f}, {0, -20}, {640, 164}}, 50);
    Ui::Portrait(cards, {{0.5f, 0.5f}, {0, 50}, {460, 164}});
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
    // The back key takes the reward, or leaves a lost round for the menu, or resumes a paused one.
    Ui::BackButton(
        ResultButton(Ui::PrimaryButton(world, buttons, "Take", kResultButton, "Take", [b = &battle] { b->TakeReward(); })));
    battle.nextRound = &ResultButton(Ui::PrimaryButton(world, buttons, "NextRound", kResultButton, "Next",
                                                       [b = &battle] { b->TakeRewardAndNextRound(); }));
    battle.rewardButtonAd_1 =
        &ResultButton(VideoButton(world, buttons, battle, "RewardAd", kResultButton, menu.freeDoubleRewardButton_win,
                                   menu.Part<Timers>() ? &menu.Part<Timers>()->freeDoubleRewardTime_win : nullptr));
    battle.windowWin = &window;
}

void BuildLoseWindow(World& world, SceneObject& layer, BattleLogic& battle, MainMenu& menu) {
    SceneObject& window = Ui::Window(world, layer, "WindowLose", kLosePanel, "Defeat", kLosePortrait);
    SceneObject& panel = Ui::PanelOf(window);
    SceneObject& amounts = Ui::Row(world, panel, "Amounts", {{0.5f, 0.5f}, {0, 10}, {640, 58}});
    Ui::Portrait(amounts, {{0.5f, 0.5f}, {0, 90}, {460, 58}});
    battle.rewardGold_lose = &AmountPlate(Ui::Amount(world, amounts, "GoldReward", kAmount, Ui::Reward::gold, "0", kGold));
    SceneObject& buttons = ResultButtons(world, panel);
    Ui::BackButton(
        ResultButton(Ui::SecondaryButton(world, buttons, "Menu", kResultButton, "Menu", [b = &battle] { b->CloseReward(); })));
    battle.repeatRound = &ResultButton(Ui::PrimaryButton(world, buttons, "RepeatRound", kResultButton, "Repeat",
                                                         [b = &battle] { b->TakeRewardAndRepeat(); }));
    battle.rewardButtonAd_2 =
        &ResultButton(VideoButton(world, buttons, battle, "RewardAd", kResultButton, menu.freeDoubleRewardButton_lose,
                                   menu.Part<Timers>() ? &menu.Part<Timers>()->freeDoubleRewardTime_lose : nullptr));
    battle.windowLose = &window;
}

void BuildSettingsWindow(World& world, SceneObject& layer, BattleLogic& battle) {
    SceneObject& window = Ui::Window(world, layer, "WindowSettings", {500, 400}, "");
    SceneObject& panel = Ui::PanelOf(window);
    // The window's title is the round's name.
    battle.roundInSettings = Ui::TitleOf(window);
    Ui::BackButton(Ui::PrimaryButton(world, panel, "Continue", {{0.5f, 0.5f}, {0, 44}, {300, 64}}, "Continue",
                                     [b = &battle] { b->CloseSettings(); }));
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
    Ui::Portrait(clock, {{0.5f, 1.f}, {0, -134}, {150, 64}});
    auto& plate = clock.AddComponent<Picture>();
    plate.color = Color::Black(0.5f);
    plate.cornerRadius = 12;
    battle.timeBattle = &Ui::Stretch(Ui::OutlinedNumber(world, clock, "Time", {{0.5f, 0.5f}, {0, 0}, {-8, 0}}, "2:00", 34), true, true);
    battle.timeBattle->bold = false;
    battle.timeBattleBtn = &clock;
    clock.SetActive(false);

    // The start button stands left of the middle in landscape, clear of the unit card that
    // slides in on the right; on portrait screens it is centred above the corner buttons.
    battle.startBattleBtn = &Ui::PrimaryButton(world, canvas, "StartBattle", {{0.5f, 0.f}, {-190, 62}, {250, 78}}, "Fight!",
                                               [b = &battle] { b->StartBattle(); });
    Ui::Portrait(*battle.startBattleBtn, {{0.5f, 0.f}, {0, 160}, {300, 90}});
    Ui::CaptionOf(*battle.startBattleBtn)->fontSize = 34;
    Ui::SecondaryButton(world, canvas, "DoubleSpeed", {{0.f, 0.f}, {90, 56}, {140, 72}}, "x1",
                        [b = &battle] { b->DoubleSpeedRound(); });
    // During a round the back key pauses it.
    battle.settingsRound = &Ui::BackButton(Ui::SecondaryButton(world, canvas, "Settings", {{1.f, 0.f}, {-90, 56},
                                                                {140, 72}}, "Pause", [b = &battle] { b->OpenSettings(); }));
    canvas.SetActive(false);

    SceneObject& windows = Ui::ScreenCanvas(world, "BattleWindows", 20);
    BuildWinWindow(world, windows, battle, menu);
    BuildLoseWindow(world, windows, battle, menu);
    BuildSettingsWindow(world, windows, battle);
}

}  // namespace tf
