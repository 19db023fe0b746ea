/*
 * Builds the daily reward, roulette and piggy bank windows and hands their pieces to the parts
 * that run them. BuildRewardWindows calls a builder only for a part the menu has. The builder
 * stores pointers to the window, labels and pictures in the part's fields, and its buttons call
 * back into that same part. Lists such as daily_back and rouletPrise grow in build order, so their
 * indexes depend on the order of the calls and on each part being built once. Plates that are mere
 * decoration are left out when the kit is not dressed, but what the parts hold is made either way.
 */
#include "content/menu/RewardWindows.h"

#include <cmath>
#include <string>

#include "content/menu/MenuWidgets.h"
#include "economy/DailyReward.h"
#include "economy/PiggyBank.h"
#include "economy/Roulette.h"
#include "economy/Timers.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265f;

// One day's tile: the taken background, today's highlight, the gift, its amount, the check.
void DayTile(World& world, SceneObject& row, DailyReward& part, int day, Ui::Reward reward, const std::string& amount,
             Label** amountLabel) {
    // Day index 3 stands in the middle: index 0 lands at -408 and index 6 at 408. With tiles 124
    // wide the row runs from -470 to 470, inside the 960 units of "Days", with 12 units between
    // neighbours.
    const float x = (day - 3) * 136.f;
    SceneObject& tile = Ui::Node(world, row, "Day_" + std::to_string(day + 1), {{0.5f, 0.5f}, {x, 0}, {124, 190}});
    // Portrait: four days above, three below, within a phone's 540 units.
    const int col = day < 4 ? day : day - 4;
    // The upper four centre on -189, -63, 63 and 189, the lower three on -126, 0 and 126. Both
    // lines are centred by their own count, which is why the subtracted middle differs: 1.5 for
    // four tiles, 1 for three.
    const float px = day < 4 ? (col - 1.5f) * 126.f : (col - 1.f) * 126.f;
    Ui::Portrait(tile, {{0.5f, 0.5f}, {px, day < 4 ? 110.f : -110.f}, {124, 196}});

    // The widths step down from 132 for "Today" to 124 for "Taken" and 116 for "Face", so each
    // differs from the next by four units a side. Changing one size alone spoils the even rim.
    part.daily_back.push_back(
        &Ui::Image(world, tile, "Taken", {{0.5f, 0.5f}, {0, 0}, {124, 190}}, {0.1f, 0.09f, 0.13f, 1}).gameObject());
    part.daily_focus.push_back(
        &Ui::Image(world, tile, "Today", {{0.5f, 0.5f}, {0, 0}, {132, 198}}, Ui::Look::panelEdge).gameObject());
    // The part gets no pointer to the face or the day's text, so an undressed world can go without
    // them. The pictures and the amount around this block are made in every case because the part
    // holds them.
    if (Ui::Dressed(world)) {
        Ui::Image(world, tile, "Face", {{0.5f, 0.5f}, {0, 0}, {116, 182}}, Ui::Look::panelInner);
        Ui::Text(world, tile, "Day", {{0.5f, 1.f}, {0, -22}, {116, 30}}, "Day " + std::to_string(day + 1), 20,
                 Ui::Look::textDim);
    }
    Picture& gift = Ui::RewardIcon(world, tile, "Gift", {{0.5f, 0.5f}, {0, 6}, {72, 72}}, reward);
    part.dailyGift.push_back(&gift.gameObject());
    Label& number = Ui::OutlinedNumber(world, tile, "Amount", {{0.5f, 0.f}, {0, 30}, {116, 36}}, amount, 24);
    // Only the two gold days pass a pointer here. Their "0" is a starting text for the part to
    // replace, while the other days keep the amount given at the call.
    if (amountLabel) *amountLabel = &number;
    part.daily_check.push_back(
        &Ui::Image(world, tile, "Check", {{1.f, 1.f}, {-18, -18}, {32, 32}}, Ui::Look::primary, ShapeSprite::circle)
             .gameObject());
}

void Daily(World& world, SceneObject& layer, MainMenu& menu, DailyReward& part) {
    Services* s = menu.services;
    // Shown plainly; its title is written by the rules (day of seven), so it carries no translation.
    SceneObject& w = Ui::Window(world, layer, "WindowDaily", {1000, 470}, "Daily Login Rewards");
    // The dimming is set by hand because PlainWindow, which would do it, also passes the title to
    // Translated, and that would put a key in place of this title.
    if (Picture* dim = w.GetComponent<Picture>()) dim->color = Color::Black(menu.OpenWindowColor);
    Ui::Portrait(Ui::PanelOf(w), {{0.5f, 0.5f}, {0, 0}, {520, 760}});
    part.windowDaily = &w;
    part.daily_text = Ui::TitleOf(w);
    SceneObject& panel = Ui::PanelOf(w);
    SceneObject& row = Ui::Node(world, panel, "Days", {{0.5f, 0.5f}, {0, 10}, {960, 200}});
    Ui::Portrait(row, {{0.5f, 0.5f}, {0, 30}, {500, 440}});
    // These calls have to stay in day order. DayTile appends to daily_back, daily_focus, dailyGift
    // and daily_check without storing the day, so entry 2 of each list is the tile named "Day_3"
    // only because it is built third.
    DayTile(world, row, part, 0, Ui::Reward::gold, "0", &part.dailyGold_1);
    DayTile(world, row, part, 1, Ui::Reward::spinToken, "3", nullptr);
    DayTile(world, row, part, 2, Ui::Reward::crystal, "5", nullptr);
    DayTile(world, row, part, 3, Ui::Reward::gold, "0", &part.dailyGold_2);
    DayTile(world, row, part, 4, Ui::Reward::spinToken, "5", nullptr);
    DayTile(world, row, part, 5, Ui::Reward::crystal, "15", nullptr);
    DayTile(world, row, part, 6, Ui::Reward::chest, "", nullptr);
    // The handler holds a plain pointer to the part, so the part must outlive the button. The same
    // goes for the other handlers built here.
    Ui::TranslatedButton(world, panel, "BtnTake", {{0.5f, 0.f}, {0, 60}, {260, 64}}, "Take", "Localization.take",
                         [p = &part] { p->TakeDailyReward(); }, s);
}

void Wheel(World& world, SceneObject& layer, MainMenu& menu, Roulette& part) {
    Services* s = menu.services;
    // Low enough for a phone held sideways, narrow enough for one held upright.
    SceneObject& w = Ui::PlainWindow(world, layer, "WindowRoulet", {760, 520}, "Localization.roulette", s,
                                     menu.OpenWindowColor, {520, 820});
    part.windowRoulet = &w;
    SceneObject& panel = Ui::PanelOf(w);
    // The stage spans -320 to 80 across the panel and the controls below span 100 to 360, so they
    // stand side by side with 20 units between. Upright they stack instead: the stage ends at -140
    // and the controls begin at -160.
    SceneObject& stage = Ui::Node(world, panel, "Stage", {{0.5f, 0.5f}, {-120, -34}, {400, 400}});
    Ui::Portrait(stage, {{0.5f, 0.5f}, {0, 60}, {400, 400}});

    // The wheel: eight sectors, the prize markers on it at whole-degree angles 45° apart,
    // turning together; the pointer sits above it on a whole degree (straight up).
    SceneObject& wheel = Ui::Node(world, stage, "Wheel", {{0.5f, 0.5f}, {0, 0}, {360, 360}});
    const bool dressed = Ui::Dressed(world);
    if (dressed) {
        Ui::Image(world, wheel, "Rim", {{0.5f, 0.5f}, {0, 0}, {372, 372}}, Ui::Look::panelEdge, ShapeSprite::circle);
        Ui::Image(world, wheel, "Face", {{0.5f, 0.5f}, {0, 0}, {356, 356}}, Ui::Look::panel, ShapeSprite::circle);
    }
    // Only the wheel's node is given to the part for turning. Rim, markers and hub are its
    // children and go round with it, while the arrow hangs on the stage and stays put.
    part.rouletPartRotate.push_back(&wheel);
    struct Sector {
        Ui::Reward reward;
        const char* text;
        Label** label;
    };
    // The index here is also the marker's index in rouletPrise, so reordering the table changes
    // which prize an index means. A label pointer marks an amount the part can rewrite; entries
    // with nullptr keep their text.
    const Sector sectors[8] = {
        {Ui::Reward::gold, "0", &part.rouletGold_1},       {Ui::Reward::item, "", nullptr},
        {Ui::Reward::chest, "", nullptr},                  {Ui::Reward::crystal, "1", &part.rouletCrystal_1},
        {Ui::Reward::gold, "0", &part.rouletGold_2},       {Ui::Reward::item, "", nullptr},
        {Ui::Reward::spinToken, "1", nullptr},             {Ui::Reward::crystal, "3", &part.rouletCrystal_2},
    };
    for (int i = 0; i < 8; ++i) {
        // Sector i's marker starts at 90° + 45° × i; the wheel turns clockwise for negative angles.
        const float angle = (90.f + 45.f * static_cast<float>(i)) * kPi / 180.f;
        // Sector 0 lies at (0, 120) unturned. Sector 2 has an angle of 180°, so it lies at (-120,
        // 0), and its own turn of 90° keeps the top of its icon pointing away from the hub.
        const Vec2 at{std::cos(angle) * 120.f, std::sin(angle) * 120.f};
        // Placed by its transform, so the prize is measured where the marker is drawn.
        SceneObject& marker = Ui::Node(world, wheel, "Prise_" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {90, 90}});
        marker.transform.localPosition = {at.x, at.y, 0};
        marker.transform.localEulerAngles.z = 45.f * static_cast<float>(i);
        part.rouletPrise.push_back(&marker);
        // Indexes 1 and 5 are the two Reward::item entries of the table, drawn as a blank disc.
        // Moving those entries means changing this line as well.
        const bool nothing = i == 1 || i == 5;
        if (dressed && nothing)
            Ui::Image(world, marker, "Empty", {{0.5f, 0.5f}, {0, 8}, {40, 40}}, {0.3f, 0.28f, 0.36f, 1},
                      ShapeSprite::circle);
        else if (dressed)
            Ui::RewardIcon(world, marker, "Icon", {{0.5f, 0.5f}, {0, 12}, {52, 52}}, sectors[i].reward);
        Label& amount =
            Ui::OutlinedNumber(world, marker, "Amount", {{0.5f, 0.5f}, {0, -28}, {90, 30}}, sectors[i].text, 22);
        if (sectors[i].label) *sectors[i].label = &amount;
    }
    if (dressed)
        Ui::Image(world, wheel, "Hub", {{0.5f, 0.5f}, {0, 0}, {60, 60}}, Ui::Look::panelEdge, ShapeSprite::circle);
    SceneObject& arrow = Ui::Node(world, stage, "Arrow", {{0.5f, 0.5f}, {0, 0}, {36, 36}});
    // The node sits at the markers' own radius of 120, so a marker that has turned straight up
    // coincides with it. The visible pointer is drawn 80 units higher, at 200, across the rim's
    // edge at 186. Moving the node to where the pointer is seen would shift the spot the part
    // measures from.
    arrow.transform.localPosition = {0, 120, 0};
    if (dressed)
        Ui::Image(world, arrow, "Pointer", {{0.5f, 0.5f}, {0, 80}, {36, 36}}, Ui::Look::gold, ShapeSprite::circle);
    part.rouletArrow = &arrow.transform;

    SceneObject& side = Ui::Node(world, panel, "Controls", {{0.5f, 0.5f}, {230, -30}, {260, 300}});
    Ui::Portrait(side, {{0.5f, 0.f}, {0, 150}, {480, 200}});
    Ui::Amount(world, side, "Tokens", {{0.5f, 0.5f}, {0, 80}, {200, 58}}, Ui::Reward::spinToken, "");
    Ui::TranslatedButton(world, side, "BtnSpin", {{0.5f, 0.5f}, {0, 0}, {220, 72}}, "Spin", "Localization.spin",
                         [p = &part] { p->StartRoulet(); }, s);
    Ui::TranslatedButton(world, side, "BtnClose", {{0.5f, 0.5f}, {0, -90}, {220, 64}}, "Close", "Localization.close",
                         [p = &part] { p->CloseRoulet(); }, s, Ui::ButtonKind::secondary);
}

void Pig(World& world, SceneObject& layer, SceneObject& home, MainMenu& menu, PiggyBank& part) {
    Services* s = menu.services;
    // No dimming is set for this window, so its picture keeps what Ui::Window gave it.
    SceneObject& w = Ui::Window(world, layer, "WindowPig", {620, 440}, "Piggy bank", {520, 520});
    if (Label* title = Ui::TitleOf(w)) Ui::Translated(*title, "Localization.piggy", s);
    part.windowPig = &w;
    SceneObject& panel = Ui::PanelOf(w);
    Ui::RewardIcon(world, panel, "Bank", {{0.5f, 1.f}, {0, -130}, {110, 110}}, Ui::Reward::gold);
    part.pigResultTxt = &Ui::Amount(world, panel, "Result", {{0.5f, 0.5f}, {0, 10}, {260, 58}}, Ui::Reward::gold, "0",
                                    Ui::Look::gold);
    SceneObject& bar = Ui::Node(world, panel, "Bar", {{0.5f, 0.5f}, {0, -50}, {520, 26}});
    Ui::Portrait(bar, {{0.5f, 0.5f}, {0, -50}, {440, 26}});
    Ui::Stretch(Ui::Image(world, bar, "Track", {{0.5f, 0.5f}, {0, 0}, {0, 0}}, {0.08f, 0.07f, 0.1f, 1}), true, true);
    Picture& fill = Ui::Stretch(Ui::Image(world, bar, "Fill", {{0.5f, 0.5f}, {0, 0}, {-8, -8}}, Ui::Look::gold), true, true);
    // The bar is a Picture filled from its side, not a Slider component, although the field is
    // called pigResultSlider. It starts empty.
    fill.fill = FillMethod::horizontal;
    fill.fillAmount = 0;
    part.pigResultSlider = &fill;
    part.pigMaxRewardTxt = &Ui::Text(world, panel, "Max", {{0.5f, 0.5f}, {0, -86}, {540, 32}},
                                     "Offline Max Reward : 0", 22, Ui::Look::textDim);
    Ui::Portrait(part.pigMaxRewardTxt->gameObject(), {{0.5f, 0.5f}, {0, -86}, {460, 32}});
    part.pigMaxRewardTxt->shrinkToFit = true;
    SceneObject& buttons = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 60}, {580, 64}});
    Ui::Portrait(buttons, {{0.5f, 0.f}, {0, 60}, {480, 64}});
    Ui::TranslatedButton(world, buttons, "BtnTake", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "Take", "Localization.take",
                         [p = &part] { p->TakeFromPig(); }, s);
    Ui::TranslatedButton(world, buttons, "BtnClose", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "Close", "Localization.close",
                         [p = &part] { p->ClosePig(); }, s, Ui::ButtonKind::secondary);

    // The piggy-bank button of the home screen, shown once an hour has gathered.
    if (Timers* timers = menu.Part<Timers>()) {
        // A home screen without a "FeatureButtons" row gets the button directly on its root.
        // Without the Timers part the window is still built, but this button is not.
        SceneObject* row = home.FindInChildren("FeatureButtons");
        SceneObject& button =
            Ui::TranslatedButton(world, row ? *row : home, "BtnPiggy", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "Piggy bank",
                                 "Localization.piggy", [p = &part] { p->OpenPig(); }, s, Ui::ButtonKind::secondary);
        // It starts hidden, and the pointer stored next is what lets Timers show it.
        button.SetActive(false);
        timers->freePigButton = &button;
    }
}

}  // namespace

void BuildRewardWindows(World& world, SceneObject& layer, SceneObject& home, MainMenu& menu) {
    if (auto* daily = menu.Part<DailyReward>()) Daily(world, layer, menu, *daily);
    if (auto* roulette = menu.Part<Roulette>()) {
        Wheel(world, layer, menu, *roulette);
        // The roulette button already belongs to the menu and only gets its handler here,
        // replacing one it may have had. menu.btnRoulette therefore has to be set before this
        // function runs; if it is null the wheel is built but nothing here opens it.
        if (menu.btnRoulette)
            if (auto* b = menu.btnRoulette->GetComponent<Button>()) b->onClick = [roulette] { roulette->OpenRoulet(); };
    }
    if (auto* pig = menu.Part<PiggyBank>()) Pig(world, layer, home, menu, *pig);
}

}  // namespace tf
