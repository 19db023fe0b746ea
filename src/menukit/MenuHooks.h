#pragma once
#include <functional>

namespace tf {

// Operations of feature parts that the battle or other parts call through the menu. The
// part that owns one sets it when it is created; an empty hook does nothing, so the
// callers work before the part exists (and in scenes built without it).
struct MenuHooks {
    std::function<void(int countMission, int valueMission)> NewValueMissions;  // missions
    std::function<void(int chest)> CreateChest;                                // chests
    std::function<void()> OpenFreeDoubleReward;                                // waiting periods
    std::function<void()> ClearVideoRewardFlags;                               // videos: no pending reward
    std::function<void()> OpenHeroes;                                          // heroes window
    std::function<void()> SetupPrisonCounters;                                 // game modes
    std::function<void()> SetupDailyReward;                                    // daily reward (SetupTimer)
    std::function<void()> CreatePig;                                           // piggy bank (SetupTimer)
    std::function<void()> GetPigAdReward;  // piggy bank: the doubled-piggy-bank branch of a watched video
    std::function<void()> BotUpdateHeroes;  // game modes: the automatic hero update, from OpenHeroes
    std::function<void()> ShowBattleRewardVideo;               // videos: the doubled battle reward
    std::function<void(int pushTime)> SendNotification_daily;  // notifications
    std::function<void(int pushTime)> SendNotification_chest;  // notifications
    std::function<void()> StartLevel;  // the campaign button's entry (game modes)
};

}  // namespace tf
