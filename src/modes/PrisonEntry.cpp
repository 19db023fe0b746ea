/*
 * Opens the prison window and starts prison battles, with a stored count of levels, LevelPrison,
 * that closes the prison once it reaches kLevelsPerPeriod. The waiting period added in the
 * constructor calls BeginPeriod, which sets the count back to 0.
 */
#include "modes/PrisonEntry.h"

#include "economy/Timers.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "modes/GameModes.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {

PrisonEntry::PrisonEntry(MenuHost& m) : MenuPart(m) {
    // Needs Timers to be in the menu already; without it prison stays null and no new period
    // begins through this part.
    if (Timers* timers = m.Part<Timers>())
        prison = &timers->periods.Add({.name = "Prison", .endKey = SaveKeys::AdsPrison,
                                       .startMarker = SaveKeys::AdsPrisonStart, .length = &freePrisonSeconds,
                                       .countdown = Countdown::repeating,
                                       .labels = {&freePrisonTime, &freePrisonTimeButton},
                                       .onNewPeriod = [this] { BeginPeriod(); }});
}

void PrisonEntry::RegisterMembers(MemberRegistry& m) {
    m.Field("freePrisonSeconds", &freePrisonSeconds);
    m.Field("windowPrison", &windowPrison);
    m.Field("freePrisonButton", &freePrisonButton);
    m.Field("freePrisonTime", &freePrisonTime);
    m.Field("freePrisonTimeButton", &freePrisonTimeButton);

    m.Operation("OpenPrison", [this] { OpenPrison(); });
    m.Operation("ClosePrison", [this] { ClosePrison(); });
    m.Operation("StartPrison", [this] { StartPrison(); });
    m.Operation("SetupAdPrisonTime", [this] { SetupAdPrisonTime(); });
}

// A new prison period: no level won yet, the prison open again.
void PrisonEntry::BeginPeriod() {
    // Written first, so that the counters are set up with the count already at 0.
    Write(Prefs(), SaveKeys::LevelPrison, 0);
    menu.SetupPrisonCounters();
    if (freePrisonButton) freePrisonButton->SetActive(false);
}

void PrisonEntry::SetupAdPrisonTime() {
    if (Timers* timers = menu.Part<Timers>(); timers && prison) timers->periods.RestartCountdown(*prison);
}

void PrisonEntry::OpenPrison() {
    ClickSound();
    // Decided anew at each opening; BeginPeriod also hides it if a period begins while the window
    // is open.
    if (freePrisonButton) freePrisonButton->SetActive(Read(Prefs(), SaveKeys::LevelPrison) >= kLevelsPerPeriod);
    OpenWindow(windowPrison);
}

void PrisonEntry::ClosePrison() {
    ClickSound();
    CloseWindow(windowPrison);
}

void PrisonEntry::StartPrison() {
    GameModes* modes = menu.Part<GameModes>();
    if (modes && (modes->RefuseWhileBusy("StartPrison") || !modes->CheckSquad("StartPrison"))) return;
    ClickSound();
    // Both flags are set before StartSetup, so a leftover arena flag cannot reach the battle.
    menu.isPrison = true;
    menu.isArena = false;
    CloseWindow(windowPrison);
    if (modes) modes->StartSetup();
}

}  // namespace tf
