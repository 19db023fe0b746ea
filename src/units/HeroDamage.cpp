/*
 * Takes a hit from raw damage to the unit's removal. GetDamage applies the target's states,
 * subtracts life, updates the side totals, tells the observer and refreshes the display; when life
 * runs out it calls Death, which reports the loss and starts Die to unlink and hide the unit.
 */
#include <algorithm>
#include <string>

#include "units/BattleObserver.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "units/BattleContext.h"
#include "units/HeroLogic.h"
#include "units/SideLife.h"
#include "units/UnitMath.h"

namespace tf {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* u) {
    if (std::find(list.begin(), list.end(), u) == list.end()) list.push_back(u);
}

// A unit that mirrors or sends damage back is never the target of a reflection.
bool CanReflectOnto(const HeroLogic* attacker) {
    return attacker && !attacker->nowIsMirror && !attacker->nowIsDamageBack && attacker->isLife;
}

}  // namespace

// Losses count for the side the unit started on (its scene tag), not its current side.
void HeroLogic::ApplySideTotals(int d) {
    if (!battle) return;
    const std::string& tag = gameObject().tag;
    if (tag == "Hero") battle->SideLifeOf(Person::hero).Lose(d);
    else if (tag == "Enemy") battle->SideLifeOf(Person::enemy).Lose(d);
}

void HeroLogic::GetDamage(float damage, HeroLogic* fromWhoDamage) {
    float d = damage;
    bool visible = true;
    if (damage == 0) world().log.Info("Start damage " + std::to_string(SaturatingCast(damage)));

    if (nowIsEvasion && world().random.Range(0, 100) < 50) {
        d = 0;
        visible = false;
    }
    if (nowIsAstral) {
        d = 0;
        visible = false;
    }
    if (nowIsBerserk) d *= 2;
    if (nowIsShieldUp) d *= 0.5f;
    // Reflection sends back the raw damage, even if this unit evaded it. The nested call names
    // this unit as attacker, and CanReflectOnto refuses a unit with either reflecting state, so
    // damage bounces only once.
    if (nowIsDamageBack && CanReflectOnto(fromWhoDamage)) fromWhoDamage->GetDamage(damage, this);
    if (nowIsMirror) {
        if (CanReflectOnto(fromWhoDamage)) fromWhoDamage->GetDamage(damage, this);
        d = 0;
        visible = false;
    }
    if (nowIsLightning) d *= 1.5f;
    if (nowIsFear) d *= 2;

    int taken = RoundHalfEven(d);
    // Capping keeps overkill out of the side totals: a hit of 15 on 7 life counts as 7.
    if (taken >= curLife) taken = curLife;
    curLife = SatSub(curLife, taken);
    ApplySideTotals(taken);
    if (BattleObserver* o = Observer()) o->OnDamage(*this, fromWhoDamage, taken, visible);

    if (visible) {
        const Color c = heroSide != Person::hero ? damageNumberColorToEnemy : damageNumberColorToHero;
        StartRoutine(DamageNumber(this, c, "-", static_cast<float>(taken)));
        StartRoutine(HurtOff(true));
    }
    if (imgLife) imgLife->fillAmount = allLife != 0 ? static_cast<float>(curLife) / static_cast<float>(allLife) : 0.f;
    // Clearing isLife before Death keeps later hits from starting a second death.
    if (curLife <= 0 && isLife) {
        isLife = false;
        Death();
    }
}

void HeroLogic::Death() {
    if (battle) battle->ReportDeath(*this);
    if (canvasLife) canvasLife->SetActive(false);
    if (canvasTime) canvasTime->SetActive(false);
    if (BattleObserver* o = Observer()) o->OnDeath(*this);
    StartRoutine(Die());
}

Routine HeroLogic::Die() {
    // The unit skips itself because erasing from the list being walked would invalidate the loop.
    for (HeroLogic* u : allEnemies)
        if (u && u != this) std::erase(u->allEnemies, this);
    for (HeroLogic* u : allHeroes)
        if (u && u != this) std::erase(u->allHeroes, this);
    if (anim) {
        anim->speed = 1;
        anim->Play(AnimState::dying);
    }
    co_await Wait(0.6);

    if (battle) {
        // The unit is filed under its current heroSide, whereas ApplySideTotals goes by the tag.
        // AddOnce prevents a second entry if it is already listed.
        if (isCanRessurected) AddOnce(battle->AllDieOfSide(heroSide), this);
        if (isCanBeSkeleton) AddOnce(battle->AllDiePersons(), this);
    }
    gameObject().SetActive(false);
}

}  // namespace tf
