#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/RewardedVideo.h"
#include "platform/Services.h"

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
    if (rarity == 2) return rarityEpic;
    if (rarity == 1) return rarityRare;
    return rarityCommon;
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
    if (hooks.ClearVideoRewardFlags) hooks.ClearVideoRewardFlags();
    if (services && services->ads) services->ads->Show();
    adsFreeBattle = true;
}

}  // namespace tf
