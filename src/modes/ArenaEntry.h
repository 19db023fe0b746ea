#pragma once
#include <vector>

#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct Label;
struct WaitingPeriod;

// The arena entry: its window with the attempts line, the connection and squad checks, the
// limited attempts of one arena period and the cool-down panel that covers the start button
// while the period runs (a waiting period of economy/Timers), and the explanation panels.
class ArenaEntry : public MenuPart {
public:
    explicit ArenaEntry(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void OpenArena();
    void TryStartArena();
    void StartArena();
    void CloseArena();
    void CloseNotWiFi();
    void OpenArenaInformation(int countArena);
    void CloseArenaInformation();
    // The arena countdown (the recorded one is cancelled first).
    void SetupAdArenaTime();

    int attemptsPerDay = 1;
    int freeArenaSeconds = 3600;

    SceneObject* windowArena = nullptr;
    SceneObject* windowArenaInformation = nullptr;
    std::vector<SceneObject*> arenaInformation;  // one explanation panel per topic
    Label* attepts = nullptr;                    // the attempts line
    SceneObject* freeArenaButton = nullptr;      // the cool-down panel over the start button
    Label* freeArenaTime = nullptr;

    WaitingPeriod* arena = nullptr;  // null in a scene without the waiting periods
};

}  // namespace tf
