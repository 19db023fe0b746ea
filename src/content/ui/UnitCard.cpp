/*
 * Builds the unit card once, hidden, and leaves pointers to its parts in the placement
 * controller's fields. The window frame comes from the kit; the title band, the level line, a grid
 * of stat cells and a row of buttons are then hung on its panel. The helpers at the top fix the
 * shared style of texts, bars and buttons. No unit's data is filled in here: the value labels
 * start empty and are reached through the stored pointers. The buttons call back into the
 * controller, so it must outlive them.
 */
#include "content/ui/UnitCard.h"

#include "battle/placement/InformationCard.h"
#include "battle/placement/MoveBeforeBattle.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"

namespace tf {
namespace {

using Ui::Place;

// The offsets below count on the height of 490 shared by both sizes: the ability text ends 401
// below the panel's top and the buttons begin at 412, so a lower card would make them meet.
constexpr Vec2 kCard{600, 490};
constexpr Vec2 kCardPortrait{520, 490};

Label& CardText(World& w, SceneObject& parent, const char* name, Place place, float size, Color color,
                TextAlign align = TextAlign::left, bool bold = false) {
    Label& l = Ui::Text(w, parent, name, place, "", size, color);
    l.align = align;
    l.bold = bold;
    l.shrinkToFit = true;
    // Long text shrinks no further than 17, which is also the smallest size asked for here (the
    // level percent).
    l.minFontSize = 17;
    return l;
}

// A gauge for display only: it takes no input and its knob is clear, so just the track and the
// fill show.
Slider& Bar(World& w, SceneObject& parent, const char* name, Place place, float max, Color fill) {
    Slider& s = Ui::Node(w, parent, name, place).AddComponent<Slider>();
    s.maxValue = max;
    s.interactable = false;
    s.fillColor = fill;
    s.trackColor = {0.1f, 0.09f, 0.14f, 1};
    s.knobColor = Color::Clear();
    return s;
}

// One stat in a cell of the card's grid: caption and value on a line, the bar under them.
struct Stat {
    Label* value;
    Slider* bar;
};
// The caption is also the name of the cell's object. The returned pointers are borrowed; the label
// and the slider belong to the cell's children.
Stat StatCell(World& w, SceneObject& grid, const char* caption, Vec2 at, float max, Color fill) {
    SceneObject& cell = Ui::Node(w, grid, caption, {{0.5f, 1.f}, at, {250, 62}});
    Label& c = CardText(w, cell, "Caption", {{0.f, 1.f}, {85, -20}, {170, 40}}, 19, Ui::Look::textDim);
    c.text = caption;
    Label& v = CardText(w, cell, "Value", {{1.f, 1.f}, {-38, -20}, {76, 36}}, 22, Ui::Look::text, TextAlign::right, true);
    v.outline = 1.5f;
    // The place gives the bar no width of its own. Stretch ties it to the cell, so it follows when
    // the cell is narrowed for portrait.
    Slider& s = Ui::Stretch(Bar(w, cell, "Bar", {{0.5f, 0.f}, {0, 8}, {0, 12}}, max, fill));
    return {&v, &s};
}

SceneObject& CardButton(World& w, SceneObject& parent, const char* name, Place place, const char* caption,
                        Ui::ButtonKind kind, std::function<void()> onClick) {
    SceneObject& o = Ui::KitButton(w, parent, name, place, caption, std::move(onClick), kind);
    o.SetActive(false);  // the card shows its buttons once the camera has arrived
    return o;
}

}  // namespace

void BuildUnitCard(World& world, SceneObject& layer, MoveBeforeBattle& m) {
    SceneObject& window = Ui::Window(world, layer, "WindowDiscriptionHero", kCard, "");
    SceneObject& panel = Ui::PanelOf(window);
    auto& place = *panel.GetComponent<RectLayout>();
    place.anchor = {1.f, 0.5f};
    // The offset is that of the panel's centre: -20 - 300 = -320 from the right edge leaves a
    // margin of 20.
    place.offset = {-20 - kCard.x * 0.5f, 0};
    Ui::Portrait(panel, {{0.5f, 1.f}, {0, -20 - kCardPortrait.y * 0.5f}, kCardPortrait});

    // The title band: type icon, the unit's name, the rarity stars.
    m.infoName = Ui::TitleOf(window);
    // The middle of the title band, -4 - 32 = -36 from the panel's top. The 4 has to match the
    // kit's edge width.
    const float band = -4 - Ui::Look::titleHeight * 0.5f;
    m.infoTypeHero = &Ui::Image(world, panel, "Type", {{0.f, 1.f}, {44, band}, {48, 48}}, Color::White(), CardIcons::sword);
    m.heroRare = &Ui::Image(world, panel, "StarRare", {{1.f, 1.f}, {-78, band}, {30, 30}}, Color::White(), CardIcons::starEmpty);
    m.heroEpic = &Ui::Image(world, panel, "StarEpic", {{1.f, 1.f}, {-42, band}, {30, 30}}, Color::White(), CardIcons::starEmpty);
    if (Label* name = m.infoName) {  // room for the icon and the stars beside it
        // The title is stretched, so a negative width is an inset: 600 - 220 leaves 380, or 110
        // free on either side. The icon reaches 68 in from the left and the stars 93 from the
        // right.
        name->gameObject().GetComponent<RectLayout>()->size.x = -220;
        name->color = Ui::Look::text;
    }

    // The body has no height, so its children's vertical offsets count down from one line, 80
    // below the panel's top.
    SceneObject& body = Ui::Stretch(Ui::Node(world, panel, "Body", {{0.5f, 1.f}, {0, -80}, {-60, 0}}));
    Label& levelCaption = CardText(world, body, "LevelCaption", {{0.f, 1.f}, {100, -16}, {200, 30}}, 19, Ui::Look::textDim);
    levelCaption.text = "Level";
    m.infoLevel = &CardText(world, body, "Level", {{1.f, 1.f}, {-60, -16}, {120, 30}}, 22, Ui::Look::gold,
                            TextAlign::right, true);
    m.infoLevel->outline = 1.5f;
    m.infoLevelSlider = &Ui::Stretch(Bar(world, body, "LevelBar", {{0.5f, 1.f}, {0, -40}, {0, 12}}, 100, Ui::Look::gold));
    m.infoLevelPercent = &CardText(world, body, "LevelPercent", {{1.f, 1.f}, {-60, -60}, {120, 24}}, 17,
                                   Ui::Look::textDim, TextAlign::right);

    // Two columns of stats; on the narrower portrait card the cells come closer.
    SceneObject& grid = Ui::Node(world, body, "Stats", {{0.5f, 1.f}, {0, -78 - 75}, {540, 150}});
    Ui::Portrait(grid, {{0.5f, 1.f}, {0, -78 - 75}, {480, 150}});
    // Cells of 250 centred 138 from the middle span 13 to 263, inside the grid's half width of
    // 270. The rows start 74 apart, which leaves 12 between cells 62 high; the -31 below turns a
    // row's top into its centre.
    const float col = 138, row1 = 0, row2 = -74;
    const Stat attack = StatCell(world, grid, "Attack", {-col, row1 - 31}, 200, {1.f, 0.55f, 0.3f, 1});
    const Stat life = StatCell(world, grid, "Life", {col, row1 - 31}, 2000, {0.35f, 0.85f, 0.4f, 1});
    const Stat armour = StatCell(world, grid, "Physical resistance", {-col, row2 - 31}, 100, {0.6f, 0.7f, 0.85f, 1});
    const Stat ability = StatCell(world, grid, "Ability cooldown (s)", {col, row2 - 31}, 15, {0.45f, 0.6f, 1.f, 1});
    // Runs after the four cells exist and expects nothing but cells in the grid. The sign of the
    // landscape offset picks the column, so a cell at x = 0 would go left. With 122 and a width of
    // 230 the columns stand 14 apart.
    for (SceneObject* cell : grid.Children()) {  // portrait: 230 wide cells, 120 from the middle
        auto* l = cell->GetComponent<RectLayout>();
        Ui::Portrait(*cell, {l->anchor, {l->offset.x > 0 ? 122.f : -122.f, l->offset.y}, {230, 62}});
    }
    m.infoAttack = attack.value;
    m.infoDamageSlider = attack.bar;
    m.infoLife = life.value;
    m.infoHealthSlider = life.bar;
    m.infoResistPhysic = armour.value;
    m.infoPhysSlider = armour.bar;
    m.infoAbility = ability.value;
    m.infoAbilitySlider = ability.bar;

    m.infoAbilityName = &Ui::Stretch(CardText(world, body, "AbilityName", {{0.5f, 1.f}, {0, -244}, {0, 30}}, 22,
                                              Ui::Look::gold, TextAlign::left, true));
    m.infoAbilityName->outline = 1.5f;
    m.infoAbilityDiscription = &Ui::Stretch(CardText(world, body, "AbilityText", {{0.5f, 1.f}, {0, -290}, {0, 62}}, 19,
                                                     {0.88f, 0.87f, 0.95f, 1}));

    SceneObject& buttons = Ui::Stretch(Ui::Node(world, panel, "Buttons", {{0.5f, 0.f}, {0, 46}, {-40, 64}}));
    // The lambda copies the controller's address, not the reference parameter, so it stays usable
    // after this function returns.
    m.discriptionBtn_prev = &CardButton(world, buttons, "Prev", {{0.f, 0.5f}, {50, 0}, {100, 64}}, "<",
                                        Ui::ButtonKind::secondary, [p = &m] { p->PrevHero(); });
    // The name matters: KitButton lets the back key press a button called "Close".
    m.discriptionBtn_back = &CardButton(world, buttons, "Close", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "Close",
                                        Ui::ButtonKind::primary, [p = &m] { p->CloseDiscription(); });
    m.discriptionBtn_next = &CardButton(world, buttons, "Next", {{1.f, 0.5f}, {-50, 0}, {100, 64}}, ">",
                                        Ui::ButtonKind::secondary, [p = &m] { p->NextHero(); });
    m.windowDiscriptionHero = &window;
}

}  // namespace tf
