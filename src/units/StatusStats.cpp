/*
 * Timed routines that make a change, wait, and undo it. GiveStatus starts them: it replaces a
 * running timer and passes inForce when there was one, so a re-application waits afresh without
 * changing the stats twice. Poison changes no stat and deals damage in ticks instead.
 */
#include "engine/World.h"
#include "engine/Saturating.h"
#include "units/HeroLogic.h"
#include "units/UnitMath.h"

namespace tf {

// Statuses that change the unit's stats. A re-application restarts the duration; the
// change itself is made once (while a timer runs it is in force) and undone once.


Routine HeroLogic::RageOff(float rageTime, bool inForce) {
    nowIsRage = true;
    if (!inForce) attackDamageMax = RoundHalfEven(static_cast<float>(attackDamageMax) * 1.5f);
    ReportStatus("Rage", true, nullptr, rageTime);
    co_await Wait(rageTime);
    // Rounding both ways still returns to the start: 5 becomes 7.5, stored as 8, and 8 / 1.5 =
    // 5.33 gives 5.
    attackDamageMax = RoundHalfEven(static_cast<float>(attackDamageMax) / 1.5f);
    nowIsRage = false;
    ReportStatus("Rage", false, nullptr, 0);
}


Routine HeroLogic::BerserkOff(float berserkTime, bool inForce) {
    nowIsBerserk = true;
    if (!inForce) attackDamageMax = SatMul(attackDamageMax, 2);
    ReportStatus("Berserk", true, nullptr, berserkTime);
    co_await Wait(berserkTime);
    attackDamageMax /= 2;
    nowIsBerserk = false;
    ReportStatus("Berserk", false, nullptr, 0);
}

Routine HeroLogic::ColdTimeOff(float timeCold, Ref<HeroLogic> fromWho, bool inForce) {
    nowIsCold = true;
    // Set outright, so repeating it is harmless; the factors below would compound and need the
    // inForce test.
    if (anim) anim->speed = 0.35f;
    if (!inForce) {
        speed *= 0.5f;
        attackDelay *= 2;
        abilityDelay *= 2;
    }
    ReportStatus("Cold", true, fromWho.Get(), timeCold);
    co_await Wait(timeCold);
    if (anim) anim->speed = 1;
    speed *= 2;
    attackDelay *= 0.5f;
    abilityDelay *= 0.5f;
    nowIsCold = false;
    ReportStatus("Cold", false, fromWho.Get(), 0);
}


Routine HeroLogic::PoisonOff(float poisonDamage, Ref<HeroLogic> fromWho) {
    nowIsPoison = true;
    ReportStatus("Poison", true, fromWho.Get(), 3);
    for (int tick = 0; tick < 3; ++tick) {
        co_await Wait(1.0);
        // The first tick lands after one second and the third ends the status.
        GetDamage(poisonDamage, fromWho.Get());
    }
    nowIsPoison = false;
    ReportStatus("Poison", false, fromWho.Get(), 0);
}

}  // namespace tf
