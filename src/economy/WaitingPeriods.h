#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "economy/WaitingPeriod.h"
#include "engine/Routine.h"

namespace tf {

class Component;
class Log;
class PreferenceStore;
struct Services;

// Every waiting period of the menu and the rules they share: the timer clock, the stored
// form, the period start, the loading at SetupTimer, the background handler and the
// countdowns.
//
// Time: every wait is measured in universal instants of the platform's timer clock, which a
// change of the device clock does not move; local time appears only in the stored text form
// and the start markers. An end time found more than its period's length ahead of now (the
// clock was re-anchored backwards) is brought back to now + length, so no feature locks the
// player out for longer than one period.
class WaitingPeriods {
public:
    // Countdowns run as routines of `host`; keys and clocks come from the services, asked
    // for when needed (a scene sets them after its parts are made).
    void Attach(Component& host, std::function<Services*()> services);
    bool Attached() const { return host && services && services(); }

    // Registers a period; the reference stays valid for the life of this object.
    WaitingPeriod& Add(WaitingPeriod row);
    WaitingPeriod* Find(std::string_view name);
    const std::deque<WaitingPeriod>& All() const { return rows; }

    // ---- clocks and the stored form
    DateTime Now() const;                  // the timer clock, universal
    std::string DeviceNowText() const;     // the device's date and time as text (start markers)
    void WriteTimestamp(const TextKey& key, DateTime universal);
    DateTime ReadTimestamp(const TextKey& key, DateTime defaultValue);

    // ---- one period
    // The end time in memory from the end key, now + length when none is stored; an end key
    // that read "0" is written at once, an end time too far ahead is capped and written.
    void Load(WaitingPeriod& p);
    // No lock-out: an end time in memory more than the period's length ahead of `now` becomes
    // now + length, written and logged. True when it was capped.
    bool Cap(WaitingPeriod& p, DateTime now);
    // Starts the period: the end time now + length unless the marker says one is already
    // stored, the marker set, the end time loaded, the countdown restarted.
    void Start(WaitingPeriod& p);
    // A repeating period at SetupTimer: a new one begins when the marker is empty
    // (onNewPeriod, then the end time now + length), otherwise onSamePeriod; in both cases
    // the marker is set, the end time loaded and the countdown restarted.
    void BeginOrContinue(WaitingPeriod& p);
    // The period's countdown (SetupAd…Time): the recorded one is cancelled first.
    void RestartCountdown(WaitingPeriod& p);
    // Hides the panels; while the marker is set, shows them and restarts the countdown.
    void RefreshPanel(WaitingPeriod& p);
    // True while the period runs. One whose end time has passed unseen (its countdown waits
    // for a panel) is settled here first, as its countdown would.
    bool IsRunning(WaitingPeriod& p);
    // What a countdown does when the end time has passed (panel and silent kinds).
    void Reset(WaitingPeriod& p);

    // ---- all periods
    // SetupTimer step 1: every end time in memory, in the game's order, the clock read anew
    // for each.
    void LoadAll();
    // The cap of every end time in memory, in the game's order: the clock was set anew while
    // they ran (a network date moved it back).
    void CapAll();
    // The background handler (also run when the game quits): every end time in memory to its
    // end key, in the game's order.
    void StoreAll();
    // Every repeating period, in the game's order (missions, then the prison).
    void BeginOrContinueAll();

private:
    Routine PanelCountdown(WaitingPeriod& p);
    Routine RepeatingCountdown(WaitingPeriod& p);
    Routine SilentCountdown(WaitingPeriod& p);
    void WriteLabels(WaitingPeriod& p, const std::string& text);
    PreferenceStore& Prefs() const;
    Log& log() const;

    Component* host = nullptr;
    std::function<Services*()> services;
    std::deque<WaitingPeriod> rows;  // a deque: rows never move once added
};

}  // namespace tf
