#include "battle/placement/InformationCard.h"

#include <functional>
#include <string>

#include "battle/BattleLogic.h"
#include "battle/placement/FloarDetection.h"
#include "battle/placement/MoveBeforeBattle.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace tf {
namespace {

const Color kPanel{0.13f, 0.12f, 0.18f, 0.96f};
const Color kCaption{0.75f, 0.74f, 0.85f, 1};
const Color kGold{1.f, 0.84f, 0.35f, 1};

SceneObject& Node(World& w, SceneObject& parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size) {
    SceneObject& o = w.Create(name, &parent);
    auto& l = o.AddComponent<RectLayout>();
    l.anchor = anchor;
    l.offset = offset;
    l.size = size;
    return o;
}

Label& Text(World& w, SceneObject& parent, const char* name, Vec2 offset, Vec2 size, float font, Color c,
            TextAlign align = TextAlign::left, bool bold = false) {
    Label& l = Node(w, parent, name, {0.5f, 1.f}, offset, size).AddComponent<Label>();
    l.fontSize = font;
    l.color = c;
    l.align = align;
    l.bold = bold;
    return l;
}

Slider& Bar(World& w, SceneObject& parent, const char* name, Vec2 offset, float max, Color fill) {
    Slider& s = Node(w, parent, name, {0.5f, 1.f}, offset, {440, 12}).AddComponent<Slider>();
    s.maxValue = max;
    s.interactable = false;
    s.fillColor = fill;
    s.knobColor = Color::Clear();
    return s;
}

SceneObject& CardButton(World& w, SceneObject& parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size,
                        const char* caption, Color color, std::function<void()> onClick) {
    SceneObject& o = Node(w, parent, name, anchor, offset, size);
    auto& p = o.AddComponent<Picture>();
    p.color = color;
    p.cornerRadius = 12;
    o.AddComponent<Button>().onClick = std::move(onClick);
    Label& l = Node(w, o, "Caption", {0.5f, 0.5f}, {0, 0}, size).AddComponent<Label>();
    l.text = caption;
    l.fontSize = 26;
    l.bold = true;
    o.SetActive(false);
    return o;
}

// One stat: its caption and value on a line, its bar under them.
struct Row {
    Label* value;
    Slider* bar;
};
Row StatRow(World& w, SceneObject& panel, const char* caption, float y, float max, Color fill) {
    Label& c = Text(w, panel, "Caption", {-40, y}, {360, 30}, 22, kCaption);
    c.text = caption;
    Label& v = Text(w, panel, "Value", {60, y}, {360, 30}, 24, Color::White(), TextAlign::right, true);
    Slider& s = Bar(w, panel, "Bar", {0, y - 26}, max, fill);
    return {&v, &s};
}

SceneObject* Named(SceneObject* root, const char* name) { return root ? root->FindInChildren(name) : nullptr; }

}  // namespace

MoveBeforeBattle& BuildPlacement(World& world, SceneObject& host, SceneObject& layer, BattleLogic& battle,
                                 MenuLink& menu, Camera& camera) {
    MoveBeforeBattle& m = host.AddComponent<MoveBeforeBattle>();
    m.enabled = false;  // the level set-up enables it
    m.allCells = &battle;
    m.menu = &menu;
    m.cam = &camera;
    m.RememberCamera();
    battle.moveHero = &m;

    for (SceneObject* cell : battle.cellBattle) {
        if (!cell) continue;
        auto& detector = cell->AddComponent<FloarDetection>();
        detector.coll = cell->GetComponent<Collider2D>();
        if (!detector.coll) {
            detector.coll = &cell->AddComponent<Collider2D>();
            detector.coll->isTrigger = true;
        }
    }

    m.backBtn = Named(battle.canvasLevel, "Settings");
    m.doubleSpeedBtn = Named(battle.canvasLevel, "DoubleSpeed");
    m.heroesLife = Named(battle.canvasLevel, "HeroesLife");
    m.distanceWeapon = CardIcons::bow;
    m.meleeWeapon = CardIcons::sword;
    m.magicWeapon = CardIcons::staff;
    m.starFull = CardIcons::starFull;
    m.starEmpty = CardIcons::starEmpty;

    // The window: a dimming background over the whole screen, the card sliding in on the right.
    SceneObject& window = Node(world, layer, "WindowDiscriptionHero", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& cover = *window.GetComponent<RectLayout>();
    cover.stretchWidth = cover.stretchHeight = true;  // exactly the screen, whatever its shape
    window.AddComponent<Picture>().color = Color::Black(0);
    SceneObject& panel = Node(world, window, "Panel", {1.f, 0.5f}, {-290, 0}, {520, 640});
    auto& back = panel.AddComponent<Picture>();
    back.color = kPanel;
    back.cornerRadius = 20;
    auto& frame = Node(world, panel, "Frame", {0.5f, 0.5f}, {0, 0}, {508, 628}).AddComponent<Picture>();
    frame.color = {0.3f, 0.27f, 0.4f, 0.6f};
    frame.cornerRadius = 16;
    auto& inner = Node(world, panel, "Inner", {0.5f, 0.5f}, {0, 0}, {500, 620}).AddComponent<Picture>();
    inner.color = kPanel;
    inner.cornerRadius = 14;

    m.infoTypeHero = &Node(world, panel, "Type", {0.f, 1.f}, {60, -58}, {64, 64}).AddComponent<Picture>();
    m.infoTypeHero->sprite = CardIcons::sword;
    m.infoName = &Text(world, panel, "Name", {30, -44}, {360, 44}, 34, Color::White(), TextAlign::left, true);
    m.heroRare = &Node(world, panel, "StarRare", {0.f, 1.f}, {126, -88}, {34, 34}).AddComponent<Picture>();
    m.heroEpic = &Node(world, panel, "StarEpic", {0.f, 1.f}, {164, -88}, {34, 34}).AddComponent<Picture>();
    m.heroRare->sprite = m.heroEpic->sprite = CardIcons::starEmpty;

    Label& levelCaption = Text(world, panel, "LevelCaption", {-40, -130}, {360, 30}, 22, kCaption);
    levelCaption.text = "Level";
    m.infoLevel = &Text(world, panel, "Level", {60, -130}, {360, 30}, 24, kGold, TextAlign::right, true);
    m.infoLevelSlider = &Bar(world, panel, "LevelBar", {0, -156}, 100, kGold);
    m.infoLevelPercent = &Text(world, panel, "LevelPercent", {0, -176}, {440, 22}, 16, kCaption, TextAlign::right);

    Row attack = StatRow(world, panel, "Attack", -214, 200, {1.f, 0.55f, 0.3f, 1});
    m.infoAttack = attack.value;
    m.infoDamageSlider = attack.bar;
    Row life = StatRow(world, panel, "Life", -280, 2000, {0.35f, 0.85f, 0.4f, 1});
    m.infoLife = life.value;
    m.infoHealthSlider = life.bar;
    Row armour = StatRow(world, panel, "Physical resistance", -346, 100, {0.6f, 0.7f, 0.85f, 1});
    m.infoResistPhysic = armour.value;
    m.infoPhysSlider = armour.bar;
    Row ability = StatRow(world, panel, "Ability cooldown (s)", -412, 15, {0.45f, 0.6f, 1.f, 1});
    m.infoAbility = ability.value;
    m.infoAbilitySlider = ability.bar;
    m.infoAbilityDiscription = &Text(world, panel, "AbilityText", {0, -500}, {440, 96}, 20, {0.88f, 0.87f, 0.95f, 1});

    const Color action{0.25f, 0.45f, 0.78f, 1};
    m.discriptionBtn_prev = &CardButton(world, panel, "Prev", {0.f, 0.f}, {70, 50}, {110, 58}, "<", action,
                                        [p = &m] { p->PrevHero(); });
    m.discriptionBtn_back = &CardButton(world, panel, "Close", {0.5f, 0.f}, {0, 50}, {180, 58}, "Close",
                                        {0.62f, 0.25f, 0.25f, 1}, [p = &m] { p->CloseDiscription(); });
    m.discriptionBtn_next = &CardButton(world, panel, "Next", {1.f, 0.f}, {-70, 50}, {110, 58}, ">", action,
                                        [p = &m] { p->NextHero(); });
    window.SetActive(false);
    m.windowDiscriptionHero = &window;
    return m;
}

}  // namespace tf
