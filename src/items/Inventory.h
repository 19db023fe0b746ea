#pragma once
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/RoutineHandle.h"
#include "engine/Widgets.h"
#include "menukit/MenuPart.h"
#include "profile/ItemRecord.h"

namespace tf {

// The inventory window: the list of unworn items with its kind tabs and the selected
// item's stats, the shown squad hero with its six slots, the item level-up and the rarity
// forge. Everything it shows is read back from the saved records after every change.
class Inventory : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override;

    // ---- the list
    void OpenInventory(int number);
    void SetupInventory();
    void SelectItemsTab(int tabItems);
    void SelectItemsAll();
    void DeselectAllItems();
    void SelectItemFromInventory(int number);
    void DeleteItem();
    void DeselectButtonInventory();
    void CloseInventory();
    // ---- the hero half
    void SelectItemOnPerson(int number);
    void EquipOnPerson();
    void RemoveItemFromPerson();
    void NextInSquad();
    void PrevInSquad();
    // ---- level-up and forge
    void LevelUpItem();
    void OpenRarityItem();
    void ChangePercentRarity();
    void IncreaseRarity();
    void CloseRarityItem();
    void SetupNewRarity(const std::string& start, int end, int rarityNumber);

    // ---- values
    int crystalForUpdateItem = 1;
    int tempItemEquip = -1;   // the inventory index last selected
    int tempEquipItem = 0;    // its kind
    int tempHeroInventory = 0;  // the squad slot shown
    int tempInInventory = 999;
    int tempPercent = 100;
    int tempCell = 0;
    int tempCrystalRarity = 0;
    int tempRandomRarity = 0;
    // The one selection the action buttons belong to: an inventory index or a worn slot.
    int selectedItem = -1;
    int selectedSlot = -1;

    // ---- the window (scene data)
    SceneObject* windowInventory = nullptr;
    SceneObject* inventoryContent = nullptr;
    SceneObject* inventoryItem = nullptr;  // the entry template
    std::vector<SceneObject*> itemsObjectInventory, itemsBordersInventory, itemsLevelsInventory, itemsImagesInventory;
    std::vector<SceneObject*> underlineItems;  // kinds 0..5, then "all"
    SceneObject *inventoryStatistic = nullptr, *inventoryStatistic2 = nullptr;
    SceneObject *heroStatInInventory = nullptr, *heroStatInInventory_2 = nullptr;
    Slider *inventoryHp = nullptr, *inventoryDamage = nullptr, *inventoryAbility = nullptr,
           *inventoryResistPhys = nullptr, *inventoryResistMag = nullptr;
    Slider *inventoryHpMax = nullptr, *inventoryDamageMax = nullptr, *inventoryAbilityMax = nullptr,
           *inventoryResistPhysMax = nullptr, *inventoryResistMagMax = nullptr;
    Label *inventoryStatHp = nullptr, *inventoryStatDamage = nullptr, *inventoryStatAbility = nullptr,
          *inventoryStatPhysResist = nullptr, *inventoryStatMagResist = nullptr;
    SceneObject *inventoryButtonDelete = nullptr, *inventoryButtonEquip = nullptr, *inventoryButtonRemove = nullptr,
                *inventoryButtonLevelUp = nullptr, *inventoryButtonLevelUpNoMoney = nullptr;
    std::vector<SceneObject*> inventoryButtonUpdate;  // inventoryButtonUpdate_1 .. _4
    Label *txtUpdateOnInvetory = nullptr, *txtUpdateOffInvetory = nullptr, *inventoryLvlItem = nullptr;
    // ---- the hero half (scene data)
    Label* inventoryNameHero = nullptr;
    Slider* inventoryLvlHero = nullptr;
    Label* inventoryLvlHeroTxt = nullptr;
    SceneObject* inventoryHero = nullptr;
    std::vector<SceneObject*> itemsBorders, itemsBordersRarity, itemsBackground, itemsImage, itemsImageLvl, itemsClose;
    Label *itemsHp = nullptr, *itemsDamage = nullptr, *itemsAbility = nullptr;
    // ---- the forge (scene data)
    SceneObject* windowRarityItem = nullptr;
    Slider* rarityCreateSlider = nullptr;
    Label* rarityStart = nullptr;
    std::vector<SceneObject*> rarityButtonUpdate;  // rarityButtonUpdate_1 .. _4
    std::vector<SceneObject*> rarityTxtUpdate;     // their price labels
    SceneObject* rarityButtonUpdate_none = nullptr;
    Label* rarityTxtUpdate_none = nullptr;
    Picture *updateItemBackgroundOld = nullptr, *updateItemBackgroundNew = nullptr, *updateItemBorderOld = nullptr,
            *updateItemBorderNew = nullptr, *updateItemImageOld = nullptr, *updateItemImageNew = nullptr;
    Label* updateItemLvlOld = nullptr;
    Label *rarityResult = nullptr, *rarityResultFailed = nullptr;
    // ---- sounds (scene data)
    AudioClip forgeItemSnd;  // selecting, putting on and taking off use the menu's sounds
    std::vector<AudioClip> levelUpSnd, brokenItemForge;

private:
    std::string ShownHero() const;
    int Level() const;
    void HideStatsAndButtons();
    void HideAllFrames();
    void ShowStats(const ItemRecord& item);
    void ShowOffers(const ItemRecord& item);
    void BuildHeroHalf(int number);
    void StepSquad(int delta);
    void PutFigure(const std::string& name);
    void ClearFigure();
    void Refuse(const char* operation, const std::string& why) const;
    void PlayRandom(const std::vector<AudioClip>& clips);
    int FullForgePrice() const;  // of the selected item's rarity, 0 when none
    Routine FadeResults();
    RoutineHandle fadeResults;
    int forgeRarity = -1;  // the rarity the open forge works on
};

}  // namespace tf
