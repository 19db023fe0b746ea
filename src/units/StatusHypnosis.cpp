#include <algorithm>

#include "engine/World.h"
#include "units/BattleObserver.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {
HeroLogic::Person OtherSide(HeroLogic::Person p) {
    return p == HeroLogic::Person::hero ? HeroLogic::Person::enemy : HeroLogic::Person::hero;
}
}  // namespace

// The unit fights for the other side for a while. Its scene tag stays, so its losses still
// count for the side it started on; its own target choice is stopped meanwhile.
void HeroLogic::GetHypnosis(float hypnosisTime, HeroLogic* fromWho) {
    if (nowIsMirror && fromWho && !fromWho->nowIsMirror) return fromWho->GetHypnosis(hypnosisTime, this);
    if (nowIsHypnosis) return;  // neither restarted nor extended

    nowIsHypnosis = true;
    heroSide = OtherSide(heroSide);
    // Not in its own enemy list: a hypnotised unit must not hit itself with area attacks.
    for (HeroLogic* u : allHeroes)
        if (u && u != this && std::find(u->allEnemies.begin(), u->allEnemies.end(), this) == u->allEnemies.end())
            u->allEnemies.push_back(this);

    // Sticky choice against the distance the last target choice left behind.
    for (HeroLogic* u : allHeroes) {
        if (u == this || !IsAlive(u) || u->heroSide == heroSide) continue;
        const float d = DistanceTo(*u);
        if (d <= 0.9f * distanceTarget) {
            distanceTarget = d;
            targetAbility = u;
            targetAttack = u;
        }
    }
    ReportStatus("Hypnosis", true, fromWho, hypnosisTime);
    RestartStatus(tempHypnosis, HypnosisTimeOff(hypnosisTime, fromWho));
}

Routine HeroLogic::HypnosisTimeOff(float hypnosisTime, Ref<HeroLogic> fromWho) {
    co_await Wait(hypnosisTime);
    heroSide = OtherSide(heroSide);
    for (HeroLogic* u : allHeroes)
        if (u) std::erase(u->allEnemies, this);
    nowIsHypnosis = false;
    ReportStatus("Hypnosis", false, fromWho.Get(), 0);
    StartSetupTarget();
}

void HeroLogic::GetTeleport(Vec3 newPosition) {
    if (HeroLogic* t = targetAbility.Get()) t->GetDamage(static_cast<float>(abilityDamage), this);
    transform().SetPosition(newPosition);
    if (BattleObserver* o = Observer()) o->OnMove(*this);
}


}  // namespace tf
