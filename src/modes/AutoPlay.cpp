#include "modes/AutoPlay.h"

#include <vector>

#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "items/ItemInformation.h"
#include "menukit/MenuHost.h"
#include "modes/GameModes.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"
#include "roster/HeroesWindow.h"

namespace tf {
namespace {

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

AutoPlay::AutoPlay(MenuHost& m) : MenuPart(m) {
    m.hooks.BotUpdateHeroes = [this] { BotUpdateHeroes(); };
}

void AutoPlay::RegisterMembers(MemberRegistry& m) {
    m.Field("btnBot", &btnBot);
    m.Operation("StartLevelBot", [this] { StartLevelBot(); });
    m.Operation("BotUpdateHeroes", [this] { BotUpdateHeroes(); });
}

void AutoPlay::StartLevelBot() {
    GameModes* modes = menu.Part<GameModes>();
    if (modes && modes->RefuseWhileBusy("StartLevelBot")) return;
    // No squad check: the set-up of an empty squad is the battle's to report.
    menu.isBot = true;
    menu.isArena = menu.isPrison = false;
    Write(Prefs(), SaveKeys::isTutorEnd, 1);
    CloseTutors();
    ClickSound();
    if (modes) modes->StartSetup();
}

void AutoPlay::BotUpdateHeroes() {
    updateRoutine.Stop();
    updateRoutine = StartRoutine(BotUpdateHeroesRoutine());
}

bool AutoPlay::StillOn() {
    if (menu.isBot) return true;
    world().log.Info("Automatic play stopped between levels");
    return false;
}

Routine AutoPlay::BotUpdateHeroesRoutine() {
    co_await NextFrame();
    HeroesWindow* heroes = menu.Part<HeroesWindow>();
    Inventory* inventory = menu.Part<Inventory>();
    if (!heroes || !inventory) {
        world().log.Warning("Automatic play needs the hero roster and the inventory");
        co_return;
    }
    // Every card once, in a random order, levelled where the level can be bought.
    std::vector<int> cards;
    for (int i = 0; i < kHeroCards; ++i) cards.push_back(i);
    for (int i = 0; i < kHeroCards; ++i) {
        co_await Wait(kStepSeconds);
        if (!StillOn()) co_return;
        const int pick = menu.nextRandom.Range(0, static_cast<int>(cards.size()));
        const int number = cards[static_cast<std::size_t>(pick)];
        cards.erase(cards.begin() + pick);
        heroes->SetInfoHero(number);
        // The empty panel of a free slot hides both level-up buttons.
        if (Shown(heroes->btnUpdateOn)) heroes->LevelUp();
    }
    heroes->CloseHeroes();
    inventory->OpenInventory(0);

    for (int round = 0; round < kInventoryRounds; ++round) {
        // By index against the live length: putting an item on takes its entry out and
        // rebuilds the list.
        for (std::size_t i = 0; i < inventory->itemsObjectInventory.size(); ++i) {
            SceneObject* entry = inventory->itemsObjectInventory[i];
            if (ItemInformation* info = entry ? entry->GetComponent<ItemInformation>() : nullptr) info->SetupInfo();
            if (Shown(inventory->inventoryButtonEquip)) inventory->EquipOnPerson();
            co_await Wait(kStepSeconds);
            if (!StillOn()) co_return;
        }
        inventory->NextInSquad();
        co_await Wait(kStepSeconds);
        if (!StillOn()) co_return;
    }
    inventory->CloseInventory();
    if (GameModes* modes = menu.Part<GameModes>()) modes->StartLevel();
}

}  // namespace tf
