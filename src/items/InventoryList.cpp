/*
 * Builds the item list from the stored records and handles choosing, filtering, inspecting and
 * deleting its entries. OpenInventory shows the window and has SetupInventory spawn one pooled
 * entry per record; an entry's button goes through ItemInformation::SetupInfo back to
 * SelectItemFromInventory with its index. That index is both the record number and the position in
 * the parallel itemsObject, itemsBorders, itemsLevels and itemsImages vectors, so removing a
 * record calls for a rebuild. selectedItem and selectedSlot hold the current choice, with -1 for
 * none.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/BattleLogic.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemInformation.h"
#include "items/ItemTexts.h"
#include "menukit/MenuHost.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"
#include "units/effects/ObjectPool.h"
#include "units/effects/RemapComponent.h"

namespace tf {

void ItemInformation::SetupInfo() {
    if (menu) menu->SelectItemFromInventory(countItem);
}

// The four widgets go through RemapComponent, while borderSelect is a scene object and is looked
// up in the map directly.
void ItemInformation::RemapReferences(const CloneMap& map) {
    backgroundItem = RemapComponent(backgroundItem, map);
    borderItem = RemapComponent(borderItem, map);
    spriteItem = RemapComponent(spriteItem, map);
    levelItem = RemapComponent(levelItem, map);
    // A null borderSelect takes the map.end() branch, so null and unmapped references both stay as
    // they are.
    if (auto it = borderSelect ? map.find(borderSelect) : map.end(); it != map.end()) borderSelect = it->second;
}

int Inventory::Level() const { return Read(Prefs(), SaveKeys::Level); }

// Logs and nothing more; the caller has to return by itself.
void Inventory::Refuse(const char* operation, const std::string& why) const {
    world().log.Info(std::string(operation) + " refused: " + why);
}

// Also serves as a full refresh of an open window, as after DeleteItem. It drops both selections,
// selectedSlot here and selectedItem in SetupInventory, so a caller that wants to restore one must
// copy it first.
void Inventory::OpenInventory(int number) {
    const bool squad = SquadCount(Prefs()) > 0;
    ShowObject(heroStatInInventory, squad);
    ShowObject(heroStatInInventory_2, squad);
    if (Level() == 2) OpenTutors(11);
    if (Level() == 3) OpenTutors(17);
    // Tested before the window is shown below, so the window sound plays on a real opening and not
    // on a refresh.
    if (windowInventory && !windowInventory->activeSelf()) {
        ClickSound();
        InstSound(menu.windowOpenSnd);
    }
    ShowObject(windowInventory, true);
    selectedSlot = -1;
    SetupInventory();
    BuildHeroHalf(number);
}

void Inventory::SetupInventory() {
    // Every entry goes back to the pool; the list is rebuilt from the records.
    for (SceneObject* entry : itemsObjectInventory) {
        if (!entry) continue;
        entry->SetParent(nullptr);
        ObjectPool::Unspawn(*entry);
    }
    // The four vectors are emptied and refilled together, which keeps position n in each of them
    // on record n.
    itemsObjectInventory.clear();
    itemsBordersInventory.clear();
    itemsLevelsInventory.clear();
    itemsImagesInventory.clear();
    selectedItem = -1;

    const PreferenceStore& prefs = Prefs();
    const int count = InventoryCount(prefs);
    // Without a template or a content parent the vectors stay empty although records exist, so
    // code that indexes them checks their size and not just InventoryCount.
    if (inventoryItem && inventoryContent) {
        ObjectPool* pool = ObjectPool::Of(battle());
        for (int n = 0; n < count; ++n) {
            SceneObject& entry = ObjectPool::Spawn(world(), pool, *inventoryItem,
                                                   inventoryContent->transform.position(), {0, 0, 0});
            entry.SetParent(inventoryContent, false);
            entry.transform.localScale = {1, 1, 1};
            ItemInformation* info = entry.GetComponent<ItemInformation>();
            const ItemRecord item = ReadInventoryItem(prefs, n);
            if (info) {
                info->countItem = n;
                info->menu = this;
                if (info->levelItem) info->levelItem->text = LevelText(menu.services, item.Lvl);
                // A record that fails IsSoundItem still gets an entry, but with an empty picture
                // path.
                if (info->spriteItem) info->spriteItem->sprite = IsSoundItem(item) ? ItemPicturePath(item.Body, item.Sprite) : "";
                if (info->borderItem) info->borderItem->sprite = menu.ItemBorder(ItemLookRarity(item.Rarity));
                if (info->backgroundItem) info->backgroundItem->color = menu.ItemColour(ItemLookRarity(item.Rarity));
                // A reused entry may have gone back to the pool with its frame showing, since
                // DeleteItem rebuilds without calling HideAllFrames.
                ShowObject(info->borderSelect, false);
                if (Button* b = entry.GetComponent<Button>()) b->onClick = [info] { info->SetupInfo(); };
            }
            // Something is pushed to each vector even when a part is missing; skipping a null
            // would shift the later entries away from their records.
            itemsObjectInventory.push_back(&entry);
            itemsBordersInventory.push_back(info ? info->borderSelect : nullptr);
            itemsLevelsInventory.push_back(info && info->levelItem ? &info->levelItem->gameObject() : nullptr);
            itemsImagesInventory.push_back(info && info->spriteItem ? &info->spriteItem->gameObject() : nullptr);
        }
    }

    // The tab shown before the rebuild stays the tab.
    for (std::size_t t = 0; t < underlineItems.size(); ++t) {
        if (!underlineItems[t] || !underlineItems[t]->activeSelf()) continue;
        // The last underline stands for all items and the others for a body number. With five
        // underlines, position 4 selects everything and position 2 selects body 2. If none is
        // active, no filter is applied.
        if (t + 1 == underlineItems.size()) SelectItemsAll();
        else SelectItemsTab(static_cast<int>(t));
        break;
    }
}

// Leaves tabs and entries all hidden; SelectItemsAll and SelectItemsTab call it first and then
// show what belongs to their tab.
void Inventory::DeselectAllItems() {
    ClickSound();
    for (SceneObject* u : underlineItems) ShowObject(u, false);
    for (SceneObject* e : itemsObjectInventory) ShowObject(e, false);
}

void Inventory::SelectItemsAll() {
    DeselectAllItems();
    if (!underlineItems.empty()) ShowObject(underlineItems.back(), true);
    for (SceneObject* e : itemsObjectInventory) ShowObject(e, true);
}

// The tab number is compared with the stored body of each record. A number outside underlineItems
// lights no underline but still filters the list.
void Inventory::SelectItemsTab(int tabItems) {
    DeselectAllItems();
    if (tabItems >= 0 && tabItems < static_cast<int>(underlineItems.size()))
        ShowObject(underlineItems[static_cast<std::size_t>(tabItems)], true);
    const PreferenceStore& prefs = Prefs();
    for (std::size_t n = 0; n < itemsObjectInventory.size(); ++n)
        if (Read(prefs, SaveKeys::ItemBody(static_cast<int>(n))) == tabItems) ShowObject(itemsObjectInventory[n], true);
}

void Inventory::HideStatsAndButtons() {
    ShowObject(inventoryStatistic, false);
    ShowObject(inventoryStatistic2, false);
    DeselectButtonInventory();
}

// Clears the frames of the list and those in itemsBorders together, so that a new selection is the
// one frame left showing.
void Inventory::HideAllFrames() {
    for (SceneObject* f : itemsBordersInventory) ShowObject(f, false);
    for (SceneObject* f : itemsBorders) ShowObject(f, false);
}

// Fills one row per stat with the value at the item's level, and hides the rows whose value is not
// above zero.
void Inventory::ShowStats(const ItemRecord& item) {
    ShowObject(inventoryStatistic, true);
    ShowObject(inventoryStatistic2, true);
    const int hp = EffectiveValue(item.Hp, item.Lvl), dmg = EffectiveValue(item.Damage, item.Lvl);
    const int phys = EffectiveValue(item.Phys, item.Lvl), mag = EffectiveValue(item.Mag, item.Lvl);
    const float ab = EffectiveValue(item.Ability, item.Lvl);
    // The second bar gets 1.5 times the base as its value, not as its maxValue: a base of 40 sets
    // it to 60. The bars are written before they are hidden, so a hidden row holds current numbers
    // too.
    auto row = [](Slider* bar, Slider* max, Label* text, float value, float base, bool shown, const std::string& t) {
        if (bar) bar->value = value;
        if (max) max->value = 1.5f * base;
        ShowObject(bar ? &bar->gameObject() : nullptr, shown);
        ShowObject(max ? &max->gameObject() : nullptr, shown);
        ShowObject(text ? &text->gameObject() : nullptr, shown);
        if (text) text->text = t;
    };
    row(inventoryHp, inventoryHpMax, inventoryStatHp, static_cast<float>(hp), static_cast<float>(item.Hp), hp > 0,
        "+" + std::to_string(hp));
    row(inventoryDamage, inventoryDamageMax, inventoryStatDamage, static_cast<float>(dmg),
        static_cast<float>(item.Damage), dmg > 0, "+" + std::to_string(dmg));
    row(inventoryAbility, inventoryAbilityMax, inventoryStatAbility, ab, item.Ability, ab > 0.f, AbilityText(ab));
    row(inventoryResistPhys, inventoryResistPhysMax, inventoryStatPhysResist, static_cast<float>(phys),
        static_cast<float>(item.Phys), phys > 0, ResistText(phys, item.Phys));
    row(inventoryResistMag, inventoryResistMagMax, inventoryStatMagResist, static_cast<float>(mag),
        static_cast<float>(item.Mag), mag > 0, ResistText(mag, item.Mag));
}

// Turns offers on and leaves the rest untouched, so DeselectButtonInventory must run before it or
// buttons of the previous item would remain.
void Inventory::ShowOffers(const ItemRecord& item) {
    const int64_t price = ItemLevelUpPrice(item.Lvl, crystalForUpdateItem);
    // A negative price means that no further level can be bought, and then neither level-up button
    // appears.
    if (IsSoundItem(item) && price >= 0) {
        // Having exactly the price is enough, matching the check in LevelUpItem.
        const bool can = Read(Prefs(), SaveKeys::AllCrystal) >= price;
        ShowObject(inventoryButtonLevelUp, can);
        ShowObject(inventoryButtonLevelUpNoMoney, !can);
        SetLabel(can ? txtUpdateOnInvetory : txtUpdateOffInvetory, std::to_string(price));
    }
    // Rarities 0 to 3 each have their own button; an item of rarity 4 gets none, because there is
    // no step above it.
    if (IsSoundItem(item) && item.Rarity >= 0 && item.Rarity <= 3 &&
        item.Rarity < static_cast<int>(inventoryButtonUpdate.size()))
        ShowObject(inventoryButtonUpdate[static_cast<std::size_t>(item.Rarity)], true);
}

// An index out of range is refused before anything changes, so the previous selection survives.
void Inventory::SelectItemFromInventory(int number) {
    const PreferenceStore& prefs = Prefs();
    if (number < 0 || number >= InventoryCount(prefs)) {
        Refuse("SelectItemFromInventory", "no item " + std::to_string(number));
        return;
    }
    tempItemEquip = number;
    if (Level() == 2) OpenTutors(12);
    if (Level() == 3) OpenTutors(18);
    InstSound(menu.selectSnd);
    DeselectButtonInventory();
    HideAllFrames();
    // List and hero selections exclude each other: setting one index clears the other, and the
    // upgrade code relies on that to find its record.
    selectedItem = number;
    selectedSlot = -1;
    if (number < static_cast<int>(itemsBordersInventory.size()))
        ShowObject(itemsBordersInventory[static_cast<std::size_t>(number)], true);

    const ItemRecord item = ReadInventoryItem(prefs, number);
    ShowStats(item);
    ShowOffers(item);
    // Deleting is offered for a damaged record as well, while equipping and upgrading require a
    // sound one.
    ShowObject(inventoryButtonDelete, true);
    tempEquipItem = item.Body;
    const std::string hero = ShownHero();
    // The item's body number doubles as the hero's slot number, so an item whose slot is already
    // filled cannot be equipped.
    const bool canEquip = SquadCount(prefs) > 0 && !hero.empty() && IsSoundItem(item) && !IsWorn(prefs, hero, item.Body);
    ShowObject(inventoryButtonEquip, canEquip);
}

void Inventory::DeleteItem() {
    if (selectedItem < 0 || selectedItem >= InventoryCount(Prefs())) {
        Refuse("DeleteItem", "no inventory item is selected");
        return;
    }
    RemoveInventoryItem(Prefs(), selectedItem);
    // The entries still carry the indexes from before the removal, so the selection is dropped and
    // the whole list rebuilt.
    selectedItem = -1;
    HideStatsAndButtons();
    OpenInventory(tempHeroInventory);
}

void Inventory::DeselectButtonInventory() {
    for (SceneObject* b : {inventoryButtonDelete, inventoryButtonEquip, inventoryButtonLevelUp,
                           inventoryButtonLevelUpNoMoney, inventoryButtonRemove})
        ShowObject(b, false);
    for (SceneObject* b : inventoryButtonUpdate) ShowObject(b, false);
    SetLabel(inventoryLvlItem, "");
}

// The entries stay in their vectors while the window is hidden; the next SetupInventory returns
// them to the pool.
void Inventory::CloseInventory() {
    if (Level() == 2) OpenTutors(15);
    if (Level() == 3) OpenTutors(22);
    ClickSound();
    InstSound(menu.windowCloseSnd);
    HideStatsAndButtons();
    HideAllFrames();
    selectedItem = selectedSlot = -1;
    ShowObject(windowInventory, false);
    // Preferences are saved once here, after the changes made while the window was open.
    Prefs().Save();
}

}  // namespace tf
