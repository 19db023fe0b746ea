/*
 * Picks the hero list, card frame, border and colour for a pool or rarity number, and starts the
 * video that doubles a battle's reward. Unknown numbers get the common look. Hero and item
 * rarities count differently: 2 is epic for a hero frame but rare for an item border or colour.
 */
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/RewardedVideo.h"
#include "platform/Services.h"
#include "roster/HeroesWindow.h"

namespace tf {

const std::vector<std::string>& MainMenu::HeroNames(HeroPool pool) const {
    switch (pool) {
        case HeroPool::common: return allCommonHeroes;
        case HeroPool::rare: return allRareHeroes;
        case HeroPool::epic: return allEpicHeroes;
        case HeroPool::epicNeutral: return allEpicNeutralHeroes;
    }
    return allCommonHeroes;
}

std::string MainMenu::HeroFrame(int rarity) const {
    // The heroes window owns the card frames when the scene has one.
    const HeroesWindow* heroes = Part<HeroesWindow>();
    // Each frame falls back on its own: if the window sets only rarityEpic, the other two come
    // from the menu.
    const std::string& common = heroes && !heroes->rarityCommon.empty() ? heroes->rarityCommon : rarityCommon;
    const std::string& rare = heroes && !heroes->rarityRare.empty() ? heroes->rarityRare : rarityRare;
    const std::string& epic = heroes && !heroes->rarityEpic.empty() ? heroes->rarityEpic : rarityEpic;
    if (rarity == 2) return epic;
    if (rarity == 1) return rare;
    return common;
}

std::string MainMenu::ItemBorder(int rarity) const {
    switch (rarity) {
        case 1: return borderMagic;
        case 2: return borderRare;
        case 3: return borderEpic;
        case 4: return borderLegendary;
        default: return borderCommon;
    }
}

Color MainMenu::ItemColour(int rarity) const {
    switch (rarity) {
        case 1: return itemMagic;
        case 2: return itemRare;
        case 3: return itemEpic;
        case 4: return itemLegendary;
        default: return itemCommon;
    }
}

void MainMenu::ShowBattleRewardVideo() {
    if (hooks.ShowBattleRewardVideo) {
        hooks.ShowBattleRewardVideo();
        return;
    }
    // Reached only when no part has set the hook. The flag below is set after this clearing, so
    // nothing reset here can undo it.
    if (hooks.ClearVideoRewardFlags) hooks.ClearVideoRewardFlags();
    if (services && services->ads) services->ads->Show();
    adsFreeBattle = true;
}

}  // namespace tf
