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
float Fill(int life, int start) { return start != 0 ? static_cast<float>(life) / static_cast<float>(start) : 0.f; }

}  // namespace

// Healing never revives: a unit at 0 life gains nothing, nor does one at full life; both
// still show the number. The side total takes what the unit really gained: adding the
// whole amount let the total drift above the side's real life (a dead side showing life).
void HeroLogic::GetHealth(float damage) {
    const int before = curLife;
    if (curLife > 0 && curLife < allLife) {
        const int n = SaturatingCast(damage);  // the fraction is dropped
        curLife = SatAdd(curLife, n);
        const int gained = std::max(0, std::min(n, SatSub(allLife, before)));
        if (battle) {
            const std::string& tag = gameObject().tag;
            if (tag == "Hero") battle->SideLifeOf(Person::hero).Gain(gained);
            else if (tag == "Enemy") battle->SideLifeOf(Person::enemy).Gain(gained);
        }
        if (imgLife) imgLife->fillAmount = std::min(1.f, Fill(curLife, allLife));
    }
    StartRoutine(DamageNumber(this, damageNumberColorHeal, "+", damage));
    if (curLife > allLife) curLife = allLife;
    else StartRoutine(HurtOff(false));
    if (BattleObserver* o = Observer()) o->OnHeal(*this, RoundHalfEven(damage), SatSub(curLife, before));
}

void HeroLogic::RestoreLife(float tempLife, HeroLogic* /*fromWho*/) { GetHealth(tempLife); }

// Quiet healing: no number, no side total, no hurt reaction.
Routine HeroLogic::Regeneration(float tempLife) {
    co_await NextFrame();
    if (!isLife) co_return;  // a unit that died meanwhile gets no life back
    curLife = SatAdd(curLife, SaturatingCast(tempLife));
    if (imgLife) imgLife->fillAmount = std::min(1.f, Fill(curLife, allLife));
    if (curLife > allLife) curLife = allLife;
}

// For a raised unit that is to fall again after a time.
Routine HeroLogic::DeathAfterRessurected(float timeDeath) {
    co_await Wait(timeDeath);
    if (!isLife) co_return;  // it already died another way: no second death
    isLife = false;          // its timers and walking end with it
    Death();
}

}  // namespace tf
