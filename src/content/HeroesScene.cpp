/*
 * Builds the menu's hero window as a tree of scene objects and stores pointers to its parts in the
 * menu's HeroesWindow, whose methods the buttons call. BuildHeroesWindow is the entry point: it
 * hands over sprites and sounds, creates the window, then runs one builder per section. The
 * builders only lay out and wire; the value labels start empty and no hero is chosen yet. They
 * must run before the steps that hide the hero panel and translate the texts, since both work on
 * objects the builders made. Many groups carry two places, one for sideways and one for upright.
 */
#include "content/HeroesScene.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/RosterContent.h"
#include "content/ui/CardGrid.h"
#include "content/ui/HeroBadges.h"
#include "content/menu/MenuWidgets.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "roster/HeroStatRules.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

using Info = HeroInformation;
using Ui::Place;

// This constant is both the help label's text and its entry in kFixedTexts, so the two stay equal
// when the wording changes here. Other captions are written out twice and must be changed in both
// places.
constexpr const char* kFactionHelp =
    "A squad of ten heroes of one faction earns a bonus: Humans +15% life, Demons +12% life, Undead +10% damage, "
    "Neutrals +20% damage.";
// The window's fixed texts, translated by their English text (the rules write the others).
constexpr std::string_view kFixedTexts[] = {"Heroes", "Close", "All", "Human", "Demon", "Undead", "Neutral",
                                       "Add to squad", "Remove", "The squad is full", "Squad bonus", "Life", "Damage",
                                       "Ability", "Physical resistance", "Magic resistance", "Level up", "Factions",
                                       "OK", kFactionHelp};

// Landscape: the roster, the hero and the stats side by side over the squad strip, in a panel
// that fits a phone held sideways (1168x540 units). Portrait: the roster above the hero and
// the stats above the strip in two rows of five.
constexpr Vec2 kPanel{1160, 530};
// Upright, the sections stack by distance from the panel's top: roster 74 to 494, hero and stats
// 500 to 786, ability 792 to 888, strip rows 894 to 1004 and 1010 to 1120. Only 8 of the 1128
// units remain, so a taller section means making room elsewhere.
constexpr Vec2 kPanelPortrait{532, 1128};
constexpr float kTap = 62;        // 44 pixels on the smallest phone
constexpr float kSmallText = 17;  // 12 pixels on the smallest phone
constexpr Vec2 kCard{108, 112};
constexpr int kGridColumns = 4;
// Five slots take 520 of the 560 units of a strip row sideways, and 480 of 510 upright with
// kSlotPortrait; the remainder is for the gaps.
constexpr Vec2 kSlot{104, 116};
constexpr Vec2 kSlotPortrait{96, 110};

// Scales the three colour channels and keeps alpha, so a dimmed bar is darker but no more
// transparent.
Color Dim(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A group anchored at its parent's top centre, `top` units down.
Place TopDown(float x, float top, Vec2 size) { return {{0.5f, 1.f}, {x, top - size.y * 0.5f}, size}; }
// Adds the upright place and hands the same object back, so a call can wrap the expression that
// creates the object.
SceneObject& Placed(SceneObject& o, Place portrait) {
    Ui::Portrait(o, portrait);
    return o;
}
SceneObject& Group(World& world, SceneObject& parent, const char* name, Place landscape, Place portrait) {
    return Placed(Ui::Node(world, parent, name, landscape), portrait);
}
// Text that never shrinks below what reads on the smallest phone.
Label& Readable(Label& l) {
    l.minFontSize = kSmallText;
    return l;
}
// Puts the translucent backing on the group object itself rather than on a child, so it takes the
// group's own place in both orientations.
void Well(SceneObject& o) {
    Picture& back = o.AddComponent<Picture>();
    back.color = Color::Black(0.25f);
    back.cornerRadius = 12;
}

// The picture is 10 units larger than `size` in each direction, so a gold rim of 5 units shows on
// every side. It starts inactive; callers keep the returned object so that the selection can
// switch it on.
SceneObject& Frame(World& world, SceneObject& parent, Vec2 size) {
    Picture& p = Ui::Image(world, parent, "Frame", {{0.5f, 0.5f}, {0, 0}, size + Vec2{10, 10}}, Ui::Look::gold);
    p.cornerRadius = 12;
    p.gameObject().SetActive(false);
    return p.gameObject();
}

// ---- the card grid

struct Cards {
    // One faction's share of the window: where its cards and their frames are recorded, and the
    // method a tap calls. Both lists grow by one per card, so one index means the same hero in
    // both.
    std::vector<SceneObject*>* cards;
    std::vector<SceneObject*>* borders;
    void (HeroesWindow::*select)(int);
};

// Builds one card with a closed and an open face and wires its tap to the faction's select method.
// Both faces always exist; the card's information component receives them as heroClose and
// heroOpen.
void BuildCard(World& world, SceneObject& grid, HeroesWindow& part, const HeroCardValues& values, Cards list) {
    // The list's size before this card is added is the card's own index: the first card gets 0,
    // the second 1. The tap handler copies that number, so cards must not be reordered or removed
    // from the list later.
    const int number = static_cast<int>(list.cards->size());
    SceneObject& card = Ui::Node(world, grid, values.heroName, {{0.5f, 0.5f}, {0, 0}, kCard});
    card.AddComponent<Button>().onClick = [p = &part, f = list.select, number] { (p->*f)(number); };
    list.borders->push_back(&Frame(world, card, kCard));
    Info& info = card.AddComponent<Info>();
    FillHeroInformation(values, info);
    // The card's values are read while it is hidden too (a squad hero's panel).
    info.ApplyCreationAdjustments();

    // Shared by the dark badge on the closed face and the coloured one on the open face, so the
    // badge stays in the same spot whichever face shows.
    const Place badge{{0.5f, 1.f}, {0, -32}, {42, 42}};
    Picture& closed = Ui::Image(world, card, "Closed", {{0.5f, 0.5f}, {0, 0}, kCard}, {0.13f, 0.12f, 0.16f, 1});
    closed.cornerRadius = 10;
    // An undressed world gets no badges and no name label on the card, just the two faces, the
    // frame and the level number.
    const bool dressed = Ui::Dressed(world);
    if (dressed)
        Ui::Image(world, closed.gameObject(), "Shadow", badge, {0.05f, 0.05f, 0.07f, 1},
                  HeroBadgeSprite::Type(static_cast<int>(values.heroType)));
    Picture& open = Ui::Image(world, card, "Open", {{0.5f, 0.5f}, {0, 0}, kCard}, Color::White(),
                              HeroBadgeSprite::RarityBack(static_cast<int>(values.heroRarity)));
    open.cornerRadius = 10;
    if (dressed) {
        Ui::Image(world, open.gameObject(), "Faction", {{0.f, 1.f}, {16, -16}, {24, 24}}, Color::White(),
                  HeroBadgeSprite::Faction(static_cast<int>(values.heroFaction)));
        Ui::Image(world, open.gameObject(), "Type", badge, Color::White(),
                  HeroBadgeSprite::Type(static_cast<int>(values.heroType)));
    }
    // Both faces were created as siblings filling the whole card, so they are meant to be shown
    // one at a time.
    info.heroClose = &closed.gameObject();
    info.heroOpen = &open.gameObject();
    // Up to two lines of the name under the badge.
    if (dressed) {
        Label& name = Readable(Ui::Text(world, card, "Name", {{0.5f, 0.f}, {0, 25}, {kCard.x - 2, 44}},
                                        values.heroName, kSmallText));
        name.outline = 1.5f;
        name.shrinkToFit = true;
    }
    // The level's dark disc is dressing; undressed, the number sits on the card itself.
    SceneObject& level = dressed ? Ui::Image(world, card, "Level", {{1.f, 1.f}, {-17, -17}, {30, 30}},
                                             Color::Black(0.55f), ShapeSprite::circle)
                                       .gameObject()
                                 : card;
    info.heroLvl =
        &Readable(Ui::OutlinedNumber(world, level, "Lvl", {{0.5f, 0.5f}, {0, 0}, {30, 22}}, "0", kSmallText));
    // The card's frame is reached through the faction's borders list, not through this field.
    info.heroBorder = nullptr;
    // Added last, yet still at index `number`, because nothing else in this function touches the
    // list.
    list.cards->push_back(&card);
}

// Builds the tabs and the scrolling grid. The four faction lists in the part are filled here, in
// one pass over the roster's name lists.
void BuildRoster(World& world, SceneObject& panel, HeroesWindow& part, const RosterContent& roster) {
    SceneObject& column = Group(world, panel, "Roster", TopDown(-300, -74, {540, 308}), TopDown(0, -74, {520, 420}));
    // Tabs with their markers.
    SceneObject& tabs = Placed(Ui::Row(world, column, "Tabs", TopDown(0, 0, {540, kTap}), 6), TopDown(0, 0, {520, kTap}));
    // `marker` is the address of a field in the part, so the loop below can store each new marker
    // where the window's code looks for it.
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
        // `op` is copied into the handler because the tab table is a local array that is gone by
        // the time a button is tapped.
        SceneObject& b = Ui::KitButton(world, tabs, std::string("Tab") + t.caption, {{0.5f, 0.5f}, {0, 0}, {96, kTap}},
                                       t.caption, [p = &part, op = t.op] { (p->*op)(); }, Ui::ButtonKind::secondary);
        // One caption size for the whole set of tabs.
        if (Label* c = Ui::CaptionOf(b)) c->fontSize = 19;
        Picture& mark = Ui::Image(world, b, "Marker", {{0.5f, 0.f}, {0, 4}, {80, 6}}, Ui::Look::gold);
        mark.cornerRadius = 3;
        mark.gameObject().SetActive(false);
        *t.marker = &mark.gameObject();
    }

    // The grid: cards of the four lists, Human first, each in roster order; two rows in view
    // sideways, three upright.
    SceneObject& area = Group(world, column, "CardArea", TopDown(0, -68, {540, 240}), TopDown(0, -68, {520, 352}));
    Well(area);
    // The 4 extra units are the gap between cards. A cell is 112x116, so four columns are 448
    // wide, two rows 232 high in the 240 area, and three rows 348 in the 352 area.
    const Vec2 cell = kCard + Vec2{4, 4};
    const float gridWidth = cell.x * kGridColumns;
    // The shift to the left frees a column for the scroll buttons: sideways the grid spans -259 to
    // 189 around the area's centre, and the buttons 204 to 266.
    SceneObject& grid = Group(world, area, "Grid", {{0.5f, 0.5f}, {-35, 0}, {gridWidth, 2 * cell.y}},
                              {{0.5f, 0.5f}, {-33, 0}, {gridWidth, 3 * cell.y}});
    // The component sits on the cards' parent. Its rows and portraitRows must agree with the
    // heights of two and three cells given to the grid above.
    CardGrid& layout = grid.AddComponent<CardGrid>();
    layout.columns = kGridColumns;
    layout.rows = 2;
    layout.portraitRows = 3;
    layout.cell = cell;
    // `lists` and `names` are read with the same index `f`, so their faction order must match; it
    // also sets the order of the cards in the grid.
    const Cards lists[] = {{&part.allHumanInGame, &part.bordersHuman, &HeroesWindow::SetInfoHeroFromHuman},
                           {&part.allDemonInGame, &part.bordersDemon, &HeroesWindow::SetInfoHeroFromDemon},
                           {&part.allUndeadInGame, &part.bordersUndead, &HeroesWindow::SetInfoHeroFromUndead},
                           {&part.allNeutralInGame, &part.bordersNeutral, &HeroesWindow::SetInfoHeroFromNeutral}};
    const std::vector<std::string>* names[] = {&roster.allHumanInGame, &roster.allDemonInGame, &roster.allUndeadInGame,
                                               &roster.allNeutralInGame};
    // A name without a card in the roster is skipped and leaves no hole. If the second of three
    // names has no card, the third hero gets index 1, so an index counts built cards and not
    // roster names.
    for (int f = 0; f < 4; ++f)
        for (const std::string& n : *names[f])
            if (const HeroCardValues* v = roster.Card(n)) BuildCard(world, grid, part, *v, lists[f]);
    const Vec2 scroll{kTap, kTap};
    Ui::KitButton(world, area, "ScrollUp", {{1.f, 1.f}, {-scroll.x * 0.5f - 4, -scroll.y * 0.5f - 4}, scroll}, "^",
                  [g = &layout] { g->Scroll(-1); }, Ui::ButtonKind::secondary);
    Ui::KitButton(world, area, "ScrollDown", {{1.f, 0.f}, {-scroll.x * 0.5f - 4, scroll.y * 0.5f + 4}, scroll}, "v",
                  [g = &layout] { g->Scroll(1); }, Ui::ButtonKind::secondary);
}

// ---- the hero panel

struct StatRow {
    // One line of the stats panel. The double pointers are addresses of fields in the part, filled
    // while the row is built; `bonus` is null for a stat without an items bonus.
    const char* caption;
    Slider** current;
    Slider** max;
    Label** text;
    Label** bonus;
};

// Finds the largest value of one stat over all cards. Starting from 1 keeps a slider's range above
// zero when the roster is empty or every value is zero.
float TopValue(const RosterContent& roster, float (*of)(const HeroCardValues&)) {
    float top = 1;
    for (const HeroCardValues& c : roster.cards) top = std::max(top, of(c));
    return top;
}

// Who the hero is: name, figure, rarity and level, faction and type, add or remove.
void BuildWho(World& world, SceneObject& panel, HeroesWindow& part) {
    // Sideways, the three columns sit around the panel's centre at -570 to -30 for the roster, -22
    // to 248 for this group and 258 to 568 for the stats, so widening one means moving its
    // neighbour.
    SceneObject& who = Group(world, panel, "TempHero", TopDown(113, -74, {270, 238}), TopDown(-130, -500, {246, 286}));
    Well(who);
    part.tempHero = &who;
    part.tempHeroName = &Readable(Ui::OutlinedNumber(world, who, "Name", TopDown(0, -6, {236, 30}), "", 22, Ui::Look::gold));
    part.tempHeroName->typed = true;  // a squad hero's name as the profile holds it
    part.tempHeroRareBack = &Ui::Image(world, who, "RareBack", TopDown(-36, -40, {140, 120}), Color::White());
    part.tempHeroRareBack->cornerRadius = 14;
    // An empty holder at the foot of the rarity picture. It draws nothing itself; its scale
    // enlarges whatever figure is put under it.
    SceneObject& person = Ui::Node(world, part.tempHeroRareBack->gameObject(), "Person", {{0.5f, 0.f}, {0, 14}, {10, 10}});
    person.transform.localScale = {1.2f, 1.2f, 1};
    part.tempHeroPerson = &person;
    part.tempHeroRare = &Ui::Image(world, part.tempHeroRareBack->gameObject(), "Rare", {{0.f, 1.f}, {20, -20}, {40, 40}},
                                   Color::White());
    part.tempHeroRareLvl = &Readable(Ui::OutlinedNumber(world, part.tempHeroRare->gameObject(), "Lvl",
                                                        {{0.5f, 0.5f}, {0, 0}, {38, 24}}, "", 18));
    // Faction and type stand beside the figure.
    SceneObject& identity = Ui::Node(world, who, "Identity", TopDown(84, -40, {52, 120}));
    part.tempHeroFractionBack =
        &Ui::Image(world, identity, "FractionBack", {{0.5f, 1.f}, {0, -26}, {48, 48}}, Color::White());
    part.tempHeroFraction = &Ui::Image(world, part.tempHeroFractionBack->gameObject(), "Fraction",
                                       {{0.5f, 0.5f}, {0, 0}, {36, 36}}, Color::White());
    part.tempHeroHeroType = &Ui::Image(world, identity, "Type", {{0.5f, 0.f}, {0, 26}, {48, 48}}, Color::White());
    // The three children are 226 wide each in a row of 236, so there is room for just one at a
    // time. All of them are switched off at the end of the build.
    SceneObject& actions = Ui::Row(world, who, "Actions", {{0.5f, 0.f}, {0, kTap * 0.5f + 8}, {236, kTap}}, 10);
    const Place action{{0.5f, 0.5f}, {0, 0}, {226, kTap}};
    part.addToSquad = &Ui::PrimaryButton(world, actions, "AddToSquad", action, "Add to squad", [p = &part] { p->AddToSquad(); });
    part.removeFromSquad = &Ui::KitButton(world, actions, "RemoveFromSquad", action, "Remove",
                                          [p = &part] { p->RemoveFromSquad(); }, Ui::ButtonKind::secondary);
    Label& full = Readable(Ui::Text(world, actions, "NoPlacesSquad", action, "The squad is full", 20, {1.f, 0.55f, 0.45f, 1}));
    full.bold = true;
    full.shrinkToFit = true;
    part.noPlacesSquad = &full.gameObject();
}

// The ability under both halves, where its longest description reads in three lines.
void BuildAbility(World& world, SceneObject& panel, HeroesWindow& part) {
    SceneObject& ability = Group(world, panel, "Ability", TopDown(263, -316, {604, 84}), TopDown(0, -792, {504, 96}));
    // On a stretched axis the size is a difference from the parent: -10 leaves 5 units free on
    // each side. That lets one value serve both the 604 and the 504 wide group.
    part.tempHeroAbilityName = &Readable(Ui::Stretch(
        Ui::OutlinedNumber(world, ability, "AbilityName", TopDown(0, 0, {-10, 24}), "", 20, Ui::Look::crystal)));
    Label& text = Readable(Ui::Stretch(Ui::Text(world, ability, "AbilityDiscription", {{0.5f, 0.f}, {0, 31}, {-10, 62}},
                                                "", kSmallText, Ui::Look::textDim)));
    Ui::Portrait(text.gameObject(), {{0.5f, 0.f}, {0, 35}, {-10, 70}});
    text.shrinkToFit = true;
    part.tempHeroAbilityDiscription = &text;
}

// Builds the five stat rows and the two level-up buttons. `rows`, `tops` and `fills` are parallel
// arrays read with the same row index, so a stat has to be added or moved in all three.
void BuildStats(World& world, SceneObject& panel, HeroesWindow& part, const RosterContent& roster) {
    SceneObject& stats = Group(world, panel, "StatTempHero", TopDown(413, -74, {310, 238}), TopDown(128, -500, {250, 286}));
    Well(stats);
    part.statTempHero = &stats;
    const StatRow rows[] = {{"Life", &part.statHp, &part.statHpMax, &part.statHpTxt, &part.itemsHpBonus},
                            {"Damage", &part.statDamage, &part.statDamageMax, &part.statDamageTxt, &part.itemsDamageBonus},
                            {"Ability", &part.statAbility, &part.statAbilityMax, &part.statAbilityTxt, &part.itemsAbilityBonus},
                            {"Physical resistance", &part.statResistPhys, &part.statResistPhysMax, &part.statResistPhysTxt, nullptr},
                            {"Magic resistance", &part.statResistMag, &part.statResistMagMax, &part.statResistMagTxt, nullptr}};
    // Each scale ends at the best value a roster hero reaches at kMaxHeroLevel, so bar lengths can
    // be compared between heroes. Life enters with its base doubled and ability with its base plus
    // one.
    const float tops[] = {
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroLife * 2, c.heroLifeForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroDamageMax, c.heroDamageForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroAbility + 1, c.heroAbilityForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroPhysResist, c.heroPhysResistForLvl, kMaxHeroLevel); }),
        TopValue(roster, [](const HeroCardValues& c) { return StatAt(c.heroMagResist, c.heroMageResistForLvl, kMaxHeroLevel); })};
    const Color fills[] = {{0.85f, 0.3f, 0.3f, 1}, {1.f, 0.6f, 0.25f, 1}, {0.45f, 0.7f, 1.f, 1}, {0.75f, 0.75f, 0.8f, 1},
                           {0.7f, 0.45f, 1.f, 1}};
    // Each row: caption, items bonus and value on a line, the bars under it. Upright, where the
    // half is narrower, the value moves down beside the bars.
    for (int r = 0; r < 5; ++r) {
        // Sideways the last row starts 6 + 4 * 32 = 134 units down and ends at 166, just above the
        // button's top edge at 170. Upright it ends at 174 + 40 = 214, with the button at 218.
        const float y = -6 - 32.f * static_cast<float>(r), yUpright = -6 - 42.f * static_cast<float>(r);
        SceneObject& row = Ui::Stretch(Ui::Node(world, stats, std::string("Stat") + rows[r].caption, TopDown(0, y, {-16, 32})));
        Ui::Portrait(row, TopDown(0, yUpright, {-16, 40}));
        Label& caption = Readable(Ui::Stretch(Ui::Text(world, row, "Caption", {{0.5f, 1.f}, {0, -10}, {0, 20}},
                                                       rows[r].caption, kSmallText, Ui::Look::textDim)));
        caption.align = TextAlign::left;
        Label& value = Readable(Ui::OutlinedNumber(world, row, "Value", {{1.f, 1.f}, {-70, -10}, {140, 20}}, "", kSmallText));
        Ui::Portrait(value.gameObject(), {{1.f, 0.f}, {-65, 10}, {130, 20}});
        value.align = TextAlign::right;
        *rows[r].text = &value;
        // The maximum bar is made first and the current bar second, in the same place, so the
        // bright fill lies over the dim one and the difference between them stays visible.
        for (bool top : {true, false}) {
            SceneObject& bar = Ui::Stretch(Ui::Node(world, row, top ? "Max" : "Current", {{0.5f, 0.f}, {0, 4}, {0, 8}}));
            // 136 units narrower and moved left by half of that, the bar keeps its left edge and
            // leaves the right end free for the value, which is 130 wide upright.
            Ui::Portrait(bar, {{0.5f, 0.f}, {-68, 10}, {-136, 8}});
            Slider& s = bar.AddComponent<Slider>();
            // The sliders only display a value, so a touch must not move them.
            s.interactable = false;
            // Both bars of a row share one maximum; otherwise their lengths could not be compared.
            s.maxValue = tops[r];
            s.knobColor = Color{0, 0, 0, 0};
            s.fillColor = top ? Dim(fills[r], 0.4f) : fills[r];
            // A clear track keeps the current bar from covering the maximum bar beneath it.
            if (!top) s.trackColor = Color{0, 0, 0, 0};
            *(top ? rows[r].max : rows[r].current) = &s;
        }
        if (rows[r].bonus) {
            Label& bonus = Readable(Ui::OutlinedNumber(world, row, "ItemsBonus", {{0.5f, 1.f}, {-20, -10}, {56, 20}}, "",
                                                       kSmallText, {0.5f, 1.f, 0.5f, 1}));
            Ui::Portrait(bonus.gameObject(), {{1.f, 1.f}, {-30, -10}, {56, 20}});
            bonus.align = TextAlign::left;
            *rows[r].bonus = &bonus;
        }
    }
    // The level-up button and its disabled twin, each with the price and its currency.
    const Place offer{{0.5f, 0.f}, {0, kTap * 0.5f + 6}, {-16, kTap}};
    // Two buttons share one place. Only the first has a handler; the second is also made not
    // interactable, and both stay hidden until a hero's state decides between them.
    part.btnUpdateOn = &Ui::Stretch(Ui::PrimaryButton(world, stats, "BtnUpdateOn", offer, "", [p = &part] { p->LevelUp(); }));
    part.btnUpdateOff = &Ui::Stretch(Ui::KitButton(world, stats, "BtnUpdateOff", offer, "", nullptr, Ui::ButtonKind::secondary));
    part.btnUpdateOff->GetComponent<Button>()->interactable = false;
    for (bool on : {true, false}) {
        SceneObject& b = on ? *part.btnUpdateOn : *part.btnUpdateOff;
        // The offset is the label's centre: a margin of 14 plus half the width of 110, so the
        // left-aligned text starts 14 units from the button's edge.
        Label& caption = Readable(Ui::OutlinedNumber(world, b, "Title", {{0.f, 0.5f}, {14 + 55, 3}, {110, 30}}, "Level up", 20,
                                                     on ? Color::White() : Ui::Look::textDim));
        caption.align = TextAlign::left;
        Picture& icon = Ui::Image(world, b, "Currency", {{1.f, 0.5f}, {-28, 3}, {32, 32}}, Color::White());
        // Measured from the right edge, the price spans 124 to 48 and the icon 44 to 12, so a
        // wider price grows toward the caption.
        Label& price = Readable(Ui::OutlinedNumber(world, b, "Price", {{1.f, 0.5f}, {-86, 3}, {76, 30}}, "", 20,
                                                   on ? Ui::Look::gold : Ui::Look::textDim));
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

// ---- the squad strip: two rows of five, side by side sideways, one above the other upright

void BuildStrip(World& world, SceneObject& panel, HeroesWindow& part) {
    // Slots 0 to 4 go into the first row and 5 to 9 into the second, through q / 5 below.
    SceneObject* halves[] = {
        &Placed(Ui::Row(world, panel, "Squad", TopDown(-284, -404, {560, kSlot.y}), 6), TopDown(0, -894, {510, kSlotPortrait.y})),
        &Placed(Ui::Row(world, panel, "Squad2", TopDown(284, -404, {560, kSlot.y}), 6), TopDown(0, -1010, {510, kSlotPortrait.y}))};
    // Every squad list in the part gains exactly one entry per pass, so index q means the same
    // slot in all of them and is also the number passed to SetInfoHero.
    for (int q = 0; q < 10; ++q) {
        SceneObject& slot = Placed(Ui::Node(world, *halves[q / 5], "Slot" + std::to_string(q), {{0.5f, 0.5f}, {0, 0}, kSlot}),
                                   {{0.5f, 0.5f}, {0, 0}, kSlotPortrait});
        // Stretched on both axes, the zero size plus Frame's 10 units makes the frame follow the
        // slot in either orientation and stand out 5 units on each side.
        SceneObject& frame = Ui::Stretch(Frame(world, slot, {0, 0}), true, true);
        part.bordersSquad.push_back(&frame);
        Picture& back = Ui::Stretch(Ui::Image(world, slot, "RareBack", {{0.5f, 0.5f}, {0, 0}, {0, 0}}, Color::White()), true, true);
        back.cornerRadius = 12;
        // The tap belongs to the rarity picture, not to the slot around it. The figure, badges and
        // level are children of that picture, so hiding it hides them too.
        back.gameObject().AddComponent<Button>().onClick = [p = &part, q] { p->SetInfoHero(q); };
        part.squadRareBack.push_back(&back.gameObject());
        SceneObject& person = Ui::Node(world, back.gameObject(), "Person", {{0.5f, 0.f}, {0, 14}, {10, 10}});
        person.transform.localScale = {1.1f, 1.1f, 1};
        part.squadPerson.push_back(&person);
        Picture& badge = Ui::Image(world, back.gameObject(), "Rare", {{0.f, 1.f}, {18, -18}, {32, 32}}, Color::White());
        part.squadRare.push_back(&badge.gameObject());
        part.squadRareLvl.push_back(&Readable(Ui::OutlinedNumber(world, badge.gameObject(), "Lvl",
                                                                 {{0.5f, 0.5f}, {0, 0}, {32, 22}}, "", kSmallText))
                                         .gameObject());
        Picture& factionBack = Ui::Image(world, back.gameObject(), "FractionBack", {{1.f, 1.f}, {-18, -18}, {30, 30}},
                                         Color::White());
        part.squadFractionBack.push_back(&factionBack.gameObject());
        part.squadFraction.push_back(
            &Ui::Image(world, factionBack.gameObject(), "Fraction", {{0.5f, 0.5f}, {0, 0}, {24, 24}}, Color::White()).gameObject());
        SceneObject& typeHolder = Ui::Node(world, back.gameObject(), "TypeHolder", {{1.f, 0.f}, {-18, 18}, {30, 30}});
        // A radius of 15 on a 30 unit square gives a round backing. Only the icon inside it is
        // recorded in the part.
        Picture& holderBack = typeHolder.AddComponent<Picture>();
        holderBack.color = Color::Black(0.45f);
        holderBack.cornerRadius = 15;
        part.squadHeroType.push_back(
            &Ui::Image(world, typeHolder, "Type", {{0.5f, 0.5f}, {0, 0}, {24, 24}}, Color::White()).gameObject());
    }
}

// The title band: Close and the faction help at the left, the squad bonus at the right.
void BuildBand(World& world, SceneObject& panel, HeroesWindow& part) {
    Placed(Ui::KitButton(world, panel, "Close", {{0.f, 1.f}, {78, -36}, {140, kTap}}, "Close",
                         [p = &part] { p->CloseHeroes(); }, Ui::ButtonKind::secondary),
           {{0.f, 1.f}, {66, -36}, {124, kTap}});
    Placed(Ui::KitButton(world, panel, "FactionHelp", {{0.f, 1.f}, {186, -36}, {kTap, kTap}}, "?",
                         [p = &part] { p->OpenFractionTuturial(); }, Ui::ButtonKind::secondary),
           {{0.f, 1.f}, {164, -36}, {kTap, kTap}});
    // Upright the band is narrow: the title keeps to the middle, between the buttons and the bonus.
    if (Label* title = Ui::TitleOf(*panel.parent())) {
        // The title's width is also a difference from the panel: 150 - 532 = -382 leaves 150
        // units. Its anchor, offset and height are carried over from the sideways layout.
        RectLayout* l = title->gameObject().GetComponent<RectLayout>();
        Ui::Portrait(title->gameObject(), {l->anchor, l->offset, {150 - kPanelPortrait.x, l->size.y}});
    }
    Label& caption = Readable(Ui::Text(world, panel, "BonusCaption", {{1.f, 1.f}, {-134, -36}, {132, 30}}, "Squad bonus",
                                       18, Ui::Look::textDim));
    caption.align = TextAlign::right;
    caption.shrinkToFit = true;
    // The picture starts with the same sprite that is stored below as squadBonusNone, so the band
    // shows no bonus until the squad is evaluated.
    part.squadBonusSprite = &Ui::Image(world, panel, "SquadBonus", {{1.f, 1.f}, {-40, -36}, {48, 48}}, Color::White(),
                                       HeroBadgeSprite::noBonus);
    part.squadBonusNone = HeroBadgeSprite::noBonus;
}

// The help is a window of its own under `shell`, not a child of the heroes window. Its text is
// switched off separately, so showing the help takes both objects, the window and the text.
void BuildFactionHelp(World& world, SceneObject& shell, HeroesWindow& part) {
    SceneObject& window = Ui::Window(world, shell, "WindowTutorial", {720, 420}, "Factions", {520, 600});
    SceneObject& panel = Ui::PanelOf(window);
    Label& text = Readable(Ui::Text(world, panel, "TutorialTextFraction", {{0.5f, 0.5f}, {0, 10}, {640, 220}},
                                    kFactionHelp, 24));
    Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {0, 20}, {460, 360}});
    text.shrinkToFit = true;
    text.gameObject().SetActive(false);
    Ui::PrimaryButton(world, panel, "Close", {{0.5f, 0.f}, {0, 56}, {200, kTap}}, "OK",
                      [p = &part] { p->CloseFractionTuturial(); });
    part.windowTutorial = &window;
    part.tutorialTextFraction = &text.gameObject();
}

}  // namespace

// Without a HeroesWindow part in the menu nothing is built and the menu's sounds stay untouched.
// Otherwise the button and both windows are created under `shell`, and their handlers keep plain
// pointers to the part, which must outlive them.
void BuildHeroesWindow(World& world, SceneObject& shell, MainMenu& menu, const RosterContent& roster,
                       const std::vector<const SceneObject*>& heroTemplates) {
    HeroesWindow* part = menu.Part<HeroesWindow>();
    if (!part) return;
    part->allHeroesInGame = heroTemplates;
    part->rarityEmpty = HeroBadgeSprite::emptySlot;
    // The numbers passed here must agree with the numeric values of the hero enums, because
    // BuildCard casts a hero's rarity, faction and type to int for the same sprite functions.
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
    // Picks the level-up variants by the start of their name: of the five clips, the last two
    // match. Another variant needs only a new entry with that prefix.
    for (const char* clip : kHeroesWindowClips)
        if (std::string(clip).starts_with("Sounds/LevelUp")) part->levelUpSnd.push_back(world.audio.Clip(clip));
    // These three are taken by position, so the first three entries of kHeroesWindowClips have to
    // stay select, equip and remove.
    menu.selectSnd = world.audio.Clip(kHeroesWindowClips[0]);
    menu.equipSnd = world.audio.Clip(kHeroesWindowClips[1]);
    menu.removeSnd = world.audio.Clip(kHeroesWindowClips[2]);

    Ui::KitButton(world, shell, "BtnHeroes", {{0.5f, 0.5f}, {0, -300}, {220, 70}}, "Heroes",
                  [p = part] { p->OpenHeroes(); });

    SceneObject& window = Ui::Window(world, shell, "WindowHeroes", kPanel, "Heroes", kPanelPortrait);
    // The heroes window is shown plainly; its background dims at once.
    window.GetComponent<Picture>()->color = Color::Black(0.5f);
    SceneObject& panel = Ui::PanelOf(window);
    // The band reads the title from the panel's parent, so the window has to exist first.
    BuildBand(world, panel, *part);
    BuildRoster(world, panel, *part, roster);
    BuildWho(world, panel, *part);
    BuildStats(world, panel, *part, roster);
    BuildAbility(world, panel, *part);
    BuildStrip(world, panel, *part);
    part->windowHeroes = &window;
    // With no hero chosen there is nothing to show or to add. This follows BuildWho and BuildStats
    // because they set these pointers.
    for (SceneObject* o : {part->tempHero, part->statTempHero, part->addToSquad, part->removeFromSquad, part->noPlacesSquad})
        o->SetActive(false);
    // Built before the loop below, which reads windowTutorial and translates the help together
    // with the main window.
    BuildFactionHelp(world, shell, *part);
    for (SceneObject* o : {&window, part->windowTutorial}) Ui::TranslateTexts(*o, kFixedTexts, menu.services);
}

}  // namespace tf
