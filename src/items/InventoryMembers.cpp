/*
 * Publishes the inventory's fields and operations to a MemberRegistry under string names. Fields
 * are handed over by address and operations as lambdas holding this, so they are valid only while
 * this Inventory exists at the same address. The strings are independent of the C++ identifiers:
 * renaming a member leaves its registered name alone, and whoever looks it up must use that exact
 * string. The forge's forgeRarity is not registered, so the forge has to be entered through
 * OpenRarityItem.
 */
#include "engine/Members.h"
#include "items/Inventory.h"
#include "menukit/MenuHost.h"

namespace tf {

void Inventory::RegisterMembers(MemberRegistry& m) {
    m.Field("crystalForUpdateItem", &crystalForUpdateItem);
    // SelectItemFromInventory sets this pair: tempItemEquip is the list index and tempEquipItem
    // the item's body number. For entry 7 with body 2 they become 7 and 2.
    m.Field("tempItemEquip", &tempItemEquip);
    m.Field("tempEquipItem", &tempEquipItem);
    m.Field("tempHeroInventory", &tempHeroInventory);
    m.Field("tempInInventory", &tempInInventory);
    // ChangePercentRarity computes tempPercent, from 0 to 100, and tempCell, the crystals that
    // chance costs.
    m.Field("tempPercent", &tempPercent);
    m.Field("tempCell", &tempCell);
    // IncreaseRarity copies tempCell here before it charges, then stores its roll from 0 to 99 in
    // tempRandomRarity.
    m.Field("tempCrystalRarity", &tempCrystalRarity);
    m.Field("tempRandomRarity", &tempRandomRarity);
    // Both are indexes with -1 for none.
    m.Field("selectedItem", &selectedItem);
    m.Field("selectedSlot", &selectedSlot);
    m.Field("windowInventory", &windowInventory);
    m.Field("inventoryContent", &inventoryContent);
    m.Field("inventoryItem", &inventoryItem);
    m.Field("inventoryStatistic", &inventoryStatistic);
    m.Field("inventoryStatistic2", &inventoryStatistic2);
    m.Field("heroStatInInventory", &heroStatInInventory);
    m.Field("heroStatInInventory_2", &heroStatInInventory_2);
    m.Field("inventoryButtonDelete", &inventoryButtonDelete);
    m.Field("inventoryButtonEquip", &inventoryButtonEquip);
    m.Field("inventoryButtonRemove", &inventoryButtonRemove);
    m.Field("inventoryButtonLevelUp", &inventoryButtonLevelUp);
    m.Field("inventoryButtonLevelUpNoMoney", &inventoryButtonLevelUpNoMoney);
    m.Field("inventoryHero", &inventoryHero);
    m.Field("windowRarityItem", &windowRarityItem);
    m.Field("rarityButtonUpdate_none", &rarityButtonUpdate_none);
    // These four vectors run in parallel, one position per record. SetupInventory empties and
    // refills them, so values put in from elsewhere last only until the next rebuild.
    m.Field("itemsObjectInventory", &itemsObjectInventory);
    m.Field("itemsBordersInventory", &itemsBordersInventory);
    m.Field("itemsLevelsInventory", &itemsLevelsInventory);
    m.Field("itemsImagesInventory", &itemsImagesInventory);
    // Order matters: position is the body number the tab filters by, and the last element is the
    // tab for all items.
    m.Field("underlineItems", &underlineItems);
    // Indexed by the item's present rarity, 0 to 3.
    m.Field("inventoryButtonUpdate", &inventoryButtonUpdate);
    m.Field("itemsBorders", &itemsBorders);
    m.Field("itemsBordersRarity", &itemsBordersRarity);
    m.Field("itemsBackground", &itemsBackground);
    m.Field("itemsImage", &itemsImage);
    m.Field("itemsImageLvl", &itemsImageLvl);
    m.Field("itemsClose", &itemsClose);
    // rarityButtonUpdate and rarityTxtUpdate are both indexed by the rarity of the item in the
    // forge, so they must be in the same order.
    m.Field("rarityButtonUpdate", &rarityButtonUpdate);
    m.Field("rarityTxtUpdate", &rarityTxtUpdate);
    m.Field("inventoryHp", &inventoryHp);
    m.Field("inventoryDamage", &inventoryDamage);
    m.Field("inventoryAbility", &inventoryAbility);
    m.Field("inventoryResistPhys", &inventoryResistPhys);
    m.Field("inventoryResistMag", &inventoryResistMag);
    // Each Max slider is paired with the slider of the same stat above; ShowStats sets its value
    // to 1.5 times the base stat.
    m.Field("inventoryHpMax", &inventoryHpMax);
    m.Field("inventoryDamageMax", &inventoryDamageMax);
    m.Field("inventoryAbilityMax", &inventoryAbilityMax);
    m.Field("inventoryResistPhysMax", &inventoryResistPhysMax);
    m.Field("inventoryResistMagMax", &inventoryResistMagMax);
    m.Field("inventoryLvlHero", &inventoryLvlHero);
    // Its maxValue is overwritten with the full forge price whenever the forge opens, so a limit
    // set beforehand does not last.
    m.Field("rarityCreateSlider", &rarityCreateSlider);
    m.Field("inventoryStatHp", &inventoryStatHp);
    m.Field("inventoryStatDamage", &inventoryStatDamage);
    m.Field("inventoryStatAbility", &inventoryStatAbility);
    m.Field("inventoryStatPhysResist", &inventoryStatPhysResist);
    m.Field("inventoryStatMagResist", &inventoryStatMagResist);
    // Registered with the member's own spelling, Invetory, which a lookup has to repeat.
    m.Field("txtUpdateOnInvetory", &txtUpdateOnInvetory);
    m.Field("txtUpdateOffInvetory", &txtUpdateOffInvetory);
    m.Field("inventoryLvlItem", &inventoryLvlItem);
    m.Field("inventoryNameHero", &inventoryNameHero);
    m.Field("inventoryLvlHeroTxt", &inventoryLvlHeroTxt);
    m.Field("itemsHp", &itemsHp);
    m.Field("itemsDamage", &itemsDamage);
    m.Field("itemsAbility", &itemsAbility);
    // Shows the chance of success in percent, written by ChangePercentRarity.
    m.Field("rarityStart", &rarityStart);
    m.Field("rarityTxtUpdate_none", &rarityTxtUpdate_none);
    m.Field("updateItemLvlOld", &updateItemLvlOld);
    m.Field("rarityResult", &rarityResult);
    m.Field("rarityResultFailed", &rarityResultFailed);
    m.Field("updateItemBackgroundOld", &updateItemBackgroundOld);
    m.Field("updateItemBackgroundNew", &updateItemBackgroundNew);
    m.Field("updateItemBorderOld", &updateItemBorderOld);
    m.Field("updateItemBorderNew", &updateItemBorderNew);
    m.Field("updateItemImageOld", &updateItemImageOld);
    m.Field("updateItemImageNew", &updateItemImageNew);
    // Operations without an argument act on state already held, such as selectedItem or
    // selectedSlot, so a selection has to come first for those that change an item.
    m.Operation("SetupInventory", [this] { SetupInventory(); });
    m.Operation("SelectItemsAll", [this] { SelectItemsAll(); });
    m.Operation("DeselectAllItems", [this] { DeselectAllItems(); });
    m.Operation("DeleteItem", [this] { DeleteItem(); });
    m.Operation("DeselectButtonInventory", [this] { DeselectButtonInventory(); });
    m.Operation("CloseInventory", [this] { CloseInventory(); });
    m.Operation("EquipOnPerson", [this] { EquipOnPerson(); });
    m.Operation("RemoveItemFromPerson", [this] { RemoveItemFromPerson(); });
    m.Operation("NextInSquad", [this] { NextInSquad(); });
    m.Operation("PrevInSquad", [this] { PrevInSquad(); });
    m.Operation("LevelUpItem", [this] { LevelUpItem(); });
    m.Operation("OpenRarityItem", [this] { OpenRarityItem(); });
    m.Operation("ChangePercentRarity", [this] { ChangePercentRarity(); });
    m.Operation("IncreaseRarity", [this] { IncreaseRarity(); });
    m.Operation("CloseRarityItem", [this] { CloseRarityItem(); });
    m.Operation("OpenInventory", [this](int n) { OpenInventory(n); });
    // The integer means something different in each operation: a body number for this one, a
    // record index for SelectItemFromInventory.
    m.Operation("SelectItemsTab", [this](int n) { SelectItemsTab(n); });
    m.Operation("SelectItemFromInventory", [this](int n) { SelectItemFromInventory(n); });
    m.Operation("SelectItemOnPerson", [this](int n) { SelectItemOnPerson(n); });
    // The start text is either "Item", with end as a list index, or a hero's name, with end as a
    // slot. The rarity counts from 1, so 3 stands for stored rarity 2.
    m.Operation("SetupNewRarity", [this](std::string start, int end, int rarity) { SetupNewRarity(start, end, rarity); });
}

}  // namespace tf
