#include "menu/MenuPartList.h"

#include "economy/Chests.h"
#include "economy/DailyReward.h"
#include "economy/Missions.h"
#include "economy/PiggyBank.h"
#include "economy/RewardedVideos.h"
#include "economy/Roulette.h"
#include "economy/Timers.h"
#include "items/Inventory.h"
#include "menu/LanguageWindow.h"
#include "menu/MainMenu.h"
#include "menu/MenuNotifications.h"
#include "menu/SettingsWindow.h"
#include "modes/ArenaEntry.h"
#include "modes/ArenaRanking.h"
#include "modes/AutoPlay.h"
#include "modes/GameModes.h"
#include "modes/NameInput.h"
#include "modes/PrisonEntry.h"
#include "roster/HeroesWindow.h"

namespace tf {

// One line per part. The order is the order of their start-up hooks within a step and of
// their per-frame updates; keep it as listed.
void CreateMenuParts(MainMenu& menu) {
    // the menu shell's own parts
    menu.AddPart<MenuNotifications>();
    menu.AddPart<SettingsWindow>();
    menu.AddPart<LanguageWindow>();
    // the heroes window and card (roster/)
    menu.AddPart<HeroesWindow>();
    // the inventory, equipment and forge (items/)
    menu.AddPart<Inventory>();
    // the chests, waiting periods, videos and missions (economy/)
    menu.AddPart<Timers>();
    menu.AddPart<Chests>();
    menu.AddPart<Missions>();
    menu.AddPart<RewardedVideos>();
    // the daily reward, the roulette and the piggy bank (economy/)
    menu.AddPart<DailyReward>();
    menu.AddPart<Roulette>();
    menu.AddPart<PiggyBank>();
    // the game modes, arena, prison, ranking and automatic play (modes/)
    menu.AddPart<GameModes>();
    menu.AddPart<ArenaEntry>();
    menu.AddPart<PrisonEntry>();
    menu.AddPart<NameInput>();
    menu.AddPart<AutoPlay>();
    menu.AddPart<ArenaRanking>();
}

}  // namespace tf
