/*
 * Brings a new unit into a running fight on the caster's side. CreateAndJoin runs the whole
 * sequence: copy the template, link it, set its side and life bar, enter it in the controller and
 * in the other units' lists, scale it, add its life to the side and start it. The order matters,
 * because later steps read what earlier ones wrote. The separate steps can also be called one by
 * one, and a caller doing so has to keep that order.
 */
#include "abilities/SummonSupport.h"

#include <algorithm>
#include <string>

#include "units/BattleContext.h"
#include "units/BattleObserver.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/SideLife.h"
#include "units/UnitMath.h"

namespace tf {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* u) {
    // Linear search, so linking a unit that is already listed changes nothing.
    if (std::find(list.begin(), list.end(), u) == list.end()) list.push_back(u);
}

bool PlayerSide(const HeroLogic& caster) { return caster.heroSide == HeroLogic::Person::hero; }

}  // namespace

bool SummonSupport::CanSummon(const HeroLogic& caster) {
    return caster.isLife && !caster.nowIsStun && caster.isCanAttackCast && !caster.nowIsHypnosis &&
           !caster.nowIsProvocation;
}

void SummonSupport::Link(HeroLogic& u, const HeroLogic& caster) {
    u.battle = caster.battle;
    u.cam = caster.cam;
    u.allEnemies = caster.allEnemies;
    u.allHeroes = caster.allHeroes;
}

void SummonSupport::SetSideAndSetUp(HeroLogic& u, const HeroLogic& caster, Color life, Color back,
                                    const char* nameSuffix) {
    u.heroSide = caster.heroSide;
    u.gameObject().tag = PlayerSide(caster) ? "Hero" : "Enemy";
    u.gameObject().name += nameSuffix;
    u.SetupLevels(life, back);
}

void SummonSupport::AddToController(HeroLogic& u, const HeroLogic& caster) {
    // Without a controller this step is skipped, as is the one that adds to the side's life.
    if (BattleContext* b = caster.battle) b->AddUnit(u, PlayerSide(caster) ? HeroLogic::Person::hero : HeroLogic::Person::enemy);
}

void SummonSupport::LinkToUnits(HeroLogic& u, HeroLogic& caster) {
    // Snapshots: the loops add to lists that may be the ones being walked.
    const std::vector<HeroLogic*> enemies = caster.allEnemies;
    const std::vector<HeroLogic*> allies = caster.allHeroes;
    for (HeroLogic* e : enemies)
        if (e) AddOnce(e->allEnemies, &u);
    for (HeroLogic* a : allies)
        if (a) AddOnce(a->allHeroes, &u);
    AddOnce(caster.allHeroes, &u);
    // The new unit's ally list was copied from the caster's before the unit was entered there, so
    // it has to be added to its own list separately.
    AddOnce(u.allHeroes, &u);
}

void SummonSupport::AddToSideLife(HeroLogic& u, const HeroLogic& caster) {
    if (BattleContext* b = caster.battle)
        b->SideLifeOf(PlayerSide(caster) ? HeroLogic::Person::hero : HeroLogic::Person::enemy).Join(u.allLife);
}

void SummonSupport::Start(HeroLogic& u, const HeroLogic& caster) {
    u.StartRoutine(u.StartBattle());
    u.BeginTargetChoice();
    if (BattleObserver* o = caster.Observer()) o->OnSummon(u, caster);
}

HeroLogic* SummonSupport::CreateAndJoin(const SceneObject* unitTemplate, Vec3 at, HeroLogic& caster, Color life,
                                        Color back) {
    // Checked on the template before copying, so a failed summon leaves no object behind and the
    // component of the copy can be used without a test.
    if (!unitTemplate || !unitTemplate->GetComponent<HeroLogic>()) {
        caster.world().log.Info(caster.gameObject().name + ": no unit template to create");
        return nullptr;
    }
    SceneObject& o = caster.world().Instantiate(*unitTemplate, at, {});
    HeroLogic& u = *o.GetComponent<HeroLogic>();
    Link(u, caster);
    SetSideAndSetUp(u, caster, life, back);
    AddToController(u, caster);
    LinkToUnits(u, caster);
    // After the set-up, which already filled curLife: a levelled unit starts below its maximum.
    ScaleToLevel(u, caster.level);
    // Has to follow the scaling, since the side is credited with the unit's maximum life as it
    // stands at this moment.
    AddToSideLife(u, caster);
    Start(u, caster);
    return &u;
}

void SummonSupport::ScaleToLevel(HeroLogic& u, int level) {
    u.level = level;
    if (level <= 1) return;
    const float L = static_cast<float>(level - 1);
    // Growth is linear in the levels above 1. With allLife 200, percentLifeForLevel 10 and level
    // 4, L is 3 and the gain is 200 / 100 * 3 * 10 = 60, giving 260. The base is the current
    // value, so a second call would scale the already scaled numbers.
    u.allLife = SatAdd(u.allLife, RoundHalfEven(static_cast<float>(u.allLife) / 100.f * L *
                                                static_cast<float>(u.percentLifeForLevel)));
    u.abilityDamage = SatAdd(u.abilityDamage, RoundHalfEven(static_cast<float>(u.abilityDamage) / 100.f * L *
                                                            static_cast<float>(u.percentAbilityForLevel)));
    // The delay shrinks instead of growing: 5 s at 2 percent and level 4 loses 2 * (5 / 100 * 3) =
    // 0.3 and becomes 4.7.
    u.abilityDelay -= RoundTenthHalfEven(u.percentAbilityDelayForLevel * (u.abilityDelay / 100.f * L));
    u.attackDamageMax = SatAdd(u.attackDamageMax, RoundHalfEven(static_cast<float>(u.attackDamageMax) / 100.f * L *
                                                                static_cast<float>(u.percentDamageForLevel)));
}

}  // namespace tf
