#pragma once
#include <string>

namespace tf {

class HeroLogic;

// What happens in a battle, reported by the units and the controller as it happens.
// The battle lab writes it as an event log; frontends may show it. The rules never
// depend on who listens; every hook does nothing by default.
class BattleObserver {
public:
    virtual ~BattleObserver() = default;
    virtual void OnSpawn(const HeroLogic& /*unit*/) {}
    virtual void OnTarget(const HeroLogic& /*unit*/) {}
    virtual void OnAttack(const HeroLogic& /*unit*/, const HeroLogic* /*target*/) {}
    virtual void OnShot(const HeroLogic& /*unit*/, const HeroLogic* /*target*/) {}
    virtual void OnCast(const HeroLogic& /*unit*/, const HeroLogic* /*target*/, const std::string& /*kind*/) {}
    virtual void OnDamage(const HeroLogic& /*unit*/, const HeroLogic* /*from*/, int /*amount*/, bool /*visible*/) {}
    virtual void OnHeal(const HeroLogic& /*unit*/, int /*shown*/, int /*gained*/) {}
    virtual void OnStatus(const HeroLogic& /*unit*/, const std::string& /*status*/, bool /*on*/,
                          const HeroLogic* /*from*/, float /*seconds*/) {}
    virtual void OnProjectile(const HeroLogic& /*from*/, const HeroLogic* /*target*/, const std::string& /*marks*/) {}
    virtual void OnLand(const HeroLogic& /*from*/, const HeroLogic* /*target*/) {}
    virtual void OnSummon(const HeroLogic& /*unit*/, const HeroLogic& /*by*/) {}
    virtual void OnMove(const HeroLogic& /*unit*/) {}
    virtual void OnDeath(const HeroLogic& /*unit*/) {}
    virtual void OnRound(bool /*win*/, int /*seconds*/) {}
};

}  // namespace tf
