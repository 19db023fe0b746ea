#pragma once
#include <string>

#include "economy/WaitingPeriods.h"
#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct Label;

// The menu's waiting periods: the free chest, crystals, spins and doubled battle reward (each
// for a rewarded video), the piggy bank, the daily reward and the mission set; the game modes
// add the arena and the prison to `periods`. SetupTimer reloads them at the menu's start and
// on every return from the background; going to the background (or quitting) stores them.
class Timers : public MenuPart {
public:
    explicit Timers(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;
    void OnPause(bool paused) override;
    // A timer clock set anew since the last look (a network date) caps the end times at once.
    void Update() override;

    void SetupTimer();
    void WriteTimestamp(const TextKey& key, DateTime universal) { periods.WriteTimestamp(key, universal); }
    DateTime ReadTimestamp(const TextKey& key, DateTime defaultValue) { return periods.ReadTimestamp(key, defaultValue); }
    // The countdowns of one period each (the recorded one is cancelled first).
    void SetupAdChestTime() { periods.RestartCountdown(chest); }
    void SetupAdCrystalTime() { periods.RestartCountdown(crystal); }
    void SetupAdRouletTime() { periods.RestartCountdown(roulet); }
    void SetupAdDoubleRewardTime() { periods.RestartCountdown(doubleReward); }
    void SetupAdMissionTime() { periods.RestartCountdown(mission); }
    void SetupAdPigTime() { periods.RestartCountdown(pig); }
    // The result windows' double-reward panels, shown while that period runs.
    void OpenFreeDoubleReward() { periods.RefreshPanel(doubleReward); }

    // ---- lengths in seconds
    int freeChestSeconds = 28800;
    int freeCrystalSeconds = 86400;
    int freeRouletSeconds = 86400;
    int freeDoubleRewardSeconds = 86400;
    int freePigSeconds = 3600;
    int freeDailySeconds = 86400;
    int freeMissionSeconds = 86400;

    // ---- cool-down panels and labels (the double reward's panels are the menu's, on the result windows)
    SceneObject* freeChestButton = nullptr;
    SceneObject* freeCrystalButton = nullptr;
    SceneObject* freeRouletButton = nullptr;
    Label* freeChestTime = nullptr;
    Label* freeCrystalTime = nullptr;
    Label* freeRouletTime = nullptr;
    Label* freeDoubleRewardTime_win = nullptr;
    Label* freeDoubleRewardTime_lose = nullptr;
    Label* freeMissionTime = nullptr;
    SceneObject* freePigButton = nullptr;  // the piggy-bank button on the menu
    bool isPigTime = false;                // the piggy-bank countdown runs

    WaitingPeriods periods;
    WaitingPeriod& chest;
    WaitingPeriod& crystal;
    WaitingPeriod& roulet;
    WaitingPeriod& doubleReward;
    WaitingPeriod& pig;
    WaitingPeriod& daily;
    WaitingPeriod& mission;

private:
    void SetupPigButton();
    int clockAnchorings = 0;  // the clock's count when the end times were last checked
};

}  // namespace tf
