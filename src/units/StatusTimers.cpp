#include "engine/World.h"
#include "units/BattleObserver.h"
#include "units/HeroLogic.h"
#include "units/StatusTable.h"

namespace tf {

namespace {
// A mirror sends the status to a caster without one; with the pair exchanged the test
// fails at once, so it lands on the caster.
bool Reflects(const HeroLogic& on, const HeroLogic* fromWho) {
    return on.nowIsMirror && fromWho && !fromWho->nowIsMirror;
}
}  // namespace

void HeroLogic::ReportStatus(const char* status, bool on, const HeroLogic* fromWho, float seconds) const {
    if (BattleObserver* o = Observer()) o->OnStatus(*this, status, on, fromWho, seconds);
}

// The timer is only created here, so nothing of the new one runs before the old one is gone.
void HeroLogic::RestartStatus(RoutineHandle& handle, Routine timer) {
    handle.Stop();
    handle = StartRoutine(std::move(timer));
}

void HeroLogic::GiveStatus(Status status, float time, HeroLogic* fromWho) {
    const StatusRule& rule = RuleOf(status);
    if (rule.reflected && Reflects(*this, fromWho)) return fromWho->GiveStatus(status, time, this);
    // A running timer means a stat change is in force: it is made once, undone once.
    const bool inForce = (this->*rule.timer).IsRunning();
    RestartStatus(this->*rule.timer, StatusTimer(rule, time, fromWho, inForce));
}

Routine HeroLogic::StatusTimer(const StatusRule& rule, float time, Ref<HeroLogic> fromWho, bool inForce) {
    switch (rule.status) {
        case Status::rage: return RageOff(time, inForce);
        case Status::berserk: return BerserkOff(time, inForce);
        case Status::poison: return PoisonOff(time, fromWho);
        case Status::hypnosis: return HypnosisTimeOff(time, fromWho);
        case Status::cold: return ColdTimeOff(time, fromWho, inForce);
        default: return FlagFor(rule, time, fromWho);
    }
}

Routine HeroLogic::FlagFor(const StatusRule& rule, float time, Ref<HeroLogic> fromWho) {
    this->*rule.flag = true;
    ReportStatus(rule.name, true, fromWho.Get(), time);
    co_await Wait(time);
    this->*rule.flag = false;
    ReportStatus(rule.name, false, fromWho.Get(), 0);
    if (rule.end == StatusEnd::flagAndTarget) StartSetupTarget();
}

// ---- the operations: those taking fromWho are sent back by a mirror (see the table)

void HeroLogic::GetStun(float stunTime, HeroLogic* fromWho) { GiveStatus(Status::stun, stunTime, fromWho); }
void HeroLogic::GetFear(float fearTime, HeroLogic* fromWho) { GiveStatus(Status::fear, fearTime, fromWho); }
void HeroLogic::GetWeakness(float weaknessTime, HeroLogic* fromWho) {
    GiveStatus(Status::weakness, weaknessTime, fromWho);
}
void HeroLogic::GetFire(float timeFire, HeroLogic* fromWho) { GiveStatus(Status::fire, timeFire, fromWho); }
void HeroLogic::GetLightning(float timeLightning, HeroLogic* fromWho) {
    GiveStatus(Status::lightning, timeLightning, fromWho);
}
void HeroLogic::GetCold(float timeCold, HeroLogic* fromWho) { GiveStatus(Status::cold, timeCold, fromWho); }
// A new poison replaces the running one: three fresh ticks with the new amount and attacker.
void HeroLogic::GetPoison(float poisonDamage, HeroLogic* fromWho) {
    GiveStatus(Status::poison, poisonDamage, fromWho);
}

void HeroLogic::GetRage(float rageTime) { GiveStatus(Status::rage, rageTime, nullptr); }
void HeroLogic::GetArmorUp(float armorUpTime) { GiveStatus(Status::armorUp, armorUpTime, nullptr); }
void HeroLogic::GetBerserk(float berserkTime) { GiveStatus(Status::berserk, berserkTime, nullptr); }
void HeroLogic::GetEvasion(float evasionTime) { GiveStatus(Status::evasion, evasionTime, nullptr); }
void HeroLogic::GetProvocation(float provocationTime) {
    GiveStatus(Status::provocation, provocationTime, nullptr);
}
void HeroLogic::GetAstral(float astralTime) { GiveStatus(Status::astral, astralTime, nullptr); }
void HeroLogic::GetMirror(float mirrorTime) { GiveStatus(Status::mirror, mirrorTime, nullptr); }
void HeroLogic::GetMotivation(float motivationTime) { GiveStatus(Status::motivation, motivationTime, nullptr); }
void HeroLogic::GetDamageBack(float backDamageTime) {
    GiveStatus(Status::damageBack, backDamageTime, nullptr);
}

// Clears the statuses' flags only: no timer is cancelled, no stat change undone.
void HeroLogic::ResetPerson() {
    isLife = true;
    for (const StatusRule& rule : StatusRules())
        if (rule.clearedByReset) this->*rule.flag = false;
}

}  // namespace tf
