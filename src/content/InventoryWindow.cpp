/*
 * Builds the inventory's objects and wires them to Inventory. The builders create nodes, give the
 * movable ones a landscape and a portrait place, and store pointers in Inventory's fields, leaving
 * the empty texts and bars for it to fill. Button handlers call back into Inventory.
 * BuildInventoryWindow runs the hero, list, stats and forge builders, the forge as a window of its
 * own. Objects created later lie over earlier ones, so creation order matters. Several fields are
 * filled with push_back, so the window must be built once per Inventory.
 */
#include "content/InventoryWindow.h"

#include <array>
#include <string>

#include "content/SceneWidgets.h"
#include "content/ui/CardGrid.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemInformation.h"
#include "menu/MainMenu.h"
#include "profile/ItemRecord.h"

namespace tf {
namespace {

using Ui::Place;

// A tab's index is the number handed to SelectItemsTab, 0 for Helmets to 5 for Rings, so the order
// has to follow the item kinds. BuildList compares with a literal 6 for All and puts the first
// four tabs in the upper row, so a new tab means changes there too.
constexpr std::array<const char*, 7> kTabs{"Helmets", "Armour", "Boots", "Weapons", "Gloves", "Rings", "All"};
constexpr Color kFrame{1.f, 0.86f, 0.3f, 1};

// Landscape: the list, the selected item and the hero side by side in a panel that fits a
// phone held sideways (1169x540 units). Portrait: the hero above the list above the item.
constexpr Vec2 kPanel{1160, 530};
// The three groups stack with 8 units between them: the hero from 68 to 420 below the top, the
// list from 428 to 744, the item from 752 to 1134. Making one taller means moving those below it.
constexpr Vec2 kPanelPortrait{526, 1150};
// In landscape the groups hang from this line side by side: the list spans x -565 to -55, the item
// -45 to 265 and the hero 270 to 570, inside the panel's half width of 580.
constexpr float kTop = -70;  // below the title band
constexpr float kTapSize = 62;  // 44 pixels on the smallest phone
// Entries are 84 units wide, which leaves 4 between neighbours. The grid and the area around it
// are computed from this value.
constexpr float kCell = 88;
constexpr int kColumns = 5;
constexpr float kTextSize = 18;

// An object with its landscape and portrait places.
SceneObject& Placed(SceneObject& o, Place portrait) {
    Ui::Portrait(o, portrait);
    return o;
}
// For groups that move when the phone is turned: creates the node at its landscape place and adds
// the portrait one in the same step.
SceneObject& Group(World& world, SceneObject& parent, const char* name, Place landscape, Place portrait) {
    return Placed(Ui::Node(world, parent, name, landscape), portrait);
}
// A group anchored at its parent's top centre, `top` units down, `height` tall.
Place TopDown(float x, float top, Vec2 size) { return {{0.5f, 1.f}, {x, top - size.y * 0.5f}, size}; }

// A slider used as a gauge: it takes no input and its knob is transparent. `max` is the value that
// fills it, e.g. 1500 for Life.
Slider& Bar(World& world, SceneObject& parent, const char* name, Place place, Color fill, float max) {
    Slider& s = Ui::Node(world, parent, name, place).AddComponent<Slider>();
    s.interactable = false;
    s.maxValue = max;
    s.fillColor = fill;
    s.knobColor = Color::Clear();
    return s;
}

// The dark version of a bar's fill, always opaque: (0.3, 0.85, 0.35) gives (0.12, 0.34, 0.14).
Color Dim(Color c) { return {c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 1}; }

// ---- the list

SceneObject& EntryTemplate(World& world) {
    // The cell pattern that goes into Inventory's inventoryItem. Its parts are recorded in
    // ItemInformation, so a cell can be filled without looking its children up by name.
    SceneObject& entry = world.CreateTemplate("InventoryItem");
    RectLayout& l = entry.AddComponent<RectLayout>();
    l.size = {84, 84};
    entry.AddComponent<Button>();
    ItemInformation& info = entry.AddComponent<ItemInformation>();
    info.backgroundItem = &Ui::Image(world, entry, "Background", {{0.5f, 0.5f}, {0, 0}, {84, 84}}, Color::White());
    info.backgroundItem->cornerRadius = 8;
    // Raised by 6 to make room for the level text. The two still overlap by 7 units (the picture
    // ends 25 below the centre, the text begins 18 below it), so the text is created later to lie
    // on top.
    info.spriteItem = &Ui::Image(world, entry, "Picture", {{0.5f, 0.5f}, {0, 6}, {62, 62}}, Color::White());
    info.borderItem = &Ui::Image(world, entry, "Border", {{0.5f, 0.5f}, {0, 0}, {84, 84}}, Color::White());
    // Eight units larger than the cell, so the frame reaches 4 units past the border on each side.
    Picture& select = Ui::Image(world, entry, "Select", {{0.5f, 0.5f}, {0, 0}, {92, 92}}, kFrame, "Frames/Select");
    info.borderSelect = &select.gameObject();
    info.levelItem = &Ui::OutlinedNumber(world, entry, "Level", {{0.5f, 0.f}, {0, 13}, {80, 22}}, "LV.1", 17);
    return entry;
}

void BuildList(World& world, SceneObject& panel, Inventory& inv) {
    // Two rows of kind tabs, then the grid of entries with its scroll buttons.
    SceneObject& list = Group(world, panel, "List", TopDown(-310, kTop, {510, 404}), TopDown(0, -428, {510, 316}));
    const Place tab{{0.5f, 0.5f}, {0, 0}, {120, kTapSize}};
    // Two rows because a tab is 120 units wide: four take 480 of the 510 and a fifth would not
    // fit. The second row starts 68 down, the height of the first plus a gap of 6.
    SceneObject* rows[] = {&Ui::Row(world, list, "Tabs", TopDown(0, 0, {510, kTapSize}), 6),
                           &Ui::Row(world, list, "Tabs2", TopDown(0, -68, {510, kTapSize}), 6)};
    for (std::size_t t = 0; t < kTabs.size(); ++t) {
        // Captured by value below, as the handler outlives the loop. Index 6 is All, which has its
        // own call.
        const int k = static_cast<int>(t);
        SceneObject& b = Ui::KitButton(world, *rows[t < 4 ? 0 : 1], kTabs[t], tab, kTabs[t],
                                       [p = &inv, k] { k == 6 ? p->SelectItemsAll() : p->SelectItemsTab(k); },
                                       Ui::ButtonKind::secondary);
        // One caption size for the whole set of tabs.
        if (Label* c = Ui::CaptionOf(b)) c->fontSize = 18;
        Picture& mark = Ui::Image(world, b, "Underline", {{0.5f, 0.f}, {0, 5}, {96, 5}}, kFrame);
        mark.cornerRadius = 2;
        // Only the last tab, All, starts underlined. The marks are stored in tab order, so
        // underlineItems[t] belongs to tab t.
        mark.gameObject().SetActive(t + 1 == kTabs.size());
        inv.underlineItems.push_back(&mark.gameObject());
    }

    // Starts 140 down, below both tab rows (62 + 6 + 62 = 130). The height is three cells in
    // landscape and two in portrait, and has to agree with grid.rows and grid.portraitRows below.
    SceneObject& area = Group(world, list, "Items", TopDown(0, -140, {510, 3 * kCell}), TopDown(0, -140, {510, 2 * kCell}));
    Picture& well = area.AddComponent<Picture>();
    well.color = Color::Black(0.25f);
    well.cornerRadius = 12;
    // Anchored at the left middle with a margin of 4: the centre is at 4 + 220 = 224 and the cells
    // end at 444. The remaining 66 units hold the 62-unit scroll buttons with 2 on either side.
    SceneObject& content = Ui::Node(world, area, "Content", {{0.f, 0.5f}, {4 + kColumns * kCell * 0.5f, 0}, {kColumns * kCell, 3 * kCell}});
    Ui::Portrait(content, {{0.f, 0.5f}, {4 + kColumns * kCell * 0.5f, 0}, {kColumns * kCell, 2 * kCell}});
    CardGrid& grid = content.AddComponent<CardGrid>();
    grid.columns = kColumns;
    grid.rows = 3;
    grid.portraitRows = 2;
    grid.cell = {kCell, kCell};
    inv.inventoryContent = &content;
    inv.inventoryItem = &EntryTemplate(world);
    const Vec2 scroll{kTapSize, kTapSize};
    // Both scroll handlers keep a pointer to the grid component, so it has to live as long as the
    // buttons.
    Ui::KitButton(world, area, "ScrollUp", {{1.f, 1.f}, {-scroll.x * 0.5f - 2, -scroll.y * 0.5f}, scroll}, "^",
                  [g = &grid] { g->Scroll(-1); }, Ui::ButtonKind::secondary);
    Ui::KitButton(world, area, "ScrollDown", {{1.f, 0.f}, {-scroll.x * 0.5f - 2, scroll.y * 0.5f}, scroll}, "v",
                  [g = &grid] { g->Scroll(1); }, Ui::ButtonKind::secondary);
}

// ---- the selected item

// One stat row: caption and value on a line, the effective bar over the 1.5 x base bar
// under them. The caption hangs from the value text, so a hidden row hides it too.
void StatRow(World& world, SceneObject& stats, int row, const char* caption, Color fill, float max, Slider*& bar,
             Slider*& maxBar, Label*& text) {
    // The first 28 units stay free for the item level line. Rows are 36 apart: row 0 has its text
    // centred at -39 and its bars at -57, row 4 at -183 and -201. That ends just above the Improve
    // buttons, so a sixth row would run into them.
    const float y = -28.f - 36.f * static_cast<float>(row);
    text = &Ui::Stretch(Ui::OutlinedNumber(world, stats, std::string(caption) + "Value", {{0.5f, 1.f}, {0, y - 11}, {-20, 24}},
                                           "", kTextSize));
    text->align = TextAlign::right;
    Label& c = Ui::Stretch(Ui::Text(world, text->gameObject(), std::string(caption) + "Caption", {{0.5f, 0.5f}, {0, 0}, {0, 24}},
                                    caption, kTextSize, Ui::Look::textDim));
    c.align = TextAlign::left;
    const Place under{{0.5f, 1.f}, {0, y - 29}, {-20, 8}};
    // The dim bar is created first so that the bright one lies over it. Both share a place and a
    // maximum, and the upper track is cleared below so that the dim bar shows past the end of the
    // bright fill.
    maxBar = &Ui::Stretch(Bar(world, stats, (std::string(caption) + "Max").c_str(), under, Dim(fill), max));
    bar = &Ui::Stretch(Bar(world, stats, (std::string(caption) + "Bar").c_str(), under, fill, max));
    bar->trackColor = Color::Clear();
}

void BuildStats(World& world, SceneObject& panel, Inventory& inv) {
    SceneObject& item = Group(world, panel, "Item", TopDown(110, kTop, {310, 382}), TopDown(0, -752, {510, 382}));
    // A sibling of the stat rows, so the level line can be shown or hidden apart from them.
    inv.inventoryStatistic2 = &Ui::Node(world, item, "Statistic2", TopDown(0, 0, {300, 24}));
    inv.inventoryLvlItem = &Ui::Text(world, *inv.inventoryStatistic2, "ItemLevel", {{0.5f, 0.5f}, {0, 0}, {300, 24}}, "", kTextSize);
    SceneObject& stats = Ui::Stretch(Ui::Node(world, item, "Statistic", TopDown(0, -4, {0, 190})));
    inv.inventoryStatistic = &stats;
    // The number after the colour is the row's full scale: 1500 for life, 600 for damage, 0.5 for
    // the cooldown, 100 for the resistances. StatRow hands its three widgets back through
    // reference parameters, straight into Inventory's fields.
    StatRow(world, stats, 0, "Life", {0.3f, 0.85f, 0.35f, 1}, 1500, inv.inventoryHp, inv.inventoryHpMax, inv.inventoryStatHp);
    StatRow(world, stats, 1, "Damage", {0.95f, 0.4f, 0.3f, 1}, 600, inv.inventoryDamage, inv.inventoryDamageMax,
            inv.inventoryStatDamage);
    StatRow(world, stats, 2, "Cooldown", {0.4f, 0.6f, 1.f, 1}, 0.5f, inv.inventoryAbility, inv.inventoryAbilityMax,
            inv.inventoryStatAbility);
    StatRow(world, stats, 3, "Physical", {0.8f, 0.7f, 0.5f, 1}, 100, inv.inventoryResistPhys, inv.inventoryResistPhysMax,
            inv.inventoryStatPhysResist);
    StatRow(world, stats, 4, "Magic", {0.7f, 0.45f, 0.95f, 1}, 100, inv.inventoryResistMag, inv.inventoryResistMagMax,
            inv.inventoryStatMagResist);
    // Both parts start hidden, before an item has been selected.
    stats.SetActive(false);
    inv.inventoryStatistic2->SetActive(false);

    // Improving above (the level-up price under its button), moving and deleting below.
    const Place b{{0.5f, 0.5f}, {0, 0}, {150, kTapSize}};
    // Six buttons share this row, but its 310 units hold just two of 150 with a gap of 10, so the
    // others have to be inactive. The price reaches 33 units below its button, to -214 - 62 - 33 =
    // -309, which is why the Move row starts at -318.
    SceneObject& improve = Ui::Row(world, item, "Improve", TopDown(0, -214, {310, kTapSize}), 10);
    SceneObject& move = Ui::Row(world, item, "Move", TopDown(0, -318, {310, kTapSize}), 10);
    inv.inventoryButtonLevelUp = &Ui::PrimaryButton(world, improve, "LevelUp", b, "Level up", [p = &inv] { p->LevelUpItem(); });
    const Place price{{0.5f, 0.f}, {0, -18}, {110, 30}};
    inv.txtUpdateOnInvetory = &Ui::Amount(world, *inv.inventoryButtonLevelUp, "Price", price, Ui::Reward::crystal, "1");
    // Same caption and size as the working button, but the handler is empty, so a tap does
    // nothing. The reddish price gives the reason.
    inv.inventoryButtonLevelUpNoMoney = &Ui::SecondaryButton(world, improve, "LevelUpNoMoney", b, "Level up", [] {});
    inv.txtUpdateOffInvetory =
        &Ui::Amount(world, *inv.inventoryButtonLevelUpNoMoney, "Price", price, Ui::Reward::crystal, "1", {1.f, 0.55f, 0.45f, 1});
    for (int r = 0; r < 4; ++r)
        inv.inventoryButtonUpdate.push_back(&Ui::PrimaryButton(world, improve, "Update_" + std::to_string(r + 1), b, "Forge",
                                                               [p = &inv] { p->OpenRarityItem(); }));
    // This row also has room for two buttons, so Equip and Remove cannot both be shown beside
    // Delete.
    inv.inventoryButtonEquip = &Ui::PrimaryButton(world, move, "Equip", b, "Equip", [p = &inv] { p->EquipOnPerson(); });
    inv.inventoryButtonRemove = &Ui::PrimaryButton(world, move, "Remove", b, "Take off", [p = &inv] { p->RemoveItemFromPerson(); });
    inv.inventoryButtonDelete = &Ui::SecondaryButton(world, move, "Delete", b, "Delete", [p = &inv] { p->DeleteItem(); });
    // Called last, when the button fields and inventoryButtonUpdate have been filled.
    inv.DeselectButtonInventory();
}

// ---- the shown hero

struct HeroPlaces {
    // The y values and slotX are offsets from the hero group's top centre, with y negative
    // downwards. slotX is the distance of either slot column from the middle, firstSlotY the
    // centre of the top slot.
    float width, nameY, levelY, slotX, firstSlotY, slotStep, totalsY;
};
// With 76-unit slots the columns reach 110 + 38 = 148 of the 150 units to the edge, and the lowest
// slot ends at -140 - 172 - 38 = -350, above the totals.
constexpr HeroPlaces kHero{300, -31, -82, 110, -140, 86, -408};
constexpr HeroPlaces kHeroPortrait{510, -31, -80, 150, -124, 82, -336};

void BuildHero(World& world, SceneObject& panel, Inventory& inv) {
    SceneObject& hero = Group(world, panel, "Hero", TopDown(420, kTop, {kHero.width, 430}),
                              TopDown(0, -68, {kHeroPortrait.width, 352}));
    inv.heroStatInInventory = &hero;
    Picture& back = hero.AddComponent<Picture>();
    back.color = Color::Black(0.2f);
    back.cornerRadius = 12;
    auto place = [](float x, float y, Vec2 size) { return Place{{0.5f, 1.f}, {x, y}, size}; };

    inv.inventoryNameHero = &Ui::OutlinedNumber(world, hero, "Name", place(0, kHero.nameY, {170, 34}), "", 22);
    Placed(inv.inventoryNameHero->gameObject(), place(0, kHeroPortrait.nameY, {300, 34}));
    inv.inventoryLvlHero = &Bar(world, hero, "LevelBar", place(-10, kHero.levelY, {140, 10}), {0.95f, 0.8f, 0.3f, 1}, 100);
    Placed(inv.inventoryLvlHero->gameObject(), place(-10, kHeroPortrait.levelY, {200, 10}));
    inv.inventoryLvlHeroTxt = &Ui::OutlinedNumber(world, hero, "Level", place(84, kHero.levelY, {40, 24}), "0", kTextSize);
    Placed(inv.inventoryLvlHeroTxt->gameObject(), place(114, kHeroPortrait.levelY, {40, 24}));
    // The figure stands on its holder's centre, between the two columns of slots.
    const auto feet = [](const HeroPlaces& h) { return h.firstSlotY - 2 * h.slotStep + 10; };
    // The feet are 10 units above the centre of the lowest slots: -140 - 172 + 10 = -302 in
    // landscape, -124 - 164 + 10 = -278 in portrait.
    inv.inventoryHero = &Placed(Ui::Node(world, hero, "Figure", place(0, feet(kHero), {10, 10})),
                                place(0, feet(kHeroPortrait), {10, 10}));
    const Vec2 step{kTapSize, kTapSize};
    for (int side : {-1, 1}) {
        // Keeps the button's outer edge 4 units inside the group: 150 - 31 - 4 = 115 in landscape,
        // 255 - 31 - 4 = 220 in portrait.
        const auto x = [&](const HeroPlaces& h) { return static_cast<float>(side) * (h.width * 0.5f - kTapSize * 0.5f - 4); };
        SceneObject& b = Ui::KitButton(world, hero, side < 0 ? "Prev" : "Next", place(x(kHero), kHero.nameY, step),
                                       side < 0 ? "<" : ">",
                                       [p = &inv, side] { side < 0 ? p->PrevInSquad() : p->NextInSquad(); },
                                       Ui::ButtonKind::secondary);
        Placed(b, place(x(kHeroPortrait), kHeroPortrait.nameY, step));
    }
    // Slots 0 to 2 run down the left column and 3 to 5 down the right; slot 4 lands at x 110, y
    // -140 - 86 = -226. Each pass adds one element to six lists, so an index means the same slot
    // in all of them. Skipping a part for one slot would shift the ones after it.
    for (int s = 0; s < 6; ++s) {
        const auto at = [s, &place](const HeroPlaces& h, Vec2 size) {
            return place(s < 3 ? -h.slotX : h.slotX, h.firstSlotY - h.slotStep * static_cast<float>(s % 3), size);
        };
        SceneObject& slot = Placed(Ui::Node(world, hero, "Slot_" + std::to_string(s), at(kHero, {76, 76})), at(kHeroPortrait, {76, 76}));
        // The slot number doubles as the item kind: ItemPicturePath below takes the same number.
        slot.AddComponent<Button>().onClick = [p = &inv, s] { p->SelectItemOnPerson(s); };
        Picture& bg = Ui::Image(world, slot, "Background", {{0.5f, 0.5f}, {0, 0}, {76, 76}}, Color::White());
        bg.cornerRadius = 8;
        inv.itemsBackground.push_back(&bg.gameObject());
        inv.itemsImage.push_back(&Ui::Image(world, slot, "Picture", {{0.5f, 0.5f}, {0, 6}, {56, 56}}, Color::White()).gameObject());
        inv.itemsBordersRarity.push_back(&Ui::Image(world, slot, "Border", {{0.5f, 0.5f}, {0, 0}, {76, 76}}, Color::White()).gameObject());
        // An empty slot shows a dark outline of the kind it takes.
        inv.itemsClose.push_back(&Ui::Image(world, slot, "Empty", {{0.5f, 0.5f}, {0, 0}, {58, 58}}, {0.16f, 0.15f, 0.2f, 0.9f},
                                            ItemPicturePath(s, "Slot"))
                                      .gameObject());
        inv.itemsImageLvl.push_back(&Ui::OutlinedNumber(world, slot, "Level", {{0.5f, 0.f}, {0, 12}, {74, 22}}, "", 17).gameObject());
        Picture& frame = Ui::Image(world, slot, "Select", {{0.5f, 0.5f}, {0, 0}, {84, 84}}, kFrame, "Frames/Select");
        frame.gameObject().SetActive(false);
        inv.itemsBorders.push_back(&frame.gameObject());
    }
    SceneObject& totals = Ui::Row(world, hero, "Totals", place(0, kHero.totalsY, {290, 30}), 14);
    Placed(totals, place(0, kHeroPortrait.totalsY, {400, 30}));
    inv.heroStatInInventory_2 = &totals;
    inv.itemsHp = &Ui::OutlinedNumber(world, totals, "Hp", {{0.5f, 0.5f}, {0, 0}, {80, 28}}, "", 20, {0.4f, 0.9f, 0.45f, 1});
    inv.itemsDamage = &Ui::OutlinedNumber(world, totals, "Damage", {{0.5f, 0.5f}, {0, 0}, {80, 28}}, "", 20, {1.f, 0.5f, 0.4f, 1});
    inv.itemsAbility = &Ui::OutlinedNumber(world, totals, "Ability", {{0.5f, 0.5f}, {0, 0}, {96, 28}}, "", 20, {0.5f, 0.7f, 1.f, 1});
}

// ---- the forge

void BuildForge(World& world, SceneObject& layer, Inventory& inv) {
    SceneObject& window = Ui::Window(world, layer, "WindowRarityItem", {640, 460}, "Forge", {520, 500});
    SceneObject& panel = Ui::PanelOf(window);
    for (bool old : {true, false}) {
        // The old item is on the left and the new one on the right, drawn in from 150 to 120 units
        // in portrait. Only the old one has a level text.
        const float x = old ? -150.f : 150.f;
        Picture& bg = Ui::Image(world, panel, old ? "Old" : "New", {{0.5f, 0.5f}, {x, 66}, {110, 110}}, Color::White());
        Ui::Portrait(bg.gameObject(), {{0.5f, 0.5f}, {x * 0.8f, 80}, {110, 110}});
        bg.cornerRadius = 10;
        Picture& pic = Ui::Image(world, bg.gameObject(), "Picture", {{0.5f, 0.5f}, {0, 6}, {84, 84}}, Color::White());
        Picture& border = Ui::Image(world, bg.gameObject(), "Border", {{0.5f, 0.5f}, {0, 0}, {110, 110}}, Color::White());
        (old ? inv.updateItemBackgroundOld : inv.updateItemBackgroundNew) = &bg;
        (old ? inv.updateItemImageOld : inv.updateItemImageNew) = &pic;
        (old ? inv.updateItemBorderOld : inv.updateItemBorderNew) = &border;
        if (old) inv.updateItemLvlOld = &Ui::OutlinedNumber(world, bg.gameObject(), "Level", {{0.5f, 0.f}, {0, 14}, {100, 22}}, "", 17);
    }
    Ui::Portrait(Ui::OutlinedNumber(world, panel, "Arrow", {{0.5f, 0.5f}, {0, 66}, {60, 40}}, "->", 30).gameObject(),
                 {{0.5f, 0.5f}, {0, 80}, {60, 40}});
    Slider& chance = Ui::Node(world, panel, "Chance", {{0.5f, 0.5f}, {0, -36}, {420, 36}}).AddComponent<Slider>();
    // The handler drops the new value; Inventory can reach the slider itself through
    // rarityCreateSlider.
    chance.onValueChanged = [p = &inv](float) { p->ChangePercentRarity(); };
    inv.rarityCreateSlider = &chance;
    inv.rarityStart = &Ui::OutlinedNumber(world, panel, "Percent", {{0.5f, 0.5f}, {0, -78}, {120, 32}}, "100%", 26);
    // The results lie over the previews while they fade.
    inv.rarityResult = &Ui::OutlinedNumber(world, panel, "Result", {{0.5f, 0.5f}, {0, 142}, {400, 32}}, "Failed!", 26,
                                           {1.f, 0.4f, 0.35f, 0});
    inv.rarityResultFailed = &Ui::Text(world, panel, "ResultFailed", {{0.5f, 0.5f}, {0, -4}, {400, 26}},
                                       "The item is unchanged", kTextSize, {1.f, 0.7f, 0.6f, 0});
    Ui::Portrait(inv.rarityResult->gameObject(), {{0.5f, 0.5f}, {0, 160}, {440, 32}});
    SceneObject& buttons = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 58}, {600, 64}}, 16);
    Ui::Portrait(buttons, {{0.5f, 0.f}, {0, 58}, {480, 64}});
    // The not-enough button lies over the forge button of the same place.
    SceneObject& spot = Ui::Node(world, buttons, "Forge", {{0.5f, 0.5f}, {0, 0}, {196, 64}});
    const Place b{{0.5f, 0.5f}, {0, 0}, {196, 64}};
    const Place price{{0.5f, 1.f}, {0, 20}, {120, 30}};
    // These four and the not-enough button share one spot, which takes a single place in the row.
    // All five start inactive, so one has to be switched on before a button appears there.
    for (int r = 0; r < 4; ++r) {
        SceneObject& f = Ui::PrimaryButton(world, spot, "Update_" + std::to_string(r + 1), b, "Forge",
                                           [p = &inv] { p->IncreaseRarity(); });
        inv.rarityButtonUpdate.push_back(&f);
        Label& cost = Ui::Amount(world, f, "Price", price, Ui::Reward::crystal, "0");
        inv.rarityTxtUpdate.push_back(&cost.gameObject());
        f.SetActive(false);
    }
    inv.rarityButtonUpdate_none = &Ui::SecondaryButton(world, spot, "UpdateNone", b, "Not enough", [] {});
    inv.rarityTxtUpdate_none = &Ui::Amount(world, *inv.rarityButtonUpdate_none, "Price", price, Ui::Reward::crystal, "0",
                                           {1.f, 0.55f, 0.45f, 1});
    // Its price covers the forge button's own.
    if (SceneObject* plate = inv.rarityTxtUpdate_none->gameObject().parent())
        if (Picture* face = plate->GetComponent<Picture>()) face->color = {0.1f, 0.09f, 0.13f, 1};
    inv.rarityButtonUpdate_none->SetActive(false);
    Ui::SecondaryButton(world, buttons, "Close", b, "Close", [p = &inv] { p->CloseRarityItem(); });
    inv.windowRarityItem = &window;
}

}  // namespace

void BuildInventoryButton(World& world, SceneObject& shell, MainMenu& menu) {
    Inventory* inv = menu.Part<Inventory>();
    // A menu without an Inventory part gets no button, and below no window either.
    if (!inv) return;
    // tempHeroInventory is read at the tap, not when the button is built, so the window opens for
    // the hero held there at that moment.
    Ui::KitButton(world, shell, "BtnInventory", {{0.5f, 0.5f}, {260, -300}, {220, 70}}, "Items",
                  [p = inv] { p->OpenInventory(p->tempHeroInventory); });
}

void BuildInventoryWindow(World& world, SceneObject& shell, MainMenu& menu) {
    Inventory* inv = menu.Part<Inventory>();
    if (!inv) return;
    SceneObject& window = Ui::Window(world, shell, "WindowInventory", kPanel, "Items", kPanelPortrait);
    // Relies on Ui::Window giving the window object a Picture of its own.
    window.GetComponent<Picture>()->color = Color::Black(0.5f);
    SceneObject& panel = Ui::PanelOf(window);
    Ui::KitButton(world, panel, "Close", {{0.f, 1.f}, {72, -36}, {120, kTapSize}}, "Close", [p = inv] { p->CloseInventory(); },
                  Ui::ButtonKind::secondary);
    BuildHero(world, panel, *inv);
    BuildList(world, panel, *inv);
    BuildStats(world, panel, *inv);
    // Parented to the shell rather than the panel and built after the inventory window, so the
    // forge lies over it when both are open.
    BuildForge(world, shell, *inv);
    inv->windowInventory = &window;

    inv->forgeItemSnd = world.audio.Clip("Sounds/Forge");
    inv->levelUpSnd = {world.audio.Clip("Sounds/LevelUpReward"), world.audio.Clip("Sounds/LevelUpHeal")};
    inv->brokenItemForge = {world.audio.Clip("Sounds/ForgeBroken")};
}

}  // namespace tf
