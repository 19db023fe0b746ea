#pragma once
#include "menukit/MenuPart.h"

namespace tf {

struct Label;
struct Picture;

// The piggy bank: gold gathers with the time since the bank was last emptied, up to a
// maximum that grows with the level. Computed at every SetupTimer; taking (single or, after
// a video, doubled) empties it and starts the accumulation again.
class PiggyBank : public MenuPart {
public:
    explicit PiggyBank(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void CreatePig();
    void OpenPig();
    void ClosePig();
    void TakeFromPig();
    // The doubled take, when the rewarded video for the piggy bank has been watched.
    void TakeFromPigDoubled();

    int freePigSecondsMax = 28800;  // the bank is full after this many seconds
    int countSecondPig = 0;
    int pigResult = 0;
    int pigMaxResult = 0;
    SceneObject* windowPig = nullptr;
    Label* pigResultTxt = nullptr;
    Label* pigMaxRewardTxt = nullptr;
    Picture* pigResultSlider = nullptr;  // the bar: its fill is pigResult / pigMaxResult

private:
    // Books `amount` with its flight and counter; false (and a log line) when the bank is empty.
    bool Pay(const char* operation, int amount);
    void RestartAccumulation();
};

// pigMaxResult / freePigSecondsMax × countSecondPig in single precision, left to right, to the
// nearest integer with halves to even.
int PigResult(int pigMaxResult, int freePigSecondsMax, int countSecondPig);

}  // namespace tf
