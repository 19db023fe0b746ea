/*
 * Raises the level or the rarity of the selected item in exchange for crystals. Both paths look
 * for a worn item in selectedSlot first, then for list entry selectedItem, and write to that
 * record's keys. The forge runs in order: OpenRarityItem sets forgeRarity and the slider,
 * ChangePercentRarity turns the slider into a chance and a price, and IncreaseRarity charges that
 * price and rolls. A forgeRarity of -1 means that nothing is in the forge.
 */
#include <array>
#include <cmath>
#include <string>

#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemTexts.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "platform/PreferenceStore.h"
#include "profile/ItemStatRoll.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {

// The price of a sure forge from rarity 0..3.
constexpr std::array<int, 4> kForgePrices{100, 300, 1000, 5000};

// Under the default rounding mode, ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// An index out of range gives null, which ShowObject accepts, so callers need no bounds check.
SceneObject* At(const std::vector<SceneObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

void SetAlpha(Label* l, float a) {
    if (l) l->color.a = a;
}

}  // namespace

void Inventory::PlayRandom(const std::vector<AudioClip>& clips) {
    if (clips.empty()) return;
    // The upper bound has to be exclusive here, as clips.size() itself is not a valid index.
    InstSound(clips[static_cast<std::size_t>(menu.nextRandom.Range(0, static_cast<int>(clips.size())))]);
}

// Every refusal comes before the first write, so a refused call costs nothing and leaves the item
// unchanged.
void Inventory::LevelUpItem() {
    PreferenceStore& prefs = Prefs();
    const std::string name = ShownHero();
    // A worn item takes precedence; the list entry counts only if the selected slot holds nothing.
    const bool worn = selectedSlot >= 0 && IsWorn(prefs, name, selectedSlot);
    const bool listed = !worn && selectedItem >= 0 && selectedItem < InventoryCount(prefs);
    if (!worn && !listed) return Refuse("LevelUpItem", "no item is selected");
    const SaveKeys::ItemRecordKeys keys =
        worn ? SaveKeys::WornRecord(name, selectedSlot) : SaveKeys::InventoryRecord(selectedItem);
    const ItemRecord item = ReadItemRecord(prefs, keys);
    const int64_t price = ItemLevelUpPrice(item.Lvl, crystalForUpdateItem);
    if (!IsSoundItem(item)) return Refuse("LevelUpItem", "the item's record is damaged");
    if (price < 0) return Refuse("LevelUpItem", "the item is at level 10");
    if (Read(prefs, SaveKeys::AllCrystal) < price)
        return Refuse("LevelUpItem", "it costs " + std::to_string(price) + " crystals");

    PlayRandom(levelUpSnd);
    const int paid = static_cast<int>(price);
    Add(prefs, SaveKeys::AllCrystal, -paid);
    menu.NewValueMissions(2, paid);
    menu.NewValueMissions(5, 1);
    SetupGoldAndCrystal();
    // A stored level below 1 counts as level 1, so the first purchase always leads to at least
    // level 2.
    const int lvl = std::max(item.Lvl, 1) + 1;
    Write(prefs, keys.Lvl, lvl);
    LogUsage(UsageEvents::LevelUpItem, UsageEvents::levelItem, lvl);
    if (worn) {
        // The hero's half is rebuilt before the slot is selected again, which refreshes the
        // display from the record just written.
        BuildHeroHalf(tempHeroInventory);
        SelectItemOnPerson(selectedSlot);
    } else {
        // Only this entry's label changes. The order of records is the same, so the list needs no
        // rebuild and keeps its tab.
        if (selectedItem < static_cast<int>(itemsLevelsInventory.size()))
            if (SceneObject* o = itemsLevelsInventory[static_cast<std::size_t>(selectedItem)])
                if (Label* l = o->GetComponent<Label>()) l->text = LevelText(menu.services, lvl);
        // Selecting the entry again recomputes its stats, the next price and whether it can be
        // afforded.
        SelectItemFromInventory(selectedItem);
        BuildHeroHalf(tempHeroInventory);  // the totals of the shown hero
    }
    if (Level() == 2) OpenTutors(13);
}

// Rarity 1 gives 300. Anything outside 0 to 3, including the empty forge's -1, gives 0, which
// ChangePercentRarity turns into a chance of 0.
int Inventory::FullForgePrice() const {
    return forgeRarity >= 0 && forgeRarity <= 3 ? kForgePrices[static_cast<std::size_t>(forgeRarity)] : 0;
}

void Inventory::OpenRarityItem() {
    const PreferenceStore& prefs = Prefs();
    const std::string name = ShownHero();
    const bool worn = selectedSlot >= 0 && IsWorn(prefs, name, selectedSlot);
    const bool listed = !worn && selectedItem >= 0 && selectedItem < InventoryCount(prefs);
    if (!worn && !listed) return Refuse("OpenRarityItem", "no item is selected");
    const ItemRecord item = worn ? ReadWornItem(prefs, name, selectedSlot) : ReadInventoryItem(prefs, selectedItem);
    // Rarity 4 is the highest, so rarity + 1 below stays at 4 or less.
    if (!IsSoundItem(item) || item.Rarity > 3) return Refuse("OpenRarityItem", "the item cannot be forged");

    if (Level() == 3) OpenTutors(19);
    ClickSound();
    SetAlpha(rarityResult, 0);
    SetAlpha(rarityResultFailed, 0);
    // A fade left over from an earlier failure would otherwise set the labels' opacity again on
    // its next frame.
    fadeResults.Stop();
    OpenWindow(windowRarityItem);

    forgeRarity = item.Rarity;
    for (SceneObject* b : rarityButtonUpdate) ShowObject(b, false);
    ShowObject(rarityButtonUpdate_none, false);
    ShowObject(At(rarityButtonUpdate, forgeRarity), true);
    if (rarityCreateSlider) {
        rarityCreateSlider->maxValue = static_cast<float>(FullForgePrice());
        // The slider starts at its maximum, so the forge opens at a 100 percent chance and the
        // full price.
        rarityCreateSlider->value = rarityCreateSlider->maxValue;
    }
    if (updateItemBackgroundOld) updateItemBackgroundOld->color = menu.ItemColour(item.Rarity);
    if (updateItemBackgroundNew) updateItemBackgroundNew->color = menu.ItemColour(item.Rarity + 1);
    if (updateItemBorderOld) updateItemBorderOld->sprite = menu.ItemBorder(item.Rarity);
    if (updateItemBorderNew) updateItemBorderNew->sprite = menu.ItemBorder(item.Rarity + 1);
    const std::string picture = ItemPicturePath(item.Body, item.Sprite);
    if (updateItemImageOld) updateItemImageOld->sprite = picture;
    if (updateItemImageNew) updateItemImageNew->sprite = picture;
    SetLabel(updateItemLvlOld, LevelText(menu.services, item.Lvl));
    ChangePercentRarity();
}

// Rounds the slider to a whole percent first and derives the price from that, so the player pays
// for the chance shown. With a maximum of 300 and the slider at 100, 33.3 becomes 33 percent and
// the price is 99.
void Inventory::ChangePercentRarity() {
    const float max = rarityCreateSlider ? rarityCreateSlider->maxValue : static_cast<float>(FullForgePrice());
    const float value = rarityCreateSlider ? rarityCreateSlider->value : max;
    const int p = max > 0 ? RoundEven(static_cast<double>(value) / static_cast<double>(max) * 100.0) : 0;
    tempPercent = std::clamp(p, 0, 100);
    tempCell = RoundEven(static_cast<double>(max) * tempPercent / 100.0);
    SetLabel(rarityStart, std::to_string(tempPercent) + "%");
    // Too few crystals show rarityButtonUpdate_none with the price on its own label; otherwise the
    // price goes on the label of this rarity.
    const bool poor = Read(Prefs(), SaveKeys::AllCrystal) < tempCell;
    ShowObject(rarityButtonUpdate_none, poor);
    if (poor) SetLabel(rarityTxtUpdate_none, std::to_string(tempCell));
    else if (SceneObject* t = At(rarityTxtUpdate, forgeRarity))
        if (Label* l = t->GetComponent<Label>()) l->text = std::to_string(tempCell);
}

// Opacity follows elapsed time, not the number of frames: after 0.5 seconds it is 0.75. The loop
// ends with some opacity left, so the labels are set to 0 afterwards.
Routine Inventory::FadeResults() {
    // Full opacity, then transparent over two seconds.
    constexpr double kSeconds = 2.0;
    double t = 0;
    while (t < kSeconds) {
        const float a = static_cast<float>(1.0 - t / kSeconds);
        SetAlpha(rarityResult, a);
        SetAlpha(rarityResultFailed, a);
        co_await NextFrame();
        t += world().time.deltaTime();
    }
    SetAlpha(rarityResult, 0);
    SetAlpha(rarityResultFailed, 0);
}

// Charges the price whether the roll succeeds or fails. Success raises the rarity, resets the
// level to 1 and rolls new stats; failure leaves the item's record alone and the window open for
// another try.
void Inventory::IncreaseRarity() {
    PreferenceStore& prefs = Prefs();
    ClickSound();
    const std::string name = ShownHero();
    const bool worn = selectedSlot >= 0 && IsWorn(prefs, name, selectedSlot);
    const bool listed = !worn && selectedItem >= 0 && selectedItem < InventoryCount(prefs);
    if (forgeRarity < 0 || (!worn && !listed)) return Refuse("IncreaseRarity", "no item is in the forge");
    const SaveKeys::ItemRecordKeys keys =
        worn ? SaveKeys::WornRecord(name, selectedSlot) : SaveKeys::InventoryRecord(selectedItem);
    // Chance and price were worked out for forgeRarity, so a record with a different rarity must
    // not be forged with them.
    if (Read(prefs, keys.Rarity) != forgeRarity) return Refuse("IncreaseRarity", "the item in the forge changed");
    tempCrystalRarity = tempCell;
    const int price = tempCrystalRarity;
    if (Read(prefs, SaveKeys::AllCrystal) < price)
        return Refuse("IncreaseRarity", "it costs " + std::to_string(price) + " crystals");

    tempRandomRarity = menu.nextRandom.Range(0, 100);
    // The roll is 0 to 99, so 33 percent wins on 0 to 32, 100 always wins and 0 never does.
    if (tempRandomRarity < tempPercent) {
        InstSound(forgeItemSnd);
        menu.NewValueMissions(8, 1);
        CloseWindow(windowRarityItem);
        Add(prefs, SaveKeys::AllCrystal, -price);
        menu.NewValueMissions(2, price);
        SetupGoldAndCrystal();
        const int rarity = forgeRarity + 1;
        Write(prefs, keys.Rarity, rarity);
        LogUsage(UsageEvents::IncreaseRarity, UsageEvents::NewRarityItem, rarity + 1);
        Write(prefs, keys.Lvl, 1);
        forgeRarity = -1;
        // Copied because OpenInventory below resets both indexes, and the item is selected again
        // afterwards.
        const int slot = selectedSlot, entry = selectedItem;
        // SetupNewRarity counts rarities from 1: forging from 1 stores 2 and passes 3.
        SetupNewRarity(worn ? name : std::string("Item"), worn ? slot : entry, rarity + 1);
        OpenInventory(tempHeroInventory);
        if (worn) SelectItemOnPerson(slot);
        else SelectItemFromInventory(entry);
    } else {
        PlayRandom(brokenItemForge);
        fadeResults.Stop();
        fadeResults = StartRoutine(FadeResults());
        Add(prefs, SaveKeys::AllCrystal, -price);
        menu.NewValueMissions(2, price);
        SetupGoldAndCrystal();
        // The payment may have left too few crystals for another try, so the button is worked out
        // again.
        ChangePercentRarity();
    }
    if (Level() == 3) OpenTutors(20);
}

void Inventory::CloseRarityItem() {
    ClickSound();
    CloseWindow(windowRarityItem);
    forgeRarity = -1;
}

// Rolls new stats into a list record if start is "Item", otherwise into slot end of the hero named
// start. rarityNumber counts from 1 and is lowered by one for the roll; the last argument is false
// only for rarityNumber 1.
void Inventory::SetupNewRarity(const std::string& start, int end, int rarityNumber) {
    const SaveKeys::ItemRecordKeys keys =
        start == "Item" ? SaveKeys::InventoryRecord(end) : SaveKeys::WornRecord(start, end);
    RollItemStats(Prefs(), keys, rarityNumber - 1, Read(Prefs(), SaveKeys::Level), menu.nextRandom,
                  rarityNumber != 1);
}

}  // namespace tf
