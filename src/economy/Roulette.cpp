/*
 * Runs the prize wheel from opening its window to booking the win. Opening fixes the gold and
 * crystal amounts from the player's level and writes them into the labels. Starting takes one
 * token, saves, and hands over to a routine that turns the wheel for three seconds, finds the
 * marker nearest to the pointer and books the prize of that index. isRouletStart blocks a second
 * spin until the prize is booked.
 */
#include "economy/Roulette.h"

#include <cmath>
#include <string>

#include "economy/RewardMath.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "menukit/UsageEvents.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {
constexpr float kSpinSeconds = 3;
}

Roulette::Roulette(MenuHost& m) : MenuPart(m) {}

void Roulette::RegisterMembers(MemberRegistry& m) {
    m.Field("windowRoulet", &windowRoulet);
    m.Field("rouletPartRotate", &rouletPartRotate);
    m.Field("rouletPrise", &rouletPrise);
    m.Field("rouletArrow", &rouletArrow);
    m.Field("rouletGold_1", &rouletGold_1);
    m.Field("rouletGold_2", &rouletGold_2);
    m.Field("rouletCrystal_1", &rouletCrystal_1);
    m.Field("rouletCrystal_2", &rouletCrystal_2);
    m.Field("rouletGold", &rouletGold);
    m.Field("rouletRandom", &rouletRandom);
    m.Field("isRouletStart", &isRouletStart);
    m.Field("distance", &distance);
    m.Field("countPrise", &countPrise);
    m.Operation("OpenRoulet", [this] { OpenRoulet(); });
    m.Operation("StartRoulet", [this] { StartRoulet(); });
    m.Operation("CloseRoulet", [this] { CloseRoulet(); });
}

// The amounts follow the level at this moment and stay fixed until the window is opened again, so
// a spin pays what the labels show.
void Roulette::OpenRoulet() {
    ClickSound();
    InstSound(menu.windowOpenSnd);
    const int level = Read(Prefs(), SaveKeys::Level);
    rouletGold = LevelGold(menu.forLevel, level);
    gold1 = SaturatingTimes(2, rouletGold);
    gold2 = SaturatingTimes(5, rouletGold);
    // Level 37 gives 3 and 9 crystals. Level 7 would give 0 by the integer division, so 1 and 3
    // are used instead.
    crystal1 = level / 10;
    crystal2 = SaturatingTimes(3, level / 10);
    if (crystal1 == 0) {
        crystal1 = 1;
        crystal2 = 3;
    }
    amountsSet = true;
    if (rouletGold_1) rouletGold_1->text = std::to_string(gold1);
    if (rouletGold_2) rouletGold_2->text = std::to_string(gold2);
    if (rouletCrystal_1) rouletCrystal_1->text = std::to_string(crystal1);
    if (rouletCrystal_2) rouletCrystal_2->text = std::to_string(crystal2);
    if (windowRoulet) windowRoulet->SetActive(true);
    if (level == 5 && Read(Prefs(), SaveKeys::isTutorEnd) == 0) OpenTutors(28);
}

// A press during a spin returns before the click sound; a press without a token makes the click
// and nothing else.
void Roulette::StartRoulet() {
    if (isRouletStart) return;
    ClickSound();
    if (Read(Prefs(), SaveKeys::AllSpins) <= 0) return;
    LogUsage(UsageEvents::StartRoulet);
    // The token is taken and saved before the result is known, so quitting in mid-spin does not
    // give it back.
    Add(Prefs(), SaveKeys::AllSpins, -1);
    menu.NewValueMissions(6, 1);
    SetupGoldAndCrystal();
    isRouletStart = true;
    spinHandle = StartRoutine(StartingRoulet());
    CloseTutors();
    Write(Prefs(), SaveKeys::isTutorEnd, 1);
    Prefs().Save();
}

// Hides the window only; the spin routine and isRouletStart are left as they are.
void Roulette::CloseRoulet() {
    ClickSound();
    InstSound(menu.windowCloseSnd);
    if (windowRoulet) windowRoulet->SetActive(false);
}

Routine Roulette::StartingRoulet() {
    menu.InstSoundLoop(menu.rouletteSnd, kSpinSeconds);
    // The target lies 3 to 5 whole turns below zero and the start angle in 0..360, so the wheel
    // turns 1080 to 2160 degrees towards smaller angles. After a spin that ended at -1500 the next
    // one starts from 300, and a target of -1200 then means 1500 degrees.
    rouletRandom = menu.nextRandom.Range(-1800, -1080);
    for (SceneObject* part : rouletPartRotate) {
        if (!part) continue;
        // Each spin starts from the wheel's angle in 0..360, so it always turns through whole turns.
        float& z = part->transform.localEulerAngles.z;
        z = std::fmod(z, 360.f);
        if (z < 0) z += 360.f;
        TweenRotateZ(*part, static_cast<float>(rouletRandom), kSpinSeconds, Ease::inOutQuad, true);
    }
    co_await Wait(kSpinSeconds);
    // Measured at rest: the last tween step may still be due this frame.
    for (SceneObject* part : rouletPartRotate)
        if (part) part->transform.localEulerAngles.z = static_cast<float>(rouletRandom);

    // 999 is both the largest distance that can win and the index that stands for no winner.
    // Without a pointer, or without a marker within that distance, it stays and BookPrize pays
    // nothing.
    distance = 999;
    countPrise = 999;
    if (rouletArrow) {
        const Vec3 arrow = rouletArrow->position();
        for (std::size_t i = 0; i < rouletPrise.size(); ++i) {
            if (!rouletPrise[i]) continue;
            const Vec3 p = rouletPrise[i]->transform.position();
            const float d = std::hypot(p.x - arrow.x, p.y - arrow.y);
            if (d <= distance) {  // equal distances: the later marker wins
                distance = d;
                countPrise = static_cast<int>(i);
            }
        }
    }
    // The bounds test keeps the index 999 from reading past the list. The zero position passed on
    // in that case is not used, since no prize flies.
    const Vec3 from = countPrise >= 0 && countPrise < static_cast<int>(rouletPrise.size()) && rouletPrise[countPrise]
                          ? rouletPrise[countPrise]->transform.position()
                          : Vec3{};
    BookPrize(countPrise, from);
    isRouletStart = false;
}

void Roulette::BookPrize(int sector, Vec3 from) {
    // Only these four sectors pay amounts set by OpenRoulet; sectors 2 and 6 work without them.
    if (!amountsSet && (sector == 0 || sector == 3 || sector == 4 || sector == 7)) {
        world().log.Warning("StartingRoulet: the roulette window was never opened, so sector " +
                            std::to_string(sector) + " pays 0");
    }
    // The flight is started but not awaited: the balance and the mission count rise at once.
    auto gold = [&](int amount) {
        StartRoutine(menu.SetupFlyGold(5, from, menu.mainGold, 1));
        AddSaturating(Prefs(), SaveKeys::AllGold, amount);
        menu.NewValueMissions(0, amount);
    };
    auto crystals = [&](int amount) {
        StartRoutine(menu.SetupFlyCrystal(5, from, menu.mainCrystal, 1));
        AddSaturating(Prefs(), SaveKeys::AllCrystal, amount);
        menu.NewValueMissions(1, amount);
    };
    switch (sector) {
        case 0: gold(amountsSet ? gold1 : 0); break;
        case 2: menu.CreateChest(1); break;
        case 3: crystals(amountsSet ? crystal1 : 0); break;
        case 4: gold(amountsSet ? gold2 : 0); break;
        case 6:
            // Gives back the token that StartRoulet took, so the spin was free.
            Add(Prefs(), SaveKeys::AllSpins, 1);
            SetupGoldAndCrystal();
            break;
        case 7: crystals(amountsSet ? crystal2 : 0); break;
        default: break;  // 1, 5 and no marker: nothing
    }
}

}  // namespace tf
