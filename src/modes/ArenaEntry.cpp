/*
 * Runs the arena window from opening to the start of a battle. TryStartArena checks for a running
 * battle, then the connection, then the squad, and only then counts an attempt in the stored
 * AddArena and passes on to StartArena, which sets the mode flags and leaves the set-up to
 * GameModes. The waiting period added in the constructor ties the attempt limit, the cool-down
 * panel and the countdown label together.
 */
#include "modes/ArenaEntry.h"

#include <string>

#include "economy/Timers.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "modes/GameModes.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/LocalText.h"
#include "profile/SaveKeys.h"

namespace tf {

ArenaEntry::ArenaEntry(MenuHost& m) : MenuPart(m) {
    // Timers must already be a part of the menu here, otherwise arena stays null and the later
    // uses skip the period. The period gets the addresses of the fields, because the panel and the
    // label are still null at this point.
    if (Timers* timers = m.Part<Timers>())
        arena = &timers->periods.Add({.name = "Arena", .endKey = SaveKeys::AdsArena,
                                      .startMarker = SaveKeys::AdsArenaStart, .length = &freeArenaSeconds,
                                      .countdown = Countdown::panel, .panels = {&freeArenaButton},
                                      .labels = {&freeArenaTime}, .counter = &SaveKeys::AddArena,
                                      .limitField = &attemptsPerDay});
}

void ArenaEntry::RegisterMembers(MemberRegistry& m) {
    m.Field("attemptsPerDay", &attemptsPerDay);
    m.Field("freeArenaSeconds", &freeArenaSeconds);
    m.Field("windowArena", &windowArena);
    m.Field("windowArenaInformation", &windowArenaInformation);
    m.Field("arenaInformation", &arenaInformation);
    m.Field("attepts", &attepts);
    m.Field("freeArenaButton", &freeArenaButton);
    m.Field("freeArenaTime", &freeArenaTime);

    m.Operation("OpenArena", [this] { OpenArena(); });
    m.Operation("TryStartArena", [this] { TryStartArena(); });
    m.Operation("StartArena", [this] { StartArena(); });
    m.Operation("CloseArena", [this] { CloseArena(); });
    m.Operation("CloseNotWiFi", [this] { CloseNotWiFi(); });
    m.Operation("OpenArenaInformation", [this](int countArena) { OpenArenaInformation(countArena); });
    m.Operation("CloseArenaInformation", [this] { CloseArenaInformation(); });
    m.Operation("SetupAdArenaTime", [this] { SetupAdArenaTime(); });
}

void ArenaEntry::SetupAdArenaTime() {
    if (Timers* timers = menu.Part<Timers>(); timers && arena) timers->periods.RestartCountdown(*arena);
}

void ArenaEntry::OpenArena() {
    ClickSound();
    // Written once here: the countdown that resets AddArena does not rewrite it.
    const int used = Read(Prefs(), SaveKeys::AddArena);
    // The line shows what is left, not what is used: with attemptsPerDay 3 and one attempt used it
    // ends in "2 / 3".
    if (attepts)
        attepts->text = LocalText(menu.services, "Number of attempts: ") + std::to_string(attemptsPerDay - used) + " / " +
                        std::to_string(attemptsPerDay);
    if (Timers* timers = menu.Part<Timers>(); timers && arena) {
        timers->periods.RefreshPanel(*arena);
    } else if (freeArenaButton) {
        // Without a waiting period nothing would ever lift the cool-down panel, so it is taken off
        // the start button.
        freeArenaButton->SetActive(false);
    }
    OpenWindow(windowArena);
}

void ArenaEntry::TryStartArena() {
    ClickSound();
    GameModes* modes = menu.Part<GameModes>();
    if (modes && modes->RefuseWhileBusy("TryStartArena")) return;
    // A missing device service counts as no connection.
    if (!services().device || !services().device->InternetReachable()) {
        world().log.Info("TryStartArena refused: no internet connection");
        OpenWindow(menu.windowNoInternet);
        return;
    }
    // The squad check stands before the count, so a refused start costs no attempt.
    if (modes && !modes->CheckSquad("TryStartArena")) return;
    // With the default attemptsPerDay of 1, a result of 1 already starts the waiting period.
    const int used = Add(Prefs(), SaveKeys::AddArena, 1);
    if (used >= attemptsPerDay) {
        if (Timers* timers = menu.Part<Timers>(); timers && arena) timers->periods.Start(*arena);
    }
    CloseWindow(windowArena);
    StartArena();
}

void ArenaEntry::StartArena() {
    GameModes* modes = menu.Part<GameModes>();
    // Checked again because StartArena is also registered as an operation of its own.
    if (modes && modes->RefuseWhileBusy("StartArena")) return;
    menu.isArena = true;
    menu.isPrison = false;
    if (modes) modes->StartSetup();
}

void ArenaEntry::CloseArena() {
    ClickSound();
    CloseWindow(windowArena);
}

void ArenaEntry::CloseNotWiFi() {
    ClickSound();
    CloseWindow(menu.windowNoInternet);
}

void ArenaEntry::OpenArenaInformation(int countArena) {
    ClickSound();
    // The range is tested while the number is still signed; a negative one cast to size_t would
    // become a huge index. Three panels allow 0 to 2.
    if (countArena < 0 || countArena >= static_cast<int>(arenaInformation.size())) {
        world().log.Info("OpenArenaInformation refused: no explanation panel " + std::to_string(countArena));
        return;
    }
    // All panels go off first, so at most the chosen one is visible.
    for (SceneObject* panel : arenaInformation)
        if (panel) panel->SetActive(false);
    if (SceneObject* panel = arenaInformation[static_cast<std::size_t>(countArena)]) panel->SetActive(true);
    OpenWindow(windowArenaInformation);
}

void ArenaEntry::CloseArenaInformation() {
    ClickSound();
    CloseWindow(windowArenaInformation);
}

}  // namespace tf
