#pragma once
#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct Label;
struct WaitingPeriod;

// The prison entry: its window, the start of a prison level, and the prison period of
// economy/Timers, which begins again every freePrisonSeconds and sets LevelPrison to 0.
// Ten won prison levels close the prison until the next period: the finished panel covers
// the start button and shows the time left.
class PrisonEntry : public MenuPart {
public:
    explicit PrisonEntry(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void OpenPrison();
    void ClosePrison();
    void StartPrison();
    // The prison countdown (the recorded one is cancelled first).
    void SetupAdPrisonTime();

    // Won prison levels from which the prison is finished for the period.
    static constexpr int kLevelsPerPeriod = 10;

    int freePrisonSeconds = 86400;
    SceneObject* windowPrison = nullptr;
    SceneObject* freePrisonButton = nullptr;  // the finished panel over the start button
    Label* freePrisonTime = nullptr;
    Label* freePrisonTimeButton = nullptr;

    WaitingPeriod* prison = nullptr;  // null in a scene without the waiting periods

private:
    void BeginPeriod();
};

}  // namespace tf
