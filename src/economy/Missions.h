#pragma once
#include <vector>

#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct Label;
struct Slider;

// The mission sets: nine running counters of the player's activity, five of them drawn as
// the set of each mission period with a target each. A mission whose counter has reached its
// target is marked when the set is shown; the player takes it, and the fifth take of a set
// gives a chest.
//
// Kinds: 0 gold gained, 1 crystals gained, 2 crystals paid, 3 gold paid for hero level-ups,
// 4 hero level-ups, 5 item level-ups, 6 roulette spins, 7 battles won, 8 item rarity upgrades.
// States: 0 not in the set, 1 active, 2 reached (take button shown), 3 taken.
class Missions : public MenuPart {
public:
    explicit Missions(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void NewValueMissions(int countMission, int valueMission);
    void SetupNewMissions();
    void SetupOldMissions();
    void OpenMission();
    void TakePartMission(int countMission);
    void CloseMission();

    int KindCount() const { return static_cast<int>(allMissionsValue.size()); }
    // The target of a kind, with the two gold targets from the current Level.
    int Target(int kind) const;

    static constexpr int kSetSize = 5;

    // ---- scene
    std::vector<SceneObject*> allMissions;                 // per kind: its entry in the window
    std::vector<SceneObject*> allMissionsCompleted;        // per kind: the "reached" mark
    std::vector<SceneObject*> allMissionsCompletedButton;  // per kind: the take button
    std::vector<Slider*> allMissionsSlider;                // per kind: progress bar
    std::vector<Label*> allMissionsText;                   // per kind: progress text
    // Per kind: the target; entries 0 and 3 are recomputed from the player level.
    std::vector<int> allMissionsValue{0, 20, 30, 0, 5, 5, 3, 10, 1};
    SceneObject* checkMissionReward = nullptr;
    SceneObject* windowMission = nullptr;

    // ---- working values
    std::vector<int> tempNumberMission;
    int rndMission = 0;
    int tempPartMission = 0;

private:
    void RecomputeTargets();
    bool KnownKind(int kind, const char* operation) const;
    static void Show(SceneObject* o, bool shown);
    template <class T>
    static T* At(const std::vector<T*>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
    }
};

}  // namespace tf
