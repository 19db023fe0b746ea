/*
 * Turns the time since the last emptying into gold and pays it out, once or doubled. CreatePig
 * derives the elapsed seconds from the pig period's end and leaves the amount in pigResult, which
 * the window texts, the bar and both takes use. The amount stands still between calls of
 * CreatePig. Each take books through Pay first and then calls RestartAccumulation, which zeroes
 * pigResult, so that order must hold.
 */
#include "economy/PiggyBank.h"

#include <cmath>
#include <string>

#include "economy/RewardMath.h"
#include "economy/Timers.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "profile/LocalText.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {
// Below this many elapsed seconds the bank counts as empty and its button is hidden.
constexpr int kTakeableSeconds = 3600;
}

// A maximum of 3000 over 28800 seconds gives 1500 after 14400 seconds. Rounding to the nearest
// integer absorbs the small single-precision error, and the guard avoids a division by zero.
int PigResult(int pigMaxResult, int freePigSecondsMax, int countSecondPig) {
    if (freePigSecondsMax <= 0) return 0;
    const float v = static_cast<float>(pigMaxResult) / static_cast<float>(freePigSecondsMax) *
                    static_cast<float>(countSecondPig);
    return SaturateInt(static_cast<int64_t>(std::nearbyint(static_cast<double>(v))));
}

PiggyBank::PiggyBank(MenuHost& m) : MenuPart(m) {}

void PiggyBank::RegisterMembers(MemberRegistry& m) {
    m.Field("freePigSecondsMax", &freePigSecondsMax);
    m.Field("countSecondPig", &countSecondPig);
    m.Field("pigResult", &pigResult);
    m.Field("pigMaxResult", &pigMaxResult);
    m.Field("windowPig", &windowPig);
    m.Field("pigResultTxt", &pigResultTxt);
    m.Field("pigMaxRewardTxt", &pigMaxRewardTxt);
    m.Field("pigResultSlider", &pigResultSlider);
    m.Operation("CreatePig", [this] { CreatePig(); });
    m.Operation("OpenPig", [this] { OpenPig(); });
    m.Operation("ClosePig", [this] { ClosePig(); });
    m.Operation("TakeFromPig", [this] { TakeFromPig(); });
    menu.hooks.CreatePig = [this] { CreatePig(); };
    menu.hooks.GetPigAdReward = [this] { TakeFromPigDoubled(); };
}

void PiggyBank::CreatePig() {
    Timers* timers = menu.Part<Timers>();
    if (!timers || !timers->periods.Attached()) return;
    const double left = timers->pig.endTime.SecondsSince(timers->periods.Now());
    // Elapsed time is the period length minus what is left: 28800 with 18000 left gives 10800.
    // Past the end, the remainder is negative and the result grows beyond the period, hence the
    // cap further down.
    const int64_t elapsed = int64_t{timers->freePigSeconds} - static_cast<int64_t>(std::trunc(left));
    countSecondPig = SaturateInt(elapsed);
    if (elapsed < kTakeableSeconds) {
        if (timers->freePigButton) timers->freePigButton->SetActive(false);
        pigResult = 0;
        return;
    }
    if (freePigSecondsMax <= 0) {
        world().log.Warning("CreatePig: freePigSecondsMax is " + std::to_string(freePigSecondsMax) +
                            "; the bank stays empty");
        pigResult = 0;
        return;
    }
    // After 40000 seconds with a limit of 28800, the bank counts 28800 and pays exactly its
    // maximum.
    if (elapsed > freePigSecondsMax) countSecondPig = freePigSecondsMax;
    // With forLevel 50 and Level 4 the maximum is 50 * 4 * 5 + 2500 = 3500. It uses the current
    // level, so a level gained while waiting raises the whole amount.
    pigMaxResult = SaturateInt(int64_t{menu.forLevel} * Read(Prefs(), SaveKeys::Level) * 5 + 2500);
    pigResult = PigResult(pigMaxResult, freePigSecondsMax, countSecondPig);
    if (pigResultTxt) pigResultTxt->text = std::to_string(pigResult);
    if (pigMaxRewardTxt) pigMaxRewardTxt->text = LocalText(menu.services, "Offline Max Reward : ") + std::to_string(pigMaxResult);
    if (pigResultSlider)
        pigResultSlider->fillAmount =
            pigMaxResult > 0 ? static_cast<float>(pigResult) / static_cast<float>(pigMaxResult) : 0.f;
    // Until the tutorial flag is 1 the amount is computed but the button is not switched on.
    if (Read(Prefs(), SaveKeys::isTutorEnd) == 1 && timers->freePigButton) timers->freePigButton->SetActive(true);
}

void PiggyBank::OpenPig() {
    ClickSound();
    OpenWindow(windowPig);
}

void PiggyBank::ClosePig() {
    ClickSound();
    CloseWindow(windowPig);
}

bool PiggyBank::Pay(const char* operation, int amount) {
    // Tests the bank itself and not the amount, so the single and the doubled take are refused
    // under the same condition.
    if (pigResult <= 0) {
        world().log.Info(std::string(operation) + ": the piggy bank is empty");
        return false;
    }
    Vec3 from{};
    if (menu.canvas) from = menu.canvas->position();
    StartRoutine(menu.SetupFlyGold(5, from, menu.mainGold, 1));
    AddSaturating(Prefs(), SaveKeys::AllGold, amount);
    menu.NewValueMissions(0, amount);
    return true;
}

void PiggyBank::TakeFromPig() {
    if (!Pay("TakeFromPig", pigResult)) return;
    ClickSound();
    CloseWindow(windowPig);
    RestartAccumulation();
}

void PiggyBank::TakeFromPigDoubled() {
    // A bank of 1500 pays 3000, held at the int range. An empty bank stops here, so the window
    // stays open and no usage event is logged.
    if (!Pay("TakeFromPigX2", SaturatingTimes(2, pigResult))) return;
    ClosePig();
    RestartAccumulation();
    LogUsage(UsageEvents::AdsFreePig);
}

// Taking empties the bank: the accumulation always starts again from now, so the same hours
// are never paid twice.
void PiggyBank::RestartAccumulation() {
    // Zeroed before the timer check, so a second take finds the bank empty even when the period
    // cannot be restarted.
    pigResult = 0;
    Timers* timers = menu.Part<Timers>();
    if (!timers || !timers->periods.Attached()) return;
    WaitingPeriods& periods = timers->periods;
    // The new end and start marker are saved before Load and RestartCountdown, so that both work
    // from the new period.
    periods.WriteTimestamp(SaveKeys::AdsPig, periods.Now().AddSeconds(timers->freePigSeconds));
    Write(Prefs(), SaveKeys::AdsPigStart, periods.DeviceNowText());
    if (timers->freePigButton) timers->freePigButton->SetActive(false);
    periods.Load(timers->pig);
    periods.RestartCountdown(timers->pig);
}

}  // namespace tf
