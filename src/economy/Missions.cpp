/*
 * Counts player activity per mission kind, draws a set of kinds for each period and rewards a
 * fully taken set. Counters, states and the reward flag live in the saved profile, while the scene
 * objects are redrawn from them. Timers calls SetupNewMissions or SetupOldMissions, depending on
 * whether a new period began. A counter that passes its target changes nothing by itself:
 * SetupOldMissions moves the mission to state 2, and only then does TakePartMission accept it. The
 * length of allMissionsValue decides how many kinds exist; the scene lists may be shorter or hold
 * nulls.
 */
#include "economy/Missions.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "economy/Chests.h"
#include "economy/Timers.h"
#include "engine/Members.h"
#include "engine/Saturating.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "profile/SaveKeys.h"

namespace tf {

// Timers has to exist before this part is built; otherwise the two period callbacks are not
// connected here.
Missions::Missions(MenuHost& m) : MenuPart(m) {
    if (Timers* timers = m.Part<Timers>()) {
        timers->mission.onNewPeriod = [this] { SetupNewMissions(); };
        timers->mission.onSamePeriod = [this] { SetupOldMissions(); };
    }
}

void Missions::RegisterMembers(MemberRegistry& m) {
    m.Field("allMissions", &allMissions);
    m.Field("allMissionsCompleted", &allMissionsCompleted);
    m.Field("allMissionsCompletedButton", &allMissionsCompletedButton);
    m.Field("allMissionsValue", &allMissionsValue);
    // A null label still adds an empty entry, so positions in the list keep matching the kinds.
    m.Computed("allMissionsText", MemberKind::list, [this] {
        MemberValue out = MemberValue::array();
        for (Label* l : allMissionsText) out.push_back(l ? MemberValue(l->text) : MemberValue());
        return out;
    });
    m.Computed("allMissionsSlider", MemberKind::list, [this] {
        MemberValue out = MemberValue::array();
        for (Slider* s : allMissionsSlider)
            out.push_back(s ? MemberValue{{"value", s->value}, {"max", s->maxValue}} : MemberValue());
        return out;
    });
    m.Field("checkMissionReward", &checkMissionReward);
    m.Field("windowMission", &windowMission);
    m.Field("tempNumberMission", &tempNumberMission);
    m.Field("rndMission", &rndMission);
    m.Field("tempPartMission", &tempPartMission);

    m.Operation("SetupNewMissions", [this] { SetupNewMissions(); });
    m.Operation("SetupOldMissions", [this] { SetupOldMissions(); });
    m.Operation("OpenMission", [this] { OpenMission(); });
    m.Operation("TakePartMission", [this](int k) { TakePartMission(k); });
    m.Operation("CloseMission", [this] { CloseMission(); });

    menu.hooks.NewValueMissions = [this](int k, int v) { NewValueMissions(k, v); };
}

void Missions::Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Guards the entry points that take a kind from outside, before it is used to form a save key.
// With nine kinds it accepts 0 to 8.
bool Missions::KnownKind(int kind, const char* operation) const {
    if (kind >= 0 && kind < KindCount()) return true;
    world().log.Warning(std::string(operation) + "(" + std::to_string(kind) + "): no such mission kind (0 to " +
                        std::to_string(KindCount() - 1) + "); nothing changed");
    return false;
}

// With forLevel 50 and Level 4, kind 0 needs 50 * 4 * 20 + 2000 = 6000 and kind 3 needs 50 * 4 *
// 10 + 1000 = 3000. Other kinds return their fixed table entry, and an unknown kind returns 0.
int Missions::Target(int kind) const {
    const int level = Read(Prefs(), SaveKeys::Level);
    if (kind == 0) return SaturateInt(int64_t{menu.forLevel} * level * 20 + 2000);
    if (kind == 3) return SaturateInt(int64_t{menu.forLevel} * level * 10 + 1000);
    return kind >= 0 && kind < KindCount() ? allMissionsValue[static_cast<std::size_t>(kind)] : 0;
}

// Both setups call this before reading allMissionsValue, because the level may have changed since
// the last time. The size check allows a table with fewer than four entries.
void Missions::RecomputeTargets() {
    for (int k : {0, 3})
        if (k < KindCount()) allMissionsValue[static_cast<std::size_t>(k)] = Target(k);
}

void Missions::NewValueMissions(int countMission, int valueMission) {
    if (!KnownKind(countMission, "NewValueMissions")) return;
    // Counts for kinds outside the current set too; SetupNewMissions clears them all, so that
    // progress does not carry into the next set.
    Add(Prefs(), SaveKeys::Mission(countMission), valueMission);
}

// Wipes the progress, state and reward flag of the previous set before drawing, so missions that
// were reached but not taken are lost here.
void Missions::SetupNewMissions() {
    Show(checkMissionReward, false);
    RecomputeTargets();
    Write(Prefs(), SaveKeys::MissionReward, 0);
    tempNumberMission.clear();
    for (int k = 0; k < KindCount(); ++k) {
        Write(Prefs(), SaveKeys::Mission(k), 0);
        tempNumberMission.push_back(k);
        Show(At(allMissions, k), false);
        Write(Prefs(), SaveKeys::MissionStatus(k), 0);
        Show(At(allMissionsCompleted, k), false);
        Show(At(allMissionsCompletedButton, k), false);
        const int target = allMissionsValue[static_cast<std::size_t>(k)];
        if (Slider* s = At(allMissionsSlider, k)) {
            s->value = 0;
            s->maxValue = static_cast<float>(target);
        }
        if (Label* t = At(allMissionsText, k)) t->text = "0 / " + std::to_string(target);
    }
    const int draws = std::min(kSetSize, KindCount());
    if (draws < kSetSize)
        world().log.Warning("SetupNewMissions: only " + std::to_string(KindCount()) + " mission kinds for a set of " +
                            std::to_string(kSetSize));
    // Draws without repeats by removing each drawn kind from the pool. From 0 to 8, index 3 draws
    // kind 3; the pool is then 0, 1, 2, 4 to 8, and index 3 would draw kind 4.
    for (int i = 0; i < draws; ++i) {
        rndMission = menu.nextRandom.Range(0, static_cast<int>(tempNumberMission.size()));
        const int kind = tempNumberMission[static_cast<std::size_t>(rndMission)];
        Write(Prefs(), SaveKeys::MissionStatus(kind), 1);
        Show(At(allMissions, kind), true);
        tempNumberMission.erase(tempNumberMission.begin() + rndMission);
    }
}

// Works in two passes: the first updates the bars and marks reached missions, the second draws
// from the resulting states. A mission reached just now therefore gets its take button in the same
// call.
void Missions::SetupOldMissions() {
    RecomputeTargets();
    for (int j = 0; j < KindCount(); ++j) {
        const int target = allMissionsValue[static_cast<std::size_t>(j)];
        const int value = Read(Prefs(), SaveKeys::Mission(j));
        Slider* bar = At(allMissionsSlider, j);
        if (bar) {
            bar->maxValue = static_cast<float>(target);
            // Only the bar is held at the target; the text shows the raw counter, so 25 of 20
            // reads "25 / 20" beside a full bar.
            bar->value = static_cast<float>(std::min(value, target));
        }
        // Only state 1 moves on. A kind outside the set stays at 0, and a taken one stays at 3 and
        // is not offered again.
        if (value >= target && Read(Prefs(), SaveKeys::MissionStatus(j)) == 1)
            Write(Prefs(), SaveKeys::MissionStatus(j), 2);
    }
    for (int k = 0; k < KindCount(); ++k) {
        Show(At(allMissions, k), false);
        const int state = Read(Prefs(), SaveKeys::MissionStatus(k));
        // A kind that is not in the set stays hidden, as its entry was switched off just above.
        if (state == 0) continue;
        if (Label* t = At(allMissionsText, k))
            t->text = std::to_string(Read(Prefs(), SaveKeys::Mission(k))) + " / " +
                      std::to_string(allMissionsValue[static_cast<std::size_t>(k)]);
        Show(At(allMissions, k), true);
        Show(At(allMissionsCompleted, k), state >= 2);
        // Shown for a reached mission in every set, also for a kind taken in an earlier one.
        Show(At(allMissionsCompletedButton, k), state == 2);
    }
    // Restores the mark from the profile, so a set that was already rewarded still shows it after
    // a reload.
    Show(checkMissionReward, Read(Prefs(), SaveKeys::MissionReward) == 1);
}

void Missions::OpenMission() {
    ClickSound();
    // An empty start marker leads to a fresh draw; otherwise the refresh brings states up to date
    // before the window appears.
    if (Read(Prefs(), SaveKeys::AdsMissionStart).empty())
        SetupNewMissions();
    else
        SetupOldMissions();
    Show(windowMission, true);
    InstSound(menu.windowOpenSnd);
}

void Missions::TakePartMission(int countMission) {
    if (!KnownKind(countMission, "TakePartMission")) return;
    const int state = Read(Prefs(), SaveKeys::MissionStatus(countMission));
    if (state != 2) {
        world().log.Warning("TakePartMission(" + std::to_string(countMission) + "): the mission is in state " +
                            std::to_string(state) + ", not reached; nothing taken");
        return;
    }
    ClickSound();
    InstSound(menu.getRewardSnd);
    LogUsage(UsageEvents::MissionCompleted, UsageEvents::numberMission, countMission);
    // Saved before the count below, so that this take is included in it.
    Write(Prefs(), SaveKeys::MissionStatus(countMission), 3);
    Show(At(allMissionsCompletedButton, countMission), false);
    tempPartMission = 0;
    // Counted anew from the saved states, so takes made in an earlier session of the same set
    // still count.
    for (int k = 0; k < KindCount(); ++k)
        if (Read(Prefs(), SaveKeys::MissionStatus(k)) == 3) ++tempPartMission;
    // The flag limits the chest to one per set; it returns to 0 in SetupNewMissions.
    if (tempPartMission == kSetSize && Read(Prefs(), SaveKeys::MissionReward) == 0) {
        Write(Prefs(), SaveKeys::MissionReward, 1);
        if (Chests* chests = menu.Part<Chests>()) chests->CreateChestOfKind(3);
        LogUsage(UsageEvents::DailyCompleted);
        Show(checkMissionReward, true);
    }
}

void Missions::CloseMission() {
    ClickSound();
    InstSound(menu.windowCloseSnd);
    Show(windowMission, false);
}

}  // namespace tf
