/*
 * Keeps the table of waiting periods and carries each one from start through countdown to end. The
 * stored start marker tells whether a period runs; the end time exists both in the preferences and
 * in the row, where the countdowns read it. Starting a period writes the stored values, loads the
 * end time into the row and then restarts the countdown, in that order. Attach must come before
 * anything that touches preferences, clock or log.
 */
#include "economy/WaitingPeriods.h"

#include <array>
#include <vector>

#include "economy/Timestamp.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace tf {
namespace {

// The order in which SetupTimer loads the end times and the background handler stores them.
constexpr std::array<std::string_view, 9> kLoadOrder = {"Chest", "Mission", "Prison", "Pig", "Crystal",
                                                        "Arena", "Daily", "Roulet", "DoubleReward"};
constexpr std::array<std::string_view, 9> kStoreOrder = {"Chest", "Mission", "Prison", "Crystal", "Arena",
                                                         "Daily", "Pig", "Roulet", "DoubleReward"};
constexpr std::array<std::string_view, 2> kRepeatingOrder = {"Mission", "Prison"};

// A name without a registered row is skipped. The pointers lead into the deque itself, so changes
// made through them reach the table.
template <std::size_t N>
std::vector<WaitingPeriod*> InOrder(std::deque<WaitingPeriod>& rows, const std::array<std::string_view, N>& order) {
    std::vector<WaitingPeriod*> out;
    for (std::string_view name : order)
        for (auto& r : rows)
            if (r.name == name) out.push_back(&r);
    // Rows the game's order does not name come last, as registered.
    for (auto& r : rows) {
        bool named = false;
        for (std::string_view name : order) named = named || r.name == name;
        if (!named) out.push_back(&r);
    }
    return out;
}

}  // namespace

// The row holds addresses of scene fields that may still be null. A row without panels gives
// false, which would end a panel countdown at once.
bool WaitingPeriod::AnyPanelShown() const {
    for (SceneObject** panel : panels)
        if (panel && *panel && (*panel)->activeSelf()) return true;
    return false;
}

void WaitingPeriods::Attach(Component& h, std::function<Services*()> s) {
    host = &h;
    services = std::move(s);
}

// The returned reference stays valid when more rows follow, because appending to a deque does not
// move its elements.
WaitingPeriod& WaitingPeriods::Add(WaitingPeriod row) {
    rows.push_back(std::move(row));
    return rows.back();
}

WaitingPeriod* WaitingPeriods::Find(std::string_view name) {
    for (auto& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

// These accessors dereference without a check, so the host and its services must be there before
// the first call.
PreferenceStore& WaitingPeriods::Prefs() const { return *services()->prefs; }
Log& WaitingPeriods::log() const { return host->world().log; }

DateTime WaitingPeriods::Now() const { return services()->clock->UniversalNow(); }

std::string WaitingPeriods::DeviceNowText() const { return services()->clock->DeviceNow().ToString(); }

void WaitingPeriods::WriteTimestamp(const TextKey& key, DateTime universal) {
    tf::WriteTimestamp(Prefs(), key, universal);
}

DateTime WaitingPeriods::ReadTimestamp(const TextKey& key, DateTime defaultValue) {
    return tf::ReadTimestamp(Prefs(), key, defaultValue, &log());
}

// ---- one period

void WaitingPeriods::Load(WaitingPeriod& p) {
    // A missing or damaged end time is replaced by one full length from now, even if no period
    // runs; the end time alone therefore does not show that one does.
    const DateTime now = Now();
    const DateTime full = now.AddSeconds(p.Length());
    bool stored = false;
    p.endTime = tf::ReadTimestamp(Prefs(), p.endKey, full, &log(), &stored);
    if (!stored) {
        // Written at once, so a first anchor survives a quit or a crash before the background.
        WriteTimestamp(p.endKey, p.endTime);
    } else {
        Cap(p, now);
    }
}

// An end time further ahead than a full length can arise when the clock has moved back or the
// length was shortened. It is pulled in to one length from now in memory and in the store; earlier
// end times, including past ones, stay untouched.
bool WaitingPeriods::Cap(WaitingPeriod& p, DateTime now) {
    const DateTime full = now.AddSeconds(p.Length());
    if (p.endTime <= full) return false;
    log().Warning("Waiting period " + p.name + ": the end time " + p.endKey.name + " lay " +
                  std::to_string(static_cast<long long>(p.endTime.SecondsSince(now))) +
                  " s ahead, more than its length; it ends in " + std::to_string(p.Length()) + " s");
    p.endTime = full;
    WriteTimestamp(p.endKey, p.endTime);
    return true;
}

void WaitingPeriods::Start(WaitingPeriod& p) {
    // The marker must be read before it is overwritten below. If it is already set, the stored end
    // time is kept, so starting a running period again does not extend it.
    if (Read(Prefs(), p.startMarker).empty()) WriteTimestamp(p.endKey, Now().AddSeconds(p.Length()));
    Write(Prefs(), p.startMarker, DeviceNowText());
    Load(p);
    RestartCountdown(p);
}

void WaitingPeriods::BeginOrContinue(WaitingPeriod& p) {
    // A set marker counts as the same period even if its end passed while the app was closed. Load
    // then yields a past end time, and the countdown begins the next period a frame later.
    if (Read(Prefs(), p.startMarker).empty()) {
        if (p.onNewPeriod) p.onNewPeriod();
        WriteTimestamp(p.endKey, Now().AddSeconds(p.Length()));
    } else if (p.onSamePeriod) {
        p.onSamePeriod();
    }
    Write(Prefs(), p.startMarker, DeviceNowText());
    Load(p);
    RestartCountdown(p);
}

void WaitingPeriods::RestartCountdown(WaitingPeriod& p) {
    // Stopping the recorded routine first keeps two countdowns from working on one row.
    // RepeatingCountdown calls this from within itself and relies on still being able to finish
    // its last steps.
    p.countdownHandle.Stop();
    p.countdownHandle = {};
    if (!host) return;
    switch (p.countdown) {
        case Countdown::none: return;
        case Countdown::panel: p.countdownHandle = host->StartRoutine(PanelCountdown(p)); return;
        case Countdown::repeating: p.countdownHandle = host->StartRoutine(RepeatingCountdown(p)); return;
        case Countdown::silent: p.countdownHandle = host->StartRoutine(SilentCountdown(p)); return;
    }
}

// The panels must be shown before the countdown restarts, because PanelCountdown ends as soon as
// it finds none shown.
void WaitingPeriods::RefreshPanel(WaitingPeriod& p) {
    for (SceneObject** panel : p.panels)
        if (panel && *panel) (*panel)->SetActive(false);
    if (Read(Prefs(), p.startMarker).empty()) return;
    for (SceneObject** panel : p.panels)
        if (panel && *panel) (*panel)->SetActive(true);
    RestartCountdown(p);
}

bool WaitingPeriods::IsRunning(WaitingPeriod& p) {
    if (Read(Prefs(), p.startMarker).empty()) return false;
    if (p.endTime > Now()) return true;
    // A panel countdown stops while its panel is hidden, so the end can pass with the marker still
    // set; the period is closed here instead. Other kinds count as running for as long as the
    // marker is set.
    if (p.countdown == Countdown::panel || p.countdown == Countdown::silent) {
        // Stopped first, so that the countdown does not reset the same period a second time.
        p.countdownHandle.Stop();
        Reset(p);
        return false;
    }
    return true;
}

// Leaves the end time alone: the emptied marker is what ends the period, and it makes the next
// Start write a new end time.
void WaitingPeriods::Reset(WaitingPeriod& p) {
    Write(Prefs(), p.startMarker, "");
    if (p.counter) Write(Prefs(), *p.counter, 0);
    for (SceneObject** panel : p.panels)
        if (panel && *panel) (*panel)->SetActive(false);
    if (p.running) *p.running = false;
    log().Info("Waiting period " + p.name + " ended");
}

// ---- all periods

void WaitingPeriods::LoadAll() {
    for (WaitingPeriod* p : InOrder(rows, kLoadOrder)) Load(*p);
}

void WaitingPeriods::CapAll() {
    for (WaitingPeriod* p : InOrder(rows, kLoadOrder)) Cap(*p, Now());
}

// Overwrites the stored end times with those in memory, so Load must have filled the rows before.
void WaitingPeriods::StoreAll() {
    for (WaitingPeriod* p : InOrder(rows, kStoreOrder)) WriteTimestamp(p->endKey, p->endTime);
}

void WaitingPeriods::BeginOrContinueAll() {
    // InOrder also returns the rows it has no name for, so the kind must be tested here.
    for (WaitingPeriod* p : InOrder(rows, kRepeatingOrder))
        if (p->countdown == Countdown::repeating) BeginOrContinue(*p);
}

// ---- countdowns

void WaitingPeriods::WriteLabels(WaitingPeriod& p, const std::string& text) {
    for (Label** label : p.labels)
        if (label && *label) (*label)->text = text;
}

// Looks at the clock twice a second instead of counting down, so a changed clock or end time shows
// at the next look. If the panels are hidden it ends without a reset, and RefreshPanel or
// IsRunning picks the period up later.
Routine WaitingPeriods::PanelCountdown(WaitingPeriod& p) {
    while (p.AnyPanelShown()) {
        const int64_t remaining = p.endTime.Ticks() - Now().Ticks();
        if (remaining > 0) {
            WriteLabels(p, CountdownText(remaining));
            co_await Wait(0.5);
            continue;
        }
        co_await NextFrame();
        Reset(p);
        co_return;
    }
}

Routine WaitingPeriods::RepeatingCountdown(WaitingPeriod& p) {
    while (true) {
        const int64_t remaining = p.endTime.Ticks() - Now().Ticks();
        if (remaining > 0) {
            WriteLabels(p, CountdownText(remaining));
            co_await Wait(0.5);
            continue;
        }
        // Keeps at least a frame between two periods, even with a length of 0.
        co_await NextFrame();
        // The next period counts from now, not from the old end: a daily one that ran out 100 s
        // ago still gets its full 86400 s.
        WriteTimestamp(p.endKey, Now().AddSeconds(p.Length()));
        Write(Prefs(), p.startMarker, DeviceNowText());
        Load(p);
        log().Info("Waiting period " + p.name + " ended; the next one has begun");
        // The new countdown replaces this one, which ends right after the period's own work.
        RestartCountdown(p);
        // Runs last, so the new period's work already finds the new end time and marker in place.
        if (p.onNewPeriod) p.onNewPeriod();
        co_return;
    }
}

// Needs no panel and runs on unseen. `running` is set even if the end has already passed, and
// Reset clears it a frame later.
Routine WaitingPeriods::SilentCountdown(WaitingPeriod& p) {
    if (p.running) *p.running = true;
    while (p.endTime > Now()) co_await Wait(0.5);
    co_await NextFrame();
    Reset(p);
}

}  // namespace tf
