/*
 * Two coroutines cooperate through targetAbility: SetupTarget keeps choosing targets until
 * ChoiceEnds, and UseAbility takes the current choice when a cast starts. The cast shows an effect
 * at both ends of the jump, waits half a second and then moves the caster.
 */
#include "abilities/AbilityFramework.h"
#include "abilities/SupportCasts.h"
#include "engine/World.h"

namespace tf {

// Jumps to a random enemy and strikes it, landing one unit beyond it on the far side.
class Hero_Teleport : public AbilityKindOf<Hero_Teleport> {
public:
    Routine UseAbility() override;
    Routine SetupTarget() override;

private:
    Routine UnspawnAbility(ObjectRef effect);
};

TENFOLD_UNIT_KIND(Hero_Teleport)

Routine Hero_Teleport::UseAbility() {
    co_await NextFrame();
    HeroLogic* t = targetAbility.Get();
    if (!CanActOn(t, abilityDistance)) co_return;
    BeginCast("Hero_Teleport", t);
    const Vec3 turn = SupportCasts::TemplateRotation(abilityPrebab);
    if (SceneObject* fx =
            SupportCasts::Show(*this, abilityPrebab, transform().position() + Vec3{0, 0, 20}, turn, nullptr))
        StartRoutine(UnspawnAbility(fx));
    // The side is fixed before the wait. A caster at x 3 and a target at x 7 give s = 1 and a
    // landing at x 8; from x 9, s = -1 and the landing is x 6. Equal x counts as -1.
    const float s = transform().position().x < t->transform().position().x ? 1.f : -1.f;
    ObjectRef arrival =
        SupportCasts::Show(*this, abilityPrebab, t->transform().position() + Vec3{s, 0, 20}, turn, nullptr);
    // Do not use t after the wait: the Ref is asked again, and landing keeps a position for when
    // it yields null.
    Ref<HeroLogic> jumpTo(t);
    Vec3 landing = t->transform().position();
    co_await Wait(0.5);

    // The target may have moved or died meanwhile: the jump goes where it stands now (or
    // stood last, should it be gone).
    if (HeroLogic* now = jumpTo.Get()) landing = now->transform().position();
    GetTeleport(landing + (s > 0 ? Vec3{1, 0, 20} : Vec3{-1, 0, -20}));
    // Removal is started only after the jump, so this effect outlasts the departure one by the
    // half-second wait.
    if (arrival) StartRoutine(UnspawnAbility(arrival));
    co_await EndCast(abilityTime);
}

Routine Hero_Teleport::SetupTarget() {
    while (!SupportCasts::ChoiceEnds(*this)) {
        if (!allEnemies.empty()) {
            std::vector<HeroLogic*> living;
            if (isCanAttackCast) {
                living = LivingEnemies();
                // Drawn anew on each pass while isCanAttackCast is set, so the ability target can
                // change until a cast reads it.
                if (HeroLogic* t = SupportCasts::RandomOf(world(), living)) {
                    SupportCasts::SetAbilityTarget(*this, t);
                    SupportCasts::Face(*this, t);
                }
            }
            // Reset on each pass so that the previous distance does not limit the new search.
            distanceTarget = 999;
            if (targetForAttack == TargetCast::enemy) {
                if (HeroLogic* t = SupportCasts::StickyNearest(*this, living, distanceTarget)) {
                    targetAttack = t;
                    isHalfDamage = typeHero != heroType::melee && distanceTarget <= distanceToHalfDamage;
                }
            } else if (HeroLogic* t = SupportCasts::StickyNearest(*this, allHeroes, distanceTarget)) {
                targetAttack = t;
            }
            FaceTarget();
        }
        co_await Wait(0.1);
    }
}

Routine Hero_Teleport::UnspawnAbility(ObjectRef effect) { return UnspawnAfter(effect, 2.f); }

}  // namespace tf
