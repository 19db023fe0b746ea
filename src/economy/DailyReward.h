#pragma once
#include <vector>

#include "menukit/MenuPart.h"

namespace tf {

struct Label;

// The seven-day login reward: offered once per daily period after the tutorial; claiming
// books the day's reward, advances the day (held at the seventh) and starts the next period.
class DailyReward : public MenuPart {
public:
    explicit DailyReward(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void SetupDailyReward();
    void TakeDailyReward();

    int dailyGold = 0;  // the day-1 gold base, computed when the window opens
    SceneObject* windowDaily = nullptr;
    Label* daily_text = nullptr;
    std::vector<SceneObject*> daily_check, daily_back, daily_focus;
    std::vector<SceneObject*> dailyGift;  // the flying icons start at these
    Label* dailyGold_1 = nullptr;
    Label* dailyGold_2 = nullptr;

    // The window is on offer: set when it is shown, cleared by the claim, so one offer is
    // booked once however often the button is pressed before the window hides.
    bool isDailyOffered = false;

private:
    Routine HideDailyWindow();
    int DayIndex();  // the stored DailyCount, clamped to 0..6 (a damaged value is logged and rewritten)
    int goldDay1 = 0, goldDay4 = 0;  // the amounts written into the two gold labels
    RoutineHandle hideHandle;
};

}  // namespace tf
