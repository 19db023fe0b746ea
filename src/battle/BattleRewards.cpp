#include <string>

#include "battle/BattleLogic.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {

// The reward rules are hooks for now: the round calls them at the moments they belong to.

void BattleLogic::ApplyRewardChances() {}

void BattleLogic::SetupReward() {}

void BattleLogic::SetupLoseGold() {
    if (!rewardGold_lose) return;
    const int forLevel = menu ? menu->ForLevel() : 25;
    rewardGold_lose->text = std::to_string((forLevel * Read(Prefs(), SaveKeys::Level) + 100) / 2);
}

void BattleLogic::TakeRewarding() {}

void BattleLogic::TakeRewardAds() {}

void BattleLogic::SetupDoubleReward() {}

}  // namespace tf
