#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/RoutineHandle.h"
#include "platform/DateTime.h"
#include "profile/SaveKeys.h"

namespace tf {

class SceneObject;
struct Label;

// How a period's countdown runs and what happens when its end time has passed.
enum class Countdown {
    none,       // no countdown: the feature reads the end time itself (daily reward)
    panel,      // runs while a cool-down panel is shown; at the end: marker emptied, counter 0, panels hidden
    repeating,  // runs always; at the end the next period starts at once (missions, prison)
    silent,     // no label; `running` is set while it runs; at the end the marker is emptied (piggy bank)
};

// One waiting period: a feature that comes back after a time. The rows are registered once
// (WaitingPeriods::Add) with pointers to the fields the scene sets; the end time in memory and
// the countdown handle are kept here.
struct WaitingPeriod {
    std::string name{};     // "Chest": the countdown is SetupAdChestTime
    TextKey endKey{};       // AdsChest: the end time, 64-bit decimal text
    TextKey startMarker{};  // AdsChestStart: empty while no period runs
    const int* length = nullptr;  // the period's length in seconds (freeChestSeconds)
    Countdown countdown = Countdown::none;
    std::vector<SceneObject**> panels{};  // cool-down panels over the feature's button
    std::vector<Label**> labels{};       // where the countdown writes the remaining time
    const IntKey* counter = nullptr;    // uses in this period (AddCrystal), 0 when it ends
    int limit = 0;                      // uses that start the period (0: the first use does)
    const int* limitField = nullptr;    // a limit the scene sets (attemptsPerDay), instead of `limit`
    bool* running = nullptr;            // set while a silent countdown runs (isPigTime)
    // Repeating periods: the new period's own work (a new mission set, LevelPrison = 0), run
    // when a period begins at SetupTimer and after the countdown has started the next one.
    std::function<void()> onNewPeriod{};
    // Repeating periods: SetupTimer found one running (the stored mission set is shown).
    std::function<void()> onSamePeriod{};

    // ---- in memory
    DateTime endTime{};            // universal
    RoutineHandle countdownHandle{};

    int Length() const { return length ? *length : 0; }
    int Limit() const { return limitField ? *limitField : limit; }
    bool AnyPanelShown() const;
};

}  // namespace tf
