#include "units/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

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

Routine HeroLogic::FlagFor(bool HeroLogic::*flag, const char* status, float time, Ref<HeroLogic> fromWho) {
    this->*flag = true;
    ReportStatus(status, true, fromWho.Get(), time);
    co_await Wait(time);
    this->*flag = false;
    ReportStatus(status, false, fromWho.Get(), 0);
}

// ---- statuses a mirror sends back

void HeroLogic::GetStun(float stunTime, HeroLogic* fromWho) {
    if (Reflects(*this, fromWho)) return fromWho->GetStun(stunTime, this);
    RestartStatus(tempStun, StunOff(stunTime, fromWho));
}

Routine HeroLogic::StunOff(float stunTime, Ref<HeroLogic> fromWho) {
    nowIsStun = true;
    ReportStatus("Stun", true, fromWho.Get(), stunTime);
    co_await Wait(stunTime);
    nowIsStun = false;
    ReportStatus("Stun", false, fromWho.Get(), 0);
    StartSetupTarget();
}

void HeroLogic::GetFear(float fearTime, HeroLogic* fromWho) {
    if (Reflects(*this, fromWho)) return fromWho->GetFear(fearTime, this);
    RestartStatus(tempFear, FearOff(fearTime, fromWho));
}
Routine HeroLogic::FearOff(float fearTime, Ref<HeroLogic> fromWho) {
    return FlagFor(&HeroLogic::nowIsFear, "Fear", fearTime, fromWho);
}

void HeroLogic::GetWeakness(float weaknessTime, HeroLogic* fromWho) {
    if (Reflects(*this, fromWho)) return fromWho->GetWeakness(weaknessTime, this);
    RestartStatus(tempWeakness, WeaknessTimeOff(weaknessTime, fromWho));
}
Routine HeroLogic::WeaknessTimeOff(float weaknessTime, Ref<HeroLogic> fromWho) {
    return FlagFor(&HeroLogic::nowIsWeakness, "Weakness", weaknessTime, fromWho);
}

void HeroLogic::GetFire(float timeFire, HeroLogic* fromWho) {
    if (Reflects(*this, fromWho)) return fromWho->GetFire(timeFire, this);
    RestartStatus(tempFire, FireTimeOff(timeFire, fromWho));
}
Routine HeroLogic::FireTimeOff(float timeFire, Ref<HeroLogic> fromWho) {
    return FlagFor(&HeroLogic::nowIsFire, "Fire", timeFire, fromWho);
}

void HeroLogic::GetLightning(float timeLightning, HeroLogic* fromWho) {
    if (Reflects(*this, fromWho)) return fromWho->GetLightning(timeLightning, this);
    RestartStatus(tempLightning, LightningTimeOff(timeLightning, fromWho));
}
Routine HeroLogic::LightningTimeOff(float timeLightning, Ref<HeroLogic> fromWho) {
    return FlagFor(&HeroLogic::nowIsLightning, "Lightning", timeLightning, fromWho);
}

void HeroLogic::GetCold(float timeCold, HeroLogic* fromWho) {
    if (Reflects(*this, fromWho)) return fromWho->GetCold(timeCold, this);
    // A running timer means the stat change is in force: it is made once, undone once.
    const bool inForce = tempCold.IsRunning();
    RestartStatus(tempCold, ColdTimeOff(timeCold, fromWho, inForce));
}

// ---- statuses that stay on the unit they are given to

void HeroLogic::GetArmorUp(float armorUpTime) { RestartStatus(tempArmorUp, ArmorOff(armorUpTime)); }
Routine HeroLogic::ArmorOff(float armorUpTime) {
    return FlagFor(&HeroLogic::nowIsShieldUp, "ShieldUp", armorUpTime, nullptr);
}

void HeroLogic::GetEvasion(float evasionTime) { RestartStatus(tempEvasion, EvasionOff(evasionTime)); }
Routine HeroLogic::EvasionOff(float evasionTime) {
    return FlagFor(&HeroLogic::nowIsEvasion, "Evasion", evasionTime, nullptr);
}

void HeroLogic::GetAstral(float astralTime) { RestartStatus(tempAstral, AstralOff(astralTime)); }
Routine HeroLogic::AstralOff(float astralTime) {
    return FlagFor(&HeroLogic::nowIsAstral, "Astral", astralTime, nullptr);
}

void HeroLogic::GetMirror(float mirrorTime) { RestartStatus(tempMirror, MirrorOff(mirrorTime)); }
Routine HeroLogic::MirrorOff(float mirrorTime) {
    return FlagFor(&HeroLogic::nowIsMirror, "Mirror", mirrorTime, nullptr);
}

void HeroLogic::GetMotivation(float motivationTime) {
    RestartStatus(tempMotivation, MotivationTimeOff(motivationTime));
}
Routine HeroLogic::MotivationTimeOff(float motivationTime) {
    return FlagFor(&HeroLogic::nowIsMotivation, "Motivation", motivationTime, nullptr);
}

void HeroLogic::GetDamageBack(float backDamageTime) {
    RestartStatus(tempDamageBack, DamageBackTimeOff(backDamageTime));
}
Routine HeroLogic::DamageBackTimeOff(float backDamageTime) {
    return FlagFor(&HeroLogic::nowIsDamageBack, "DamageBack", backDamageTime, nullptr);
}

void HeroLogic::GetProvocation(float provocationTime) {
    RestartStatus(tempProvocation, ProvocationTimeOff(provocationTime));
}
Routine HeroLogic::ProvocationTimeOff(float provocationTime) {
    nowIsProvocation = true;
    ReportStatus("Provocation", true, nullptr, provocationTime);
    co_await Wait(provocationTime);
    nowIsProvocation = false;
    ReportStatus("Provocation", false, nullptr, 0);
    StartSetupTarget();
}

}  // namespace tf
