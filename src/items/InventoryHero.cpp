/*
 * Shows the chosen squad hero with its worn items, and moves items between the inventory and the
 * hero's slots. The button methods first test the saved records and refuse with a reason, then
 * change the records, drop the selection and reopen the window on the same squad slot, so the
 * display is not patched by hand. tempHeroInventory names the hero for all of them, through
 * ShownHero.
 */
#include <cmath>
#include <string>

#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemTexts.h"
#include "menukit/MenuHost.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"

namespace tf {

namespace {

// Null for an index out of range, an empty entry or a missing component, so one test at the caller
// covers incomplete scene data.
template <class T>
T* ComponentAt(const std::vector<SceneObject*>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(i)]) return nullptr;
    return list[static_cast<std::size_t>(i)]->GetComponent<T>();
}

SceneObject* At(const std::vector<SceneObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

std::string Inventory::ShownHero() const {
    // An empty name stands for no hero, both for a slot outside the squad and for callers that
    // test it.
    if (tempHeroInventory < 0 || tempHeroInventory >= SaveKeys::kSquadSlots) return {};
    return Read(Prefs(), SaveKeys::HeroName(tempHeroInventory));
}

void Inventory::BuildHeroHalf(int number) {
    const PreferenceStore& prefs = Prefs();
    // Set before ShownHero is called below, which reads it to find the name.
    tempHeroInventory = number;
    // Every slot is first reset to its empty look, because the later loop skips kinds that are not
    // worn and would leave the previous hero's items there.
    for (int s = 0; s < kItemKindCount; ++s) {
        ShowObject(At(itemsBorders, s), false);
        if (Picture* p = ComponentAt<Picture>(itemsBordersRarity, s)) p->sprite = menu.ItemBorder(0);
        if (Picture* p = ComponentAt<Picture>(itemsBackground, s)) p->color = menu.ItemColour(0);
        ShowObject(At(itemsImage, s), false);
        if (Label* l = ComponentAt<Label>(itemsImageLvl, s)) l->text = "";
        ShowObject(At(itemsClose, s), true);
    }
    if (inventoryLvlHero) inventoryLvlHero->value = 0;
    SetLabel(inventoryLvlHeroTxt, "0");
    SetLabel(inventoryNameHero, "");
    SetLabel(itemsHp, "");
    SetLabel(itemsDamage, "");
    SetLabel(itemsAbility, "");
    ClearFigure();

    const std::string name = ShownHero();
    // An empty squad slot ends here, with the cleared display standing.
    if (name.empty()) return;
    const int lvl = Read(prefs, SaveKeys::SlotHeroLvl(number));
    if (inventoryLvlHero) inventoryLvlHero->value = static_cast<float>(lvl);
    SetLabel(inventoryLvlHeroTxt, std::to_string(lvl));
    SetLabel(inventoryNameHero, name);
    PutFigure(name);

    for (int s = 0; s < kItemKindCount; ++s) {
        if (!IsWorn(prefs, name, s)) continue;
        const ItemRecord item = ReadWornItem(prefs, name, s);
        ShowObject(At(itemsClose, s), false);
        ShowObject(At(itemsImage, s), true);
        // A worn record whose rarity fails the check still shows its slot as taken, but with no
        // picture.
        if (Picture* p = ComponentAt<Picture>(itemsImage, s))
            p->sprite = IsItemRarity(item.Rarity) ? ItemPicturePath(s, item.Sprite) : "";
        if (Label* l = ComponentAt<Label>(itemsImageLvl, s)) l->text = LevelText(menu.services, item.Lvl);
        if (Picture* p = ComponentAt<Picture>(itemsBordersRarity, s)) p->sprite = menu.ItemBorder(ItemLookRarity(item.Rarity));
        if (Picture* p = ComponentAt<Picture>(itemsBackground, s)) p->color = menu.ItemColour(ItemLookRarity(item.Rarity));
    }
    const WornTotals totals = SumWornItems(prefs, name);
    const bool life = totals.Hp >= 1, damage = totals.Damage >= 1;
    // Counted in thousandths, so a tiny bonus does not show: 0.0004 rounds to 0 and hides the
    // label, 0.0006 rounds to 1 and shows it.
    const bool ability = std::round(static_cast<double>(totals.Ability) * 1000.0) > 0;
    ShowObject(itemsHp ? &itemsHp->gameObject() : nullptr, life);
    ShowObject(itemsDamage ? &itemsDamage->gameObject() : nullptr, damage);
    ShowObject(itemsAbility ? &itemsAbility->gameObject() : nullptr, ability);
    SetLabel(itemsHp, "+" + std::to_string(totals.Hp));
    SetLabel(itemsDamage, "+" + std::to_string(totals.Damage));
    SetLabel(itemsAbility, AbilityText(totals.Ability));
}

void Inventory::SelectItemOnPerson(int number) {
    const std::string name = ShownHero();
    // Tested before anything changes, so tapping an empty slot leaves the current selection as it
    // was.
    if (!IsWorn(Prefs(), name, number)) {
        Refuse("SelectItemOnPerson", "slot " + std::to_string(number) + " holds nothing");
        return;
    }
    InstSound(menu.selectSnd);
    DeselectButtonInventory();
    HideAllFrames();
    selectedSlot = number;
    // At most one of the two selections is set; with this cleared, EquipOnPerson refuses while a
    // worn slot is selected.
    selectedItem = -1;
    ShowObject(At(itemsBorders, number), true);
    const ItemRecord item = ReadWornItem(Prefs(), name, number);
    ShowStats(item);
    ShowOffers(item);
    ShowObject(inventoryButtonRemove, true);
}

// All checks come before the first write, so a refusal leaves the records and the selection
// untouched.
void Inventory::EquipOnPerson() {
    PreferenceStore& prefs = Prefs();
    const std::string name = ShownHero();
    if (selectedItem < 0 || selectedItem >= InventoryCount(prefs)) return Refuse("EquipOnPerson", "no inventory item is selected");
    if (SquadCount(prefs) == 0 || name.empty()) return Refuse("EquipOnPerson", "no hero in the shown slot");
    const ItemRecord item = ReadInventoryItem(prefs, selectedItem);
    if (!IsSoundItem(item)) return Refuse("EquipOnPerson", "the item's record is damaged");
    // The item's kind is also its slot number. There is no swap: a worn item has to be taken off
    // before another of its kind goes on.
    if (IsWorn(prefs, name, item.Body))
        return Refuse("EquipOnPerson", name + " already wears an item in slot " + std::to_string(item.Body));
    InstSound(menu.equipSnd);
    HideAllFrames();
    tempEquipItem = item.Body;
    PutOnFromInventory(prefs, name, selectedItem);
    // The index pointed at the item just put on, so it is dropped before the window is rebuilt.
    selectedItem = -1;
    HideStatsAndButtons();
    OpenInventory(tempHeroInventory);
    if (Level() == 2) OpenTutors(14);
}

void Inventory::RemoveItemFromPerson() {
    PreferenceStore& prefs = Prefs();
    const std::string name = ShownHero();
    // selectedSlot is tested against the records again, as the hero or the slot may have changed
    // since it was selected.
    if (selectedSlot < 0 || !IsWorn(prefs, name, selectedSlot))
        return Refuse("RemoveItemFromPerson", "no worn item is selected");
    InstSound(menu.removeSnd);
    HideAllFrames();
    TakeOffToInventory(prefs, name, selectedSlot);
    selectedSlot = -1;
    HideStatsAndButtons();
    OpenInventory(tempHeroInventory);  // the rebuild keeps the tab
}

// Steps to the next or previous squad hero, going round at the ends. A selected worn slot belongs
// to the old hero and is dropped, while a selected inventory item is carried over, so it can be
// offered to hero after hero.
void Inventory::StepSquad(int delta) {
    ClickSound();
    const int count = SquadCount(Prefs());
    if (count == 0) return Refuse(delta > 0 ? "NextInSquad" : "PrevInSquad", "the squad is empty");
    if (selectedSlot >= 0) {
        HideAllFrames();
        HideStatsAndButtons();
        selectedSlot = -1;
    }
    int slot = tempHeroInventory + delta;
    // With 3 heroes, a step forward from slot 2 gives 3 and becomes 0; a step back from 0 gives -1
    // and becomes 2.
    if (slot < 0 || slot >= count) slot = delta > 0 ? 0 : count - 1;
    // Kept aside before OpenInventory rebuilds the window, then selected again; 999 means there
    // was nothing to restore.
    tempInInventory = selectedItem >= 0 ? selectedItem : 999;
    OpenInventory(slot);
    if (tempInInventory != 999) SelectItemFromInventory(tempInInventory);
}

void Inventory::NextInSquad() { StepSquad(1); }
void Inventory::PrevInSquad() { StepSquad(-1); }

}  // namespace tf
