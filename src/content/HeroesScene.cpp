#include "content/HeroesScene.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "content/RosterContent.h"
#include "content/ui/CardGrid.h"
#include "content/ui/HeroBadges.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "roster/HeroStatRules.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

using Info = HeroInformation;
using Ui::Place;

constexpr Vec2 kPanel{1240, 690};
constexpr Vec2 kCard{76, 92};
constexpr int kGridColumns = 6;
constexpr int kGridRows = 4;

Color Dim(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Portrait screens are 720 units wide: the window stands upright there, the roster above
// the panel above a narrower strip.
constexpr Vec2 kPanelPortrait{700, 1240};
void Portrait(SceneObject& o, Place p) {
    if (RectLayout* l = o.GetComponent<RectLayout>()) {
        l->hasPortrait = true;
        l->portraitAnchor = p.anchor;
        l->portraitOffset = p.offset;
        l->portraitSize = p.size;
    }
}
// The kit's panel parts, laid out again for the upright panel.
void PortraitPanel(SceneObject& window, Vec2 size) {
    SceneObject& panel = Ui::PanelOf(window);
    Portrait(panel, {{0.5f, 0.5f}, {0, 0}, size});
    for (SceneObject* c : panel.Children()) {
        if (c->name == "Face") Portrait(*c, {{0.5f, 0.5f}, {0, 0}, size - Vec2{8, 8}});
        else if (c->name == "Inner") Portrait(*c, {{0.5f, 0.5f}, {0, -32}, size - Vec2{32, 92}});
        else if (c->name == "TitleBand") Portrait(*c, {{0.5f, 1.f}, {0, -36}, {size.x - 8, 64}});
        else if (c->name == "Title") Portrait(*c, {{0.5f, 1.f}, {0, -36}, {size.x - 48, 56}});
    }
}

SceneObject& Frame(World& world, SceneObject& parent, Vec2 size) {
    Picture& p = Ui::Image(world, parent, "Frame", {{0.5f, 0.5f}, {0, 0}, size + Vec2{10, 10}}, Ui::Look::gold);
    p.cornerRadius = 12;
    p.gameObject().SetActive(false);
    return p.gameObject();
}

// ---- the card grid

struct Cards {
    std::vector<SceneObject*>* cards;
    std::vector<SceneObject*>* borders;
    void (HeroesWindow::*select)(int);
};

void BuildCard(World& world, SceneObject& grid, HeroesWindow& part, const HeroCardValues& values, Cards list) {
    const int number = static_cast<int>(list.cards->size());
    SceneObject& card = Ui::Node(world, grid, values.heroName, {{0.5f, 0.5f}, {0, 0}, kCard});
    card.AddComponent<Button>().onClick = [p = &part, f = list.select, number] { (p->*f)(number); };
    list.borders->push_back(&Frame(world, card, kCard));
    Info& info = card.AddComponent<Info>();
    FillHeroInformation(values, info);
    // The card's values are read while it is hidden too (a squad hero's panel).
    info.ApplyCreationAdjustments();

    Picture& closed = Ui::Image(world, card, "Closed", {{0.5f, 0.5f}, {0, 0}, kCard}, {0.13f, 0.12f, 0.16f, 1});
    closed.cornerRadius = 10;
    Ui::Image(world, closed.gameObject(), "Shadow", {{0.5f, 0.5f}, {0, 8}, {44, 44}}, {0.05f, 0.05f, 0.07f, 1},
              HeroBadgeSprite::Type(static_cast<int>(values.heroType)));
    Picture& open = Ui::Image(world, card, "Open", {{0.5f, 0.5f}, {0, 0}, kCard}, Color::White(),
                              HeroBadgeSprite::RarityBack(static_cast<int>(values.heroRarity)));
    open.cornerRadius = 10;
    Ui::Image(world, open.gameObject(), "Faction", {{0.f, 1.f}, {14, -14}, {22, 22}}, Color::White(),
              HeroBadgeSprite::Faction(static_cast<int>(values.heroFaction)));
    Ui::Image(world, open.gameObject(), "Type", {{0.5f, 0.5f}, {0, 8}, {44, 44}}, Color::White(),
              HeroBadgeSprite::Type(static_cast<int>(values.heroType)));
    info.heroClose = &closed.gameObject();
    info.heroOpen = &open.gameObject();
    Label& name = Ui::OutlinedNumber(world, card, "Name", {{0.5f, 0.f}, {0, 16}, {kCard.x - 4, 28}}, values.heroName, 13);
    name.minFontSize = 12;
    Picture& badge = Ui::Image(world, card, "Level", {{1.f, 1.f}, {-14, -14}, {26, 26}}, Color::Black(0.55f),
                               ShapeSprite::circle);
    info.heroLvl = &Ui::OutlinedNumber(world, badge.gameObject(), "Lvl", {{0.5f, 0.5f}, {0, 0}, {26, 22}}, "0", 14);
    info.heroBorder = nullptr;
    list.cards->push_back(&card);
}

void BuildRoster(World& world, SceneObject& panel, HeroesWindow& part, const RosterContent& roster) {
    // Tabs with their markers.
    SceneObject& tabs = Ui::Row(world, panel, "Tabs", {{0.5f, 1.f}, {-290, -104}, {640, 56}}, 6);
    Portrait(tabs, {{0.5f, 1.f}, {0, -104}, {660, 56}});
    struct Tab {
        const char* caption;
        SceneObject** marker;
        void (HeroesWindow::*op)();
    } const tabList[] = {{"All", &part.focusListAll, &HeroesWindow::SelectAll},
                         {"Human", &part.focusListHuman, &HeroesWindow::SelectOnlyHuman},
                         {"Demon", &part.focusListDemon, &HeroesWindow::SelectOnlyDemon},
                         {"Undead", &part.focusListUndead, &HeroesWindow::SelectOnlyUndead},
                         {"Neutral", &part.focusListNeutral, &HeroesWindow::SelectOnlyNeutral}};
    for (const Tab& t : tabList) {
        SceneObject& b = Ui::KitButton(world, tabs, std::string("Tab") + t.caption, {{0.5f, 0.5f}, {0, 0}, {108, 56}},
                                       t.caption, [p = &part, op = t.op] { (p->*op)(); }, Ui::ButtonKind::secondary);
        Picture& mark = Ui::Image(world, b, "Marker", {{0.5f, 0.f}, {0, 2}, {88, 6}}, Ui::Look::gold);
        mark.cornerRadius = 3;
        mark.gameObject().SetActive(false);
        *t.marker = &mark.gameObject();
    }
    Ui::KitButton(world, tabs, "FactionHelp", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, "?",
                  [p = &part] { p->OpenFractionTuturial(); }, Ui::ButtonKind::secondary);

    // The grid: cards of the four lists, Human first, each in roster order.
    SceneObject& area = Ui::Node(world, panel, "CardArea", {{0.5f, 0.5f}, {-330, 24}, {600, 384}});
    Portrait(area, {{0.5f, 1.f}, {0, -336}, {600, 384}});
    Picture& well = area.AddComponent<Picture>();
    well.color = Color::Black(0.25f);
    well.cornerRadius = 12;
    SceneObject& grid = Ui::Node(world, area, "Grid", {{0.5f, 0.5f}, {-30, 0}, {516, 380}});
    CardGrid& layout = grid.AddComponent<CardGrid>();
    layout.columns = kGridColumns;
    layout.rows = kGridRows;
    layout.cell = kCard + Vec2{10, 4};
    const Cards lists[] = {{&part.allHumanInGame, &part.bordersHuman, &HeroesWindow::SetInfoHeroFromHuman},
                           {&part.allDemonInGame, &part.bordersDemon, &HeroesWindow::SetInfoHeroFromDemon},
                           {&part.allUndeadInGame, &part.bordersUndead, &HeroesWindow::SetInfoHeroFromUndead},
                           {&part.allNeutralInGame, &part.bordersNeutral, &HeroesWindow::SetInfoHeroFromNeutral}};
    const std::vector<std::string>* names[] = {&roster.allHumanInGame, &roster.allDemonInGame, &roster.allUndeadInGame,
                                               &roster.allNeutralInGame};
    for (int f = 0; f < 4; ++f)
        for (const std::string& n : *names[f])
            if (const HeroCardValues* v = roster.Card(n)) BuildCard(world, grid, part, *v, lists[f]);
    Ui::KitButton(world, area, "ScrollUp", {{1.f, 1.f}, {-30, -34}, {52, 56}}, "^",
                  [g = &layout] { g->Scroll(-1); }, Ui::ButtonKind::secondary);
    Ui::KitButton(world, area, "ScrollDown", {{1.f, 0.f}, {-30, 34}, {52, 56}}, "v",
                  [g = &layout] { g->Scroll(1); }, Ui::ButtonKind::secondary);
}

// ---- the hero panel

struct StatRow {
    const char* caption;
    Slider** current;
    Slider** max;
    Label** text;
    Label** bonus;
};

float TopValue(const RosterContent& roster, float (*of)(const HeroCardValues&)) {
    float top = 1;
    for (const HeroCardValues& c : roster.cards) top = std::max(top, of(c));
    return top;
}

void BuildPanel(World& world, SceneObject& panel, HeroesWindow& part, const RosterContent& roster) {
    // Left half: who the hero is.
    SceneObject& who = Ui::Node(world, panel, "TempHero", {{0.5f, 0.5f}, {185, 40}, {270, 424}});
    Portrait(who, {{0.5f, 0.5f}, {-145, -162}, {270, 424}});
    Picture& whoBack = who.AddComponent<Picture>();
    whoBack.color = Color::Black(0.25f);
    whoBack.cornerRadius = 12;
    part.tempHero = &who;
    part.tempHeroName = &Ui::OutlinedNumber(world, who, "Name", {{0.5f, 1.f}, {0, -22}, {250, 34}}, "", 26, Ui::Look::gold);
    part.tempHeroName->typed = true;  // a squad hero's name as the profile holds it
    part.tempHeroRareBack = &Ui::Image(world, who, "RareBack", {{0.5f, 1.f}, {0, -130}, {170, 160}}, Color::White());
    part.tempHeroRareBack->cornerRadius = 14;
    SceneObject& person = Ui::Node(world, part.tempHeroRareBack->gameObject(), "Person", {{0.5f, 0.f}, {0, 18}, {10, 10}});
    person.transform.localScale = {1.8f, 1.8f, 1};
    part.tempHeroPerson = &person;
    part.tempHeroRare = &Ui::Image(world, part.tempHeroRareBack->gameObject(), "Rare", {{0.f, 1.f}, {4, -4}, {44, 44}},
                                   Color::White());
    part.tempHeroRareLvl = &Ui::OutlinedNumber(world, part.tempHeroRare->gameObject(), "Lvl", {{0.5f, 0.5f}, {0, 0}, {40, 26}}, "", 18);
    SceneObject& identity = Ui::Row(world, who, "Identity", {{0.5f, 1.f}, {0, -238}, {250, 44}}, 10);
    part.tempHeroFractionBack = &Ui::Image(world, identity, "FractionBack", {{0.5f, 0.5f}, {0, 0}, {44, 44}}, Color::White());
    part.tempHeroFraction = &Ui::Image(world, part.tempHeroFractionBack->gameObject(), "Fraction", {{0.5f, 0.5f}, {0, 0}, {34, 34}},
                                       Color::White());
    part.tempHeroHeroType = &Ui::Image(world, identity, "Type", {{0.5f, 0.5f}, {0, 0}, {44, 44}}, Color::White());
    part.tempHeroAbilityName = &Ui::OutlinedNumber(world, who, "AbilityName", {{0.5f, 1.f}, {0, -280}, {250, 26}}, "", 20,
                                                   Ui::Look::crystal);
    part.tempHeroAbilityDiscription = &Ui::Text(world, who, "AbilityDiscription", {{0.5f, 1.f}, {0, -330}, {250, 64}}, "",
                                                16, Ui::Look::textDim);
    part.tempHeroAbilityDiscription->shrinkToFit = true;
    SceneObject& actions = Ui::Row(world, who, "Actions", {{0.5f, 0.f}, {0, 36}, {250, 56}}, 10);
    part.addToSquad = &Ui::PrimaryButton(world, actions, "AddToSquad", {{0.5f, 0.5f}, {0, 0}, {200, 56}}, "Add to squad",
                                         [p = &part] { p->AddToSquad(); });
    part.removeFromSquad = &Ui::KitButton(world, actions, "RemoveFromSquad", {{0.5f, 0.5f}, {0, 0}, {200, 56}},
                                          "Remove", [p = &part] { p->RemoveFromSquad(); }, Ui::ButtonKind::secondary);
    Label& full = Ui::Text(world, actions, "NoPlacesSquad", {{0.5f, 0.5f}, {0, 0}, {240, 56}}, "The squad is full", 20,
                           {1.f, 0.55f, 0.45f, 1});
    full.bold = true;
    part.noPlacesSquad = &full.gameObject();

    // Right half: what the hero can do.
    SceneObject& stats = Ui::Node(world, panel, "StatTempHero", {{0.5f, 0.5f}, {468, 40}, {280, 424}});
    Portrait(stats, {{0.5f, 0.5f}, {145, -162}, {280, 424}});
    Picture& statsBack = stats.AddComponent<Picture>();
    statsBack.color = Color::Black(0.25f);
    statsBack.cornerRadius = 12;
    part.statTempHero = &stats;
    const StatRow rows[] = {{"Life", &part.statHp, &part.statHpMax, &part.statHpTxt, &part.itemsHpBonus},
                            {"Damage", &part.statDamage, &part.statDamageMax, &part.statDamageTxt, &part.itemsDamageBonus},
                            {"Ability", &part.statAbility, &part.statAbilityMax, &part.statAbilityTxt, &part.itemsAbilityBonus},
                            {"Physical resistance", &part.statResistPhys, &part.statResistPhysMax, &part.statResistPhysTxt, nullptr},
                            {"Magic resistance", &part.statResistMag, &part.statResistMagMax, &part.statResistMagTxt, nullptr}};
    const float tops[] = {
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroLife * 2, c.heroLifeForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroDamageMax, c.heroDamageForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroAbility + 1, c.heroAbilityForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroPhysResist, c.heroPhysResistForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroMagResist, c.heroMageResistForLvl, kMaxHeroLevel); })};
    const Color fills[] = {{0.85f, 0.3f, 0.3f, 1}, {1.f, 0.6f, 0.25f, 1}, {0.45f, 0.7f, 1.f, 1}, {0.75f, 0.75f, 0.8f, 1},
                           {0.7f, 0.45f, 1.f, 1}};
    for (int r = 0; r < 5; ++r) {
        const float y = -26 - 64.f * static_cast<float>(r);
        SceneObject& row = Ui::Node(world, stats, std::string("Stat") + rows[r].caption, {{0.5f, 1.f}, {0, y}, {260, 60}});
        Label& caption = Ui::Text(world, row, "Caption", {{0.f, 1.f}, {70, -10}, {140, 20}}, rows[r].caption, 15, Ui::Look::textDim);
        caption.align = TextAlign::left;
        caption.shrinkToFit = true;
        Label& value = Ui::OutlinedNumber(world, row, "Value", {{1.f, 1.f}, {-64, -10}, {128, 22}}, "", 16);
        value.align = TextAlign::right;
        *rows[r].text = &value;
        for (bool top : {true, false}) {
            SceneObject& bar = Ui::Node(world, row, top ? "Max" : "Current", {{0.5f, 0.f}, {0, 16}, {250, 12}});
            Slider& s = bar.AddComponent<Slider>();
            s.interactable = false;
            s.maxValue = tops[r];
            s.knobColor = Color{0, 0, 0, 0};
            s.fillColor = top ? Dim(fills[r], 0.4f) : fills[r];
            if (!top) s.trackColor = Color{0, 0, 0, 0};
            *(top ? rows[r].max : rows[r].current) = &s;
        }
        if (rows[r].bonus) {
            Label& bonus = Ui::OutlinedNumber(world, row, "ItemsBonus", {{1.f, 0.f}, {-30, 36}, {60, 18}}, "", 14,
                                              {0.5f, 1.f, 0.5f, 1});
            bonus.align = TextAlign::right;
            *rows[r].bonus = &bonus;
        }
    }
    // The level-up button and its disabled twin, each with the price and its currency.
    part.btnUpdateOn = &Ui::PrimaryButton(world, stats, "BtnUpdateOn", {{0.5f, 0.f}, {0, 38}, {250, 60}}, "",
                                          [p = &part] { p->LevelUp(); });
    part.btnUpdateOff = &Ui::KitButton(world, stats, "BtnUpdateOff", {{0.5f, 0.f}, {0, 38}, {250, 60}}, "", nullptr,
                                       Ui::ButtonKind::secondary);
    part.btnUpdateOff->GetComponent<Button>()->interactable = false;
    for (bool on : {true, false}) {
        SceneObject& b = on ? *part.btnUpdateOn : *part.btnUpdateOff;
        Label& caption = Ui::OutlinedNumber(world, b, "Title", {{0.f, 0.5f}, {62, 3}, {110, 30}}, "Level up", 20,
                                            on ? Color::White() : Ui::Look::textDim);
        caption.align = TextAlign::left;
        Picture& icon = Ui::Image(world, b, "Currency", {{1.f, 0.5f}, {-30, 3}, {32, 32}}, Color::White());
        Label& price = Ui::OutlinedNumber(world, b, "Price", {{1.f, 0.5f}, {-92, 3}, {80, 30}}, "", 22,
                                          on ? Ui::Look::gold : Ui::Look::textDim);
        price.align = TextAlign::right;
        (on ? part.imgUpdateOn : part.imgUpdateOff) = &icon;
        (on ? part.txtUpdateOn : part.txtUpdateOff) = &price;
        b.SetActive(false);
    }
    part.goldOn = Ui::RewardSprite(Ui::Reward::gold);
    part.crystalOn = Ui::RewardSprite(Ui::Reward::crystal);
    part.goldOff = HeroBadgeSprite::greyGold;
    part.crystalOff = HeroBadgeSprite::greyCrystal;
}

// ---- the squad strip

void BuildStrip(World& world, SceneObject& panel, HeroesWindow& part) {
    SceneObject& strip = Ui::Row(world, panel, "Squad", {{0.5f, 0.f}, {0, 96}, {1200, 144}}, 4);
    Portrait(strip, {{0.5f, 0.f}, {0, 84}, {690, 124}});
    for (int q = 0; q < 10; ++q) {
        // Narrower slots on an upright screen: ten still fit side by side.
        SceneObject& slot = Ui::Node(world, strip, "Slot" + std::to_string(q), {{0.5f, 0.5f}, {0, 0}, {108, 144}});
        Portrait(slot, {{0.5f, 0.5f}, {0, 0}, {64, 124}});
        SceneObject& frame = Frame(world, slot, {108, 144});
        Portrait(frame, {{0.5f, 0.5f}, {0, 0}, {72, 132}});
        part.bordersSquad.push_back(&frame);
        Picture& back = Ui::Image(world, slot, "RareBack", {{0.5f, 0.5f}, {0, 0}, {108, 144}}, Color::White());
        Portrait(back.gameObject(), {{0.5f, 0.5f}, {0, 0}, {64, 124}});
        back.cornerRadius = 12;
        back.gameObject().AddComponent<Button>().onClick = [p = &part, q] { p->SetInfoHero(q); };
        part.squadRareBack.push_back(&back.gameObject());
        SceneObject& person = Ui::Node(world, back.gameObject(), "Person", {{0.5f, 0.f}, {0, 16}, {10, 10}});
        person.transform.localScale = {1.1f, 1.1f, 1};
        part.squadPerson.push_back(&person);
        Picture& badge = Ui::Image(world, back.gameObject(), "Rare", {{0.f, 1.f}, {20, -20}, {36, 36}}, Color::White());
        Portrait(badge.gameObject(), {{0.f, 1.f}, {15, -15}, {28, 28}});
        part.squadRare.push_back(&badge.gameObject());
        part.squadRareLvl.push_back(
            &Ui::OutlinedNumber(world, badge.gameObject(), "Lvl", {{0.5f, 0.5f}, {0, 0}, {34, 22}}, "", 15).gameObject());
        Picture& factionBack = Ui::Image(world, back.gameObject(), "FractionBack", {{1.f, 1.f}, {-20, -20}, {34, 34}},
                                         Color::White());
        Portrait(factionBack.gameObject(), {{1.f, 1.f}, {-15, -15}, {28, 28}});
        part.squadFractionBack.push_back(&factionBack.gameObject());
        part.squadFraction.push_back(
            &Ui::Image(world, factionBack.gameObject(), "Fraction", {{0.5f, 0.5f}, {0, 0}, {26, 26}}, Color::White()).gameObject());
        SceneObject& typeHolder = Ui::Node(world, back.gameObject(), "TypeHolder", {{1.f, 0.f}, {-20, 20}, {32, 32}});
        Portrait(typeHolder, {{1.f, 0.f}, {-15, 15}, {28, 28}});
        Picture& holderBack = typeHolder.AddComponent<Picture>();
        holderBack.color = Color::Black(0.45f);
        holderBack.cornerRadius = 16;
        part.squadHeroType.push_back(
            &Ui::Image(world, typeHolder, "Type", {{0.5f, 0.5f}, {0, 0}, {26, 26}}, Color::White()).gameObject());
    }
    Label& caption = Ui::Text(world, panel, "BonusCaption", {{1.f, 1.f}, {-150, -36}, {120, 30}}, "Squad bonus", 18,
                              Ui::Look::textDim);
    caption.align = TextAlign::right;
    part.squadBonusSprite = &Ui::Image(world, panel, "SquadBonus", {{1.f, 1.f}, {-58, -36}, {44, 44}}, Color::White(),
                                       HeroBadgeSprite::noBonus);
    part.squadBonusNone = HeroBadgeSprite::noBonus;
}

void BuildFactionHelp(World& world, SceneObject& shell, HeroesWindow& part) {
    SceneObject& window = Ui::Window(world, shell, "WindowTutorial", {720, 420}, "Factions");
    PortraitPanel(window, {680, 520});
    SceneObject& panel = Ui::PanelOf(window);
    Label& text = Ui::Text(world, panel, "TutorialTextFraction", {{0.5f, 0.5f}, {0, 0}, {600, 220}},
                           "Every hero belongs to one of four factions. A full squad of ten heroes of one faction "
                           "earns its bonus in battle: Human +15% life, Demon +12% life, Undead +10% damage, "
                           "Neutral +20% damage.",
                           22);
    text.gameObject().SetActive(false);
    Ui::PrimaryButton(world, panel, "Close", {{0.5f, 0.f}, {0, 56}, {200, 60}}, "OK",
                      [p = &part] { p->CloseFractionTuturial(); });
    part.windowTutorial = &window;
    part.tutorialTextFraction = &text.gameObject();
}

// Tutorial screens 3 to 8 (the first visit to the heroes window, at level 1): a hint at the
// top of the screen that leaves the window usable under it, and its OK button. The menu
// opens them by number; a list the shell has already filled keeps its own screens.
void BuildHeroesTutorials(World& world, MainMenu& menu) {
    static constexpr const char* kHints[] = {
        "Your heroes! Owned heroes show their level. Choose a human hero to see his card.",
        "This is the hero's card: his stats and his ability. Add him to your squad.",
        "He joins the squad below. Tap him in the squad to open his card there.",
        "Heroes grow stronger with every level. Buy one with gold.",
        "Well done! Every tenth level is bought with crystals.",
        "Your squad is ready. Back to the campaign!",
    };
    constexpr int kFirst = 3;
    if (menu.tutorWindows.size() < kFirst + std::size(kHints)) menu.tutorWindows.resize(kFirst + std::size(kHints), nullptr);
    SceneObject& layer = Ui::ScreenCanvas(world, "HeroesTutorials", 90);
    for (std::size_t i = 0; i < std::size(kHints); ++i) {
        SceneObject*& slot = menu.tutorWindows[kFirst + i];
        if (slot) continue;
        Picture& plate = Ui::Image(world, layer, "Tutor" + std::to_string(kFirst + i), {{0.5f, 1.f}, {0, -110}, {760, 150}},
                                   Color::White(), HeroBadgeSprite::hintPlate);
        Portrait(plate.gameObject(), {{0.5f, 1.f}, {0, -120}, {680, 190}});
        SceneObject& screen = plate.gameObject();
        Label& text = Ui::Text(world, screen, "Hint", {{0.5f, 0.5f}, {-70, 0}, {560, 120}}, kHints[i], 22);
        Portrait(text.gameObject(), {{0.5f, 0.5f}, {-60, 0}, {500, 160}});
        text.shrinkToFit = true;
        Ui::PrimaryButton(world, screen, "Ok", {{1.f, 0.5f}, {-80, 0}, {120, 60}}, "OK", [m = &menu] { m->CloseTutors(); });
        screen.SetActive(false);
        slot = &screen;
    }
}

}  // namespace

void BuildHeroesWindow(World& world, SceneObject& shell, MainMenu& menu, const RosterContent& roster,
                       const std::vector<const SceneObject*>& heroTemplates) {
    HeroesWindow* part = menu.Part<HeroesWindow>();
    if (!part) return;
    part->allHeroesInGame = heroTemplates;
    part->rarityEmpty = HeroBadgeSprite::emptySlot;
    part->rarityCommon = HeroBadgeSprite::RarityBack(0);
    part->rarityRare = HeroBadgeSprite::RarityBack(1);
    part->rarityEpic = HeroBadgeSprite::RarityBack(2);
    part->rarityCommonLvl = HeroBadgeSprite::RarityBadge(0);
    part->rarityRareLvl = HeroBadgeSprite::RarityBadge(1);
    part->rarityEpicLvl = HeroBadgeSprite::RarityBadge(2);
    part->fractionHuman = HeroBadgeSprite::Faction(0);
    part->fractionDemon = HeroBadgeSprite::Faction(1);
    part->fractionUndead = HeroBadgeSprite::Faction(2);
    part->fractionNeutral = HeroBadgeSprite::Faction(3);
    part->backFractionHuman = HeroBadgeSprite::FactionBack(0);
    part->backFractionDemon = HeroBadgeSprite::FactionBack(1);
    part->backFractionUndead = HeroBadgeSprite::FactionBack(2);
    part->backFractionNeutral = HeroBadgeSprite::FactionBack(3);
    part->typeHeroArcher = HeroBadgeSprite::Type(0);
    part->typeHeroMelee = HeroBadgeSprite::Type(1);
    part->typeHeroWizard = HeroBadgeSprite::Type(2);
    for (const char* clip : kHeroesWindowClips)
        if (std::string(clip).starts_with("Sounds/LevelUp")) part->levelUpSnd.push_back(world.audio.Clip(clip));
    menu.selectSnd = world.audio.Clip(kHeroesWindowClips[0]);
    menu.equipSnd = world.audio.Clip(kHeroesWindowClips[1]);
    menu.removeSnd = world.audio.Clip(kHeroesWindowClips[2]);

    Ui::KitButton(world, shell, "BtnHeroes", {{0.5f, 0.5f}, {0, -300}, {220, 70}}, "Heroes",
                  [p = part] { p->OpenHeroes(); });

    SceneObject& window = Ui::Window(world, shell, "WindowHeroes", kPanel, "Heroes");
    // The heroes window is shown plainly; its background dims at once.
    window.GetComponent<Picture>()->color = Color::Black(0.5f);
    PortraitPanel(window, kPanelPortrait);
    SceneObject& panel = Ui::PanelOf(window);
    Ui::KitButton(world, panel, "Close", {{0.f, 1.f}, {60, -36}, {96, 48}}, "Close", [p = part] { p->CloseHeroes(); },
                  Ui::ButtonKind::secondary);
    BuildRoster(world, panel, *part, roster);
    BuildPanel(world, panel, *part, roster);
    BuildStrip(world, panel, *part);
    part->windowHeroes = &window;
    for (SceneObject* o : {part->tempHero, part->statTempHero, part->addToSquad, part->removeFromSquad, part->noPlacesSquad})
        o->SetActive(false);
    BuildFactionHelp(world, shell, *part);
    BuildHeroesTutorials(world, menu);
}

}  // namespace tf
