/*
 * Drives the inventory part of the battle menu through its own calls and checks the result in the
 * saved records, the buttons and the labels. The fixture saves a played profile, builds the scene
 * on it and adds widgets if the part has none. A test then appends records, calls OpenInventory,
 * selects an entry and acts on it. That order matters, because the list is made from the saved
 * records and the actions work on the current selection.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemInformation.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "profile/SquadRecords.h"

namespace tf {
namespace {

using namespace SaveKeys;

// The values follow the field order of ItemRecord: picture, Rarity, body, Lvl, Hp, Damage,
// Ability, Phys, Mag. Item(4, 3, 7) is thus body 4, Rarity 3, Lvl 7, with Ability 0, Phys 4 and
// Mag 6.
ItemRecord Item(int body, int rarity = 0, int lvl = 1, int hp = 30, int dmg = 12) {
    return {"Pic" + std::to_string(body), rarity, body, lvl, hp, dmg, 0.f, 4, 6};
}

// The shipped scene with a played profile; the part's widgets are the few a test reads.
struct InventoryFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the services declared first outlive the world and
    // the scene built with them.
    TestServices ts;
    World world;
    BattleScene scene;
    // Borrowed from the scene's menu in SetUp; the fixture never deletes it.
    Inventory* inv = nullptr;

    void SetUp() override {
        // The profile is saved before the scene is built, so that whatever reads it during the
        // build or the first frame finds these values.
        Write(ts.prefs, isTutorEnd, 1);
        Write(ts.prefs, Level, 20);
        Write(ts.prefs, AllCrystal, 1000);
        // The joining order gives the squad slots the tests use: Avenger 0, Assassin 1, Tamsin 2.
        for (const char* hero : {"Avenger", "Assassin", "Tamsin"})
            JoinSquad(ts.prefs, {hero, 3, "Human", "Common", "Warrior"});
        scene = BuildBattleScene(world, ts.services);
        world.Frame(1.0 / 60);
        inv = scene.menu->Part<Inventory>();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use inv
        // without checking it.
        ASSERT_TRUE(inv);
        if (!inv->inventoryItem) BuildWidgets();
    }
    // Starts inactive, so a test that finds it active knows the part switched it on.
    SceneObject& Button(const char* name) {
        SceneObject& o = world.Create(name);
        o.SetActive(false);
        return o;
    }
    void BuildWidgets() {
        SceneObject& entry = world.CreateTemplate("InventoryEntry");
        // The references point at children of the template. Each copy must end up with references
        // to its own children, which EachEntryShowsItsOwnRecord checks.
        ItemInformation& info = entry.AddComponent<ItemInformation>();
        SceneObject& frame = world.Create("Frame", &entry);
        info.borderSelect = &frame;
        info.levelItem = &world.Create("Level", &entry).AddComponent<Label>();
        inv->inventoryItem = &entry;
        inv->inventoryContent = &world.Create("Content");
        inv->windowInventory = &Button("WindowInventory");
        // Tabs 0 to 6, with only the last underlined at the start.
        for (int t = 0; t < 7; ++t) inv->underlineItems.push_back(&Button("Tab"));
        inv->underlineItems.back()->SetActive(true);
        inv->inventoryButtonEquip = &Button("Equip");
        inv->inventoryButtonLevelUp = &Button("LevelUp");
        inv->inventoryButtonLevelUpNoMoney = &Button("NoMoney");
        inv->inventoryStatHp = &world.Create("Hp").AddComponent<Label>();
        inv->inventoryStatAbility = &world.Create("Ability").AddComponent<Label>();
        inv->inventoryStatPhysResist = &world.Create("Phys").AddComponent<Label>();
        inv->inventoryNameHero = &world.Create("HeroName").AddComponent<Label>();
        inv->rarityCreateSlider = &world.Create("Chance").AddComponent<Slider>();
        inv->windowRarityItem = &Button("WindowRarityItem");
    }
    int Count() const { return Read(ts.prefs, CountItems); }
    // Returns positions in the whole list, so entries hidden by a tab still count: with 3, 0, 3, 1
    // in the list and tab 3 chosen, the result is 0 and 2.
    std::vector<int> ShownEntries() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < inv->itemsObjectInventory.size(); ++i)
            if (inv->itemsObjectInventory[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

// Deleting moves the later records down one place: 0, 3, 5 becomes 3, 5 with the old 5 left behind
// in place 2. Index 1 then means body 5, and deleting that leaves only 3.
TEST_F(InventoryFixture, DeleteFirstAndLastOfThreeKeepsOrderAndLeftovers) {
    for (int k : {0, 3, 5}) AppendInventoryItem(ts.prefs, Item(k));
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    inv->DeleteItem();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ReadInventoryItem(ts.prefs, 0), Item(3));
    EXPECT_EQ(ReadInventoryItem(ts.prefs, 1), Item(5));
    EXPECT_EQ(ReadInventoryItem(ts.prefs, 2), Item(5));  // beyond CountItems, unused
    inv->SelectItemFromInventory(1);
    inv->DeleteItem();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(ReadInventoryItem(ts.prefs, 0), Item(3));
    inv->DeleteItem();  // nothing selected any more
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(inv->itemsObjectInventory.size(), 1u);
}

// Entries are pooled copies of one template: each shows its own record and frame.
TEST_F(InventoryFixture, EachEntryShowsItsOwnRecord) {
    AppendInventoryItem(ts.prefs, Item(0, 1, 2));
    AppendInventoryItem(ts.prefs, Item(3, 3, 7));
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(1);
    ASSERT_EQ(inv->itemsObjectInventory.size(), 2u);
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        const SceneObject* entry = inv->itemsObjectInventory[static_cast<std::size_t>(n)];
        const SceneObject* level = inv->itemsLevelsInventory[static_cast<std::size_t>(n)];
        const SceneObject* frame = inv->itemsBordersInventory[static_cast<std::size_t>(n)];
        ASSERT_TRUE(level && frame);
        // A copy still holding the template's own label or frame would fail here, since the parent
        // would be the template and not this entry.
        EXPECT_EQ(level->parent(), entry);
        EXPECT_EQ(frame->parent(), entry);
        EXPECT_EQ(level->GetComponent<Label>()->text, n == 0 ? "LV.2" : "LV.7");
        EXPECT_EQ(frame->activeSelf(), n == 1);
    }
}

TEST_F(InventoryFixture, TheTabSurvivesARebuild) {
    for (int k : {3, 0, 3, 1}) AppendInventoryItem(ts.prefs, Item(k));
    inv->OpenInventory(0);
    inv->SelectItemsTab(3);
    // The index counts hidden entries too. In 3, 0, 3, 1 it picks body 0, which leaves 3, 3, 1, so
    // tab 3 must show entries 0 and 1.
    inv->SelectItemFromInventory(1);
    inv->EquipOnPerson();  // the helmet goes on; the list is rebuilt
    EXPECT_EQ(ShownEntries(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(inv->underlineItems[3]->activeSelf());
}

TEST_F(InventoryFixture, OffersAndRows) {
    AppendInventoryItem(ts.prefs, Item(2, 1, 10, 0, 12));
    // Level 4 is below the limit and 1000 crystals are enough, so the level-up is offered here.
    AppendInventoryItem(ts.prefs, {"Band", 0, 5, 4, 30, 0, 0.1f, 20, 0});
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    EXPECT_FALSE(inv->inventoryButtonLevelUp->activeSelf());  // level 10: no level-up at all
    EXPECT_FALSE(inv->inventoryButtonLevelUpNoMoney->activeSelf());
    EXPECT_FALSE(inv->inventoryStatHp->gameObject().activeSelf());  // Hp 0 hides the life row
    EXPECT_FALSE(inv->inventoryStatAbility->gameObject().activeSelf());
    inv->SelectItemFromInventory(1);
    EXPECT_TRUE(inv->inventoryButtonLevelUp->activeSelf());
    // The labels show worked-out values, not the stored ones: Hp 30 reads "+35" and Ability 0.1
    // reads "-0.12s".
    EXPECT_EQ(inv->inventoryStatHp->text, "+35");
    EXPECT_EQ(inv->inventoryStatAbility->text, "-0.12s");
    EXPECT_EQ(inv->inventoryStatPhysResist->text, "+20% -> +40%");
}

TEST_F(InventoryFixture, EquipTheOnlyItemAndTakeItOffAgain) {
    // Rarity 2 and level 4 differ from the defaults, so this record can be told from the plain
    // Item(3) added later.
    const ItemRecord only = Item(3, 2, 4);
    AppendInventoryItem(ts.prefs, only);
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    EXPECT_TRUE(inv->inventoryButtonEquip->activeSelf());
    inv->EquipOnPerson();
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(inv->itemsObjectInventory.empty());
    EXPECT_EQ(Read(ts.prefs, WornItem("Avenger", 3)), 1);
    EXPECT_EQ(ReadWornItem(ts.prefs, "Avenger", 3), only);

    AppendInventoryItem(ts.prefs, Item(3));
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    EXPECT_FALSE(inv->inventoryButtonEquip->activeSelf());  // slot 3 is taken
    // Called despite the hidden button: the method itself must refuse a taken slot and keep the
    // item in the list.
    inv->EquipOnPerson();
    EXPECT_EQ(Count(), 1);

    inv->SelectItemOnPerson(3);
    inv->RemoveItemFromPerson();
    EXPECT_EQ(Read(ts.prefs, WornItem("Avenger", 3)), 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ReadInventoryItem(ts.prefs, 1), only);  // appended at the end, same nine fields
    inv->RemoveItemFromPerson();                      // nothing selected: refused
    EXPECT_EQ(Count(), 2);
}

TEST_F(InventoryFixture, SteppingWrapsBothWaysAndRestartsAtTheReopenedSlot) {
    inv->OpenInventory(0);
    inv->PrevInSquad();
    EXPECT_EQ(inv->tempHeroInventory, 2);
    inv->NextInSquad();
    EXPECT_EQ(inv->tempHeroInventory, 0);
    inv->NextInSquad();
    inv->NextInSquad();
    EXPECT_EQ(inv->tempHeroInventory, 2);
    inv->CloseInventory();
    inv->OpenInventory(0);
    // Gives 1 only if reopening reset the position; going on from slot 2 would wrap to 0.
    inv->NextInSquad();
    EXPECT_EQ(inv->tempHeroInventory, 1);
    EXPECT_EQ(inv->inventoryNameHero ? inv->inventoryNameHero->text : "Assassin", "Assassin");
}

TEST_F(InventoryFixture, NineLevelUpsCost511AndATenthIsRefused) {
    Write(ts.prefs, AllCrystal, 600);
    AppendInventoryItem(ts.prefs, Item(0));
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    // Nine calls raise level 1 to 10. The tenth must change neither the level, the crystals nor
    // the mission counts.
    for (int i = 0; i < 10; ++i) inv->LevelUpItem();
    EXPECT_EQ(Read(ts.prefs, ItemLvl(0)), 10);
    EXPECT_EQ(Read(ts.prefs, AllCrystal), 600 - 511);
    EXPECT_EQ(Read(ts.prefs, Mission(2)), 511);
    EXPECT_EQ(Read(ts.prefs, Mission(5)), 9);
}

TEST_F(InventoryFixture, ForgeAtFullChanceFromEpicSevenGivesALegendaryOne) {
    Write(ts.prefs, AllCrystal, 6000);
    AppendInventoryItem(ts.prefs, Item(4, 3, 7));
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    inv->OpenRarityItem();
    EXPECT_EQ(inv->tempPercent, 100);
    EXPECT_EQ(inv->tempCell, 5000);
    inv->IncreaseRarity();
    const ItemRecord item = ReadInventoryItem(ts.prefs, 0);
    EXPECT_EQ(item.Rarity, 4);
    EXPECT_EQ(item.Lvl, 1);
    // Hp is rolled, so only its range is fixed: at Level 20 from 120 up to, but not including,
    // 240.
    EXPECT_GE(item.Hp, 5 * 20 + 20);  // the Legendary row at Level 20
    EXPECT_LT(item.Hp, 10 * 20 + 40);
    EXPECT_GE(item.Damage, 67);  // round(5 * 20 / 1.5)
    EXPECT_FLOAT_EQ(item.Ability, 0.2f);
    EXPECT_EQ(item.Phys, 4);
    EXPECT_EQ(item.Mag, 6);
    EXPECT_EQ(Read(ts.prefs, AllCrystal), 1000);
    EXPECT_EQ(Read(ts.prefs, Mission(8)), 1);
}

TEST_F(InventoryFixture, ForgeChanceAndPrice) {
    Write(ts.prefs, AllCrystal, 50);
    AppendInventoryItem(ts.prefs, Item(4, 0, 3));
    inv->OpenInventory(0);
    inv->SelectItemFromInventory(0);
    inv->OpenRarityItem();
    ASSERT_TRUE(inv->rarityCreateSlider);
    inv->rarityCreateSlider->value = 37.5f;
    // The slider is set directly, so this call is what brings the chance and the price up to date.
    // 37.5 rounds up to 38, and at this rarity the price equals the percentage.
    inv->ChangePercentRarity();
    EXPECT_EQ(inv->tempPercent, 38);
    EXPECT_EQ(inv->tempCell, 38);

    inv->rarityCreateSlider->value = 100;  // 100 crystals: not affordable with 50
    inv->ChangePercentRarity();
    inv->IncreaseRarity();
    EXPECT_EQ(Read(ts.prefs, AllCrystal), 50);
    EXPECT_EQ(Read(ts.prefs, ItemRarity(0)), 0);

    inv->rarityCreateSlider->value = 0;  // p = 0: free and always fails
    inv->ChangePercentRarity();
    // Repeated because the outcome is a matter of chance; one failure would say little about a
    // chance of zero. Failing must also leave level 3 as it was.
    for (int i = 0; i < 20; ++i) inv->IncreaseRarity();
    EXPECT_EQ(Read(ts.prefs, AllCrystal), 50);
    EXPECT_EQ(Read(ts.prefs, ItemRarity(0)), 0);
    EXPECT_EQ(Read(ts.prefs, ItemLvl(0)), 3);
}

}  // namespace
}  // namespace tf
