#pragma once
#include <functional>
#include <vector>

namespace tf {

// The menu's start-up, in the order it runs. Parts hook their work into a step with
// `menu.startup.At(step, fn)`; the hooks of one step run in the order parts were created.
// A step nobody hooks does nothing (the part that owns it is not there).
enum class MenuStep {
    // ---- when the menu controller is created (after the battle controller's first-run reset)
    frameRate,         // 60 frames a second, the screen never sleeps
    statistics,        // collection on when IsPrivacyRead is 1
    music,             // InstMusicMenu
    modeButtons,       // the mode buttons hidden by player level (game modes)
    notifications,     // cancel all, the channel one frame later, the 15 reminders
    settingsControls,  // sliders, volume pictures and the notification switch
    // ---- before the menu's first frame
    ads,               // the video service initialised, the first video requested (waiting periods)
    counters,          // SetupGoldAndCrystal
    videoChecks,       // the video-button check every second, the reload check every 10 s (waiting periods)
    prisonCounters,    // the prison counters (game modes)
    language,          // SwitchLanguage
    hideLoading,       // windowLoading hidden
    timers,            // SetupTimer: daily reward, piggy bank, missions, prison period (waiting periods)
    count
};
inline constexpr MenuStep kFirstFrameSteps = MenuStep::ads;

class MenuStartup {
public:
    void At(MenuStep step, std::function<void()> fn) { hooks[static_cast<int>(step)].push_back(std::move(fn)); }
    // Runs the steps from `from` up to (not including) `to`.
    void Run(MenuStep from, MenuStep to) {
        for (int s = static_cast<int>(from); s < static_cast<int>(to); ++s)
            for (auto& fn : hooks[s]) fn();
    }
    bool Hooked(MenuStep step) const { return !hooks[static_cast<int>(step)].empty(); }

private:
    std::vector<std::function<void()>> hooks[static_cast<int>(MenuStep::count)];
};

}  // namespace tf
