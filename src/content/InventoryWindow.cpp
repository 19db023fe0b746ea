#include "content/InventoryWindow.h"

#include <array>
#include <string>

#include "content/SceneWidgets.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemInformation.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

constexpr std::array<const char*, 7> kTabs{"Helmets", "Armour", "Boots", "Weapons", "Gloves", "Rings", "All"};
constexpr Color kFrame{1.f, 0.86f, 0.3f, 1};

Slider& Bar(World& world, SceneObject& parent, const char* name, Ui::Place place, Color fill, float max) {
    Slider& s = Ui::Node(world, parent, name, place).AddComponent<Slider>();
    s.interactable = false;
    s.maxValue = max;
    s.fillColor = fill;
    s.knobColor = Color::Clear();
    return s;
}

// One stat row: caption, value text, the effective bar over the 1.5 x base bar.
void StatRow(World& world, SceneObject& panel, int row, const char* caption, Color fill, float max, Slider*& bar,
             Slider*& maxBar, Label*& text) {
    const float y = -40.f - 44.f * static_cast<float>(row);
    Ui::Text(world, panel, std::string(caption) + "Caption", {{0.f, 1.f}, {60, y}, {110, 22}}, caption, 16, Ui::Look::textDim);
    maxBar = &Bar(world, panel, (std::string(caption) + "Max").c_str(), {{0.f, 1.f}, {200, y - 14}, {220, 10}},
                  Color{fill.r * 0.4f, fill.g * 0.4f, fill.b * 0.4f, 1}, max);
    bar = &Bar(world, panel, (std::string(caption) + "Bar").c_str(), {{0.f, 1.f}, {200, y - 14}, {220, 10}}, fill, max);
    bar->trackColor = Color::Clear();
    text = &Ui::OutlinedNumber(world, panel, std::string(caption) + "Value", {{0.f, 1.f}, {250, y}, {140, 22}}, "", 16);
}

SceneObject& EntryTemplate(World& world) {
    SceneObject& entry = world.CreateTemplate("InventoryItem");
    RectLayout& l = entry.AddComponent<RectLayout>();
    l.size = {84, 84};
    entry.AddComponent<Button>();
    ItemInformation& info = entry.AddComponent<ItemInformation>();
    info.backgroundItem = &Ui::Image(world, entry, "Background", {{0.5f, 0.5f}, {0, 0}, {84, 84}}, Color::White());
    info.spriteItem = &Ui::Image(world, entry, "Picture", {{0.5f, 0.5f}, {0, 0}, {66, 66}}, Color::White());
    info.borderItem = &Ui::Image(world, entry, "Border", {{0.5f, 0.5f}, {0, 0}, {84, 84}}, Color::White());
    Picture& select = Ui::Image(world, entry, "Select", {{0.5f, 0.5f}, {0, 0}, {92, 92}}, kFrame, "Frames/Select");
    info.borderSelect = &select.gameObject();
    info.levelItem = &Ui::OutlinedNumber(world, entry, "Level", {{0.5f, 0.f}, {0, 12}, {80, 18}}, "LV.1", 14);
    return entry;
}

void BuildList(World& world, SceneObject& panel, Inventory& inv) {
    SceneObject& tabs = Ui::Row(world, panel, "Tabs", {{0.f, 1.f}, {260, -96}, {500, 40}}, 4);
    for (std::size_t t = 0; t < kTabs.size(); ++t) {
        const int k = static_cast<int>(t);
        SceneObject& b = Ui::KitButton(world, tabs, kTabs[t], {{0.5f, 0.5f}, {0, 0}, {68, 40}}, kTabs[t],
                                       [p = &inv, k] { k == 6 ? p->SelectItemsAll() : p->SelectItemsTab(k); },
                                       Ui::ButtonKind::secondary);
        Picture& mark = Ui::Image(world, b, "Underline", {{0.5f, 0.f}, {0, -4}, {60, 4}}, kFrame);
        mark.gameObject().SetActive(t + 1 == kTabs.size());
        inv.underlineItems.push_back(&mark.gameObject());
    }
    inv.inventoryContent = &Ui::Node(world, panel, "Content", {{0.f, 1.f}, {260, -360}, {480, 480}});
    inv.inventoryItem = &EntryTemplate(world);
}

void BuildStats(World& world, SceneObject& panel, Inventory& inv) {
    SceneObject& stats = Ui::Node(world, panel, "Statistic", {{0.5f, 1.f}, {80, -200}, {440, 240}});
    inv.inventoryStatistic = &stats;
    inv.inventoryStatistic2 = &Ui::Node(world, panel, "Statistic2", {{0.5f, 1.f}, {80, -340}, {440, 40}});
    StatRow(world, stats, 0, "Life", {0.3f, 0.85f, 0.35f, 1}, 1500, inv.inventoryHp, inv.inventoryHpMax, inv.inventoryStatHp);
    StatRow(world, stats, 1, "Damage", {0.95f, 0.4f, 0.3f, 1}, 600, inv.inventoryDamage, inv.inventoryDamageMax,
            inv.inventoryStatDamage);
    StatRow(world, stats, 2, "Cooldown", {0.4f, 0.6f, 1.f, 1}, 0.5f, inv.inventoryAbility, inv.inventoryAbilityMax,
            inv.inventoryStatAbility);
    StatRow(world, stats, 3, "Physical", {0.8f, 0.7f, 0.5f, 1}, 100, inv.inventoryResistPhys, inv.inventoryResistPhysMax,
            inv.inventoryStatPhysResist);
    StatRow(world, stats, 4, "Magic", {0.7f, 0.45f, 0.95f, 1}, 100, inv.inventoryResistMag, inv.inventoryResistMagMax,
            inv.inventoryStatMagResist);
    inv.inventoryLvlItem = &Ui::Text(world, *inv.inventoryStatistic2, "ItemLevel", {{0.5f, 0.5f}, {0, 0}, {300, 30}}, "", 18);
    stats.SetActive(false);
    inv.inventoryStatistic2->SetActive(false);

    SceneObject& actions = Ui::Row(world, panel, "Actions", {{0.5f, 0.f}, {80, 90}, {460, 56}}, 8);
    const Ui::Place b{{0.5f, 0.5f}, {0, 0}, {120, 52}};
    inv.inventoryButtonEquip = &Ui::PrimaryButton(world, actions, "Equip", b, "Equip", [p = &inv] { p->EquipOnPerson(); });
    inv.inventoryButtonRemove =
        &Ui::PrimaryButton(world, actions, "Remove", b, "Take off", [p = &inv] { p->RemoveItemFromPerson(); });
    inv.inventoryButtonLevelUp = &Ui::PrimaryButton(world, actions, "LevelUp", b, "Level up", [p = &inv] { p->LevelUpItem(); });
    inv.txtUpdateOnInvetory = &Ui::Amount(world, *inv.inventoryButtonLevelUp, "Price", {{0.5f, 0.f}, {0, -18}, {100, 28}},
                                          Ui::Reward::crystal, "1");
    inv.inventoryButtonLevelUpNoMoney =
        &Ui::SecondaryButton(world, actions, "LevelUpNoMoney", b, "Level up", [] {});
    inv.txtUpdateOffInvetory = &Ui::Amount(world, *inv.inventoryButtonLevelUpNoMoney, "Price",
                                           {{0.5f, 0.f}, {0, -18}, {100, 28}}, Ui::Reward::crystal, "1");
    for (int r = 0; r < 4; ++r)
        inv.inventoryButtonUpdate.push_back(&Ui::PrimaryButton(world, actions, "Update_" + std::to_string(r + 1), b, "Forge",
                                                               [p = &inv] { p->OpenRarityItem(); }));
    inv.inventoryButtonDelete = &Ui::SecondaryButton(world, actions, "Delete", b, "Delete", [p = &inv] { p->DeleteItem(); });
    inv.DeselectButtonInventory();
}

void BuildHero(World& world, SceneObject& panel, Inventory& inv) {
    SceneObject& hero = Ui::Node(world, panel, "Hero", {{1.f, 0.5f}, {-170, -10}, {300, 460}});
    inv.heroStatInInventory = &hero;
    inv.inventoryNameHero = &Ui::OutlinedNumber(world, hero, "Name", {{0.5f, 1.f}, {0, -20}, {220, 30}}, "", 22);
    inv.inventoryLvlHero = &Bar(world, hero, "LevelBar", {{0.5f, 1.f}, {0, -48}, {160, 10}}, {0.95f, 0.8f, 0.3f, 1}, 100);
    inv.inventoryLvlHeroTxt = &Ui::OutlinedNumber(world, hero, "Level", {{0.5f, 1.f}, {100, -48}, {40, 20}}, "0", 16);
    inv.inventoryHero = &Ui::Node(world, hero, "Figure", {{0.5f, 0.5f}, {0, 10}, {140, 180}});
    Ui::KitButton(world, hero, "Prev", {{0.f, 0.5f}, {24, 10}, {44, 64}}, "<", [p = &inv] { p->PrevInSquad(); },
                  Ui::ButtonKind::secondary);
    Ui::KitButton(world, hero, "Next", {{1.f, 0.5f}, {-24, 10}, {44, 64}}, ">", [p = &inv] { p->NextInSquad(); },
                  Ui::ButtonKind::secondary);
    for (int s = 0; s < 6; ++s) {
        const float x = s < 3 ? -110.f : 110.f, y = 130.f - 100.f * static_cast<float>(s % 3);
        SceneObject& slot = Ui::Node(world, hero, "Slot_" + std::to_string(s), {{0.5f, 0.5f}, {x, y}, {76, 76}});
        slot.AddComponent<Button>().onClick = [p = &inv, s] { p->SelectItemOnPerson(s); };
        inv.itemsBackground.push_back(&Ui::Image(world, slot, "Background", {{0.5f, 0.5f}, {0, 0}, {76, 76}}, Color::White()).gameObject());
        inv.itemsImage.push_back(&Ui::Image(world, slot, "Picture", {{0.5f, 0.5f}, {0, 0}, {60, 60}}, Color::White()).gameObject());
        inv.itemsBordersRarity.push_back(&Ui::Image(world, slot, "Border", {{0.5f, 0.5f}, {0, 0}, {76, 76}}, Color::White()).gameObject());
        inv.itemsClose.push_back(&Ui::Image(world, slot, "Empty", {{0.5f, 0.5f}, {0, 0}, {40, 40}}, Ui::Look::textDim, "Icons/Item").gameObject());
        inv.itemsImageLvl.push_back(&Ui::OutlinedNumber(world, slot, "Level", {{0.5f, 0.f}, {0, 10}, {70, 16}}, "", 13).gameObject());
        Picture& frame = Ui::Image(world, slot, "Select", {{0.5f, 0.5f}, {0, 0}, {84, 84}}, kFrame, "Frames/Select");
        frame.gameObject().SetActive(false);
        inv.itemsBorders.push_back(&frame.gameObject());
    }
    SceneObject& totals = Ui::Row(world, panel, "Totals", {{1.f, 0.f}, {-170, 40}, {300, 30}}, 12);
    inv.heroStatInInventory_2 = &totals;
    inv.itemsHp = &Ui::OutlinedNumber(world, totals, "Hp", {{0.5f, 0.5f}, {0, 0}, {80, 26}}, "", 18, {0.4f, 0.9f, 0.45f, 1});
    inv.itemsDamage = &Ui::OutlinedNumber(world, totals, "Damage", {{0.5f, 0.5f}, {0, 0}, {80, 26}}, "", 18, {1.f, 0.5f, 0.4f, 1});
    inv.itemsAbility = &Ui::OutlinedNumber(world, totals, "Ability", {{0.5f, 0.5f}, {0, 0}, {90, 26}}, "", 18, {0.5f, 0.7f, 1.f, 1});
}

void BuildForge(World& world, SceneObject& layer, Inventory& inv) {
    SceneObject& window = Ui::Window(world, layer, "WindowRarityItem", {640, 440}, "Forge");
    SceneObject& panel = Ui::PanelOf(window);
    for (bool old : {true, false}) {
        const float x = old ? -150.f : 150.f;
        Picture& bg = Ui::Image(world, panel, old ? "Old" : "New", {{0.5f, 0.5f}, {x, 60}, {110, 110}}, Color::White());
        Picture& pic = Ui::Image(world, bg.gameObject(), "Picture", {{0.5f, 0.5f}, {0, 0}, {88, 88}}, Color::White());
        Picture& border = Ui::Image(world, bg.gameObject(), "Border", {{0.5f, 0.5f}, {0, 0}, {110, 110}}, Color::White());
        (old ? inv.updateItemBackgroundOld : inv.updateItemBackgroundNew) = &bg;
        (old ? inv.updateItemImageOld : inv.updateItemImageNew) = &pic;
        (old ? inv.updateItemBorderOld : inv.updateItemBorderNew) = &border;
        if (old) inv.updateItemLvlOld = &Ui::OutlinedNumber(world, bg.gameObject(), "Level", {{0.5f, 0.f}, {0, 12}, {100, 18}}, "", 14);
    }
    Ui::OutlinedNumber(world, panel, "Arrow", {{0.5f, 0.5f}, {0, 60}, {60, 40}}, "->", 30);
    Slider& chance = Ui::Node(world, panel, "Chance", {{0.5f, 0.5f}, {0, -40}, {420, 24}}).AddComponent<Slider>();
    chance.onValueChanged = [p = &inv](float) { p->ChangePercentRarity(); };
    inv.rarityCreateSlider = &chance;
    inv.rarityStart = &Ui::OutlinedNumber(world, panel, "Percent", {{0.5f, 0.5f}, {0, -80}, {120, 30}}, "100%", 24);
    inv.rarityResult = &Ui::OutlinedNumber(world, panel, "Result", {{0.5f, 0.5f}, {0, 130}, {400, 30}}, "Failed!", 24,
                                           {1.f, 0.4f, 0.35f, 0});
    inv.rarityResultFailed = &Ui::Text(world, panel, "ResultFailed", {{0.5f, 0.5f}, {0, 100}, {400, 24}},
                                       "The item is unchanged", 18, {1.f, 0.7f, 0.6f, 0});
    SceneObject& buttons = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 58}, {600, 64}}, 16);
    const Ui::Place b{{0.5f, 0.5f}, {0, 0}, {196, 64}};
    for (int r = 0; r < 4; ++r) {
        SceneObject& f = Ui::PrimaryButton(world, buttons, "Update_" + std::to_string(r + 1), b, "Forge",
                                           [p = &inv] { p->IncreaseRarity(); });
        inv.rarityButtonUpdate.push_back(&f);
        Label& price = Ui::Amount(world, f, "Price", {{0.5f, 1.f}, {0, 20}, {110, 30}}, Ui::Reward::crystal, "0");
        inv.rarityTxtUpdate.push_back(&price.gameObject());
        f.SetActive(false);
    }
    inv.rarityButtonUpdate_none = &Ui::SecondaryButton(world, buttons, "UpdateNone", b, "Not enough", [] {});
    inv.rarityTxtUpdate_none =
        &Ui::Amount(world, *inv.rarityButtonUpdate_none, "Price", {{0.5f, 1.f}, {0, 20}, {110, 30}}, Ui::Reward::crystal, "0");
    inv.rarityButtonUpdate_none->SetActive(false);
    Ui::SecondaryButton(world, buttons, "Close", b, "Close", [p = &inv] { p->CloseRarityItem(); });
    inv.windowRarityItem = &window;
}

}  // namespace

void BuildInventoryWindow(World& world, SceneObject& shell, MainMenu& menu) {
    Inventory* inv = menu.Part<Inventory>();
    if (!inv) return;
    Ui::KitButton(world, shell, "BtnInventory", {{0.5f, 0.5f}, {260, -300}, {220, 70}}, "Items",
                  [p = inv] { p->OpenInventory(p->tempHeroInventory); });
    SceneObject& window = Ui::Window(world, shell, "WindowInventory", {1200, 640}, "Items");
    window.GetComponent<Picture>()->color = Color::Black(0.5f);
    SceneObject& panel = Ui::PanelOf(window);
    Ui::KitButton(world, panel, "Close", {{0.f, 1.f}, {60, -36}, {96, 48}}, "Close", [p = inv] { p->CloseInventory(); },
                  Ui::ButtonKind::secondary);
    BuildList(world, panel, *inv);
    BuildStats(world, panel, *inv);
    BuildHero(world, panel, *inv);
    BuildForge(world, shell, *inv);
    inv->windowInventory = &window;

    inv->forgeItemSnd = world.audio.Clip("Sounds/Forge");
    inv->levelUpSnd = {world.audio.Clip("Sounds/LevelUpReward"), world.audio.Clip("Sounds/LevelUpHeal")};
    inv->brokenItemForge = {world.audio.Clip("Sounds/ForgeBroken")};
}

}  // namespace tf
