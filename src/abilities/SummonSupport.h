#pragma once
#include "engine/Math.h"
#include "units/HeroFields.h"

namespace tf {

class HeroLogic;
class SceneObject;

// The life-bar colours a summoner gives the units it calls up, one pair for each side it
// may fight on; data files set them by name like the kind's other fields.
struct SummonColours {
    Color tempColorLifeHero{0.2f, 0.8f, 0.2f, 1};
    Color tempColorBackLifeHero{0.1f, 0.25f, 0.1f, 1};
    Color tempColorLifeEnemy{0.9f, 0.2f, 0.2f, 1};
    Color tempColorBackLifeEnemy{0.3f, 0.08f, 0.08f, 1};

    Color Life(bool playerSide) const { return playerSide ? tempColorLifeHero : tempColorLifeEnemy; }
    Color BackLife(bool playerSide) const { return playerSide ? tempColorBackLifeHero : tempColorBackLifeEnemy; }

    // The four colour fields of a kind that carries them.
    template <class Kind>
    static FieldTable<Kind> Fields() {
        return FieldTable<Kind>()
            .Add("tempColorLifeHero", static_cast<Color Kind::*>(&SummonColours::tempColorLifeHero))
            .Add("tempColorBackLifeHero", static_cast<Color Kind::*>(&SummonColours::tempColorBackLifeHero))
            .Add("tempColorLifeEnemy", static_cast<Color Kind::*>(&SummonColours::tempColorLifeEnemy))
            .Add("tempColorBackLifeEnemy", static_cast<Color Kind::*>(&SummonColours::tempColorBackLifeEnemy));
    }
};

// Setting up a unit that an ability creates in a running fight, for the caster's side.
// The summoning kinds call these in the order their rules give.
namespace SummonSupport {

// The caster's part of the shared start: alive, not stunned, free, not hypnotised and not
// provoked. No ability target is needed.
bool CanSummon(const HeroLogic& caster);

// Links (before the set-up): the caster's controller and camera, and its two side lists.
// Each unit keeps its own lists, so the new unit starts from copies of the caster's;
// LinkToUnits keeps them in step as shared lists would be.
void Link(HeroLogic& u, const HeroLogic& caster);
// The summoning steps of the demon and the skeleton: a new copy of `unitTemplate` at
// `at` (not pooled), linked, set up with the colours, listed with the controller and the
// units, scaled to the caster's level after the set-up, its life added to the side and
// started. Null (with a diagnostic) when the template is no unit.
HeroLogic* CreateAndJoin(const SceneObject* unitTemplate, Vec3 at, HeroLogic& caster, Color life, Color back);
// Side, scene tag ("Hero" or "Enemy") and the unit's set-up with the life-bar colours.
// `nameSuffix` is appended to the object's name between the tag and the set-up.
void SetSideAndSetUp(HeroLogic& u, const HeroLogic& caster, Color life, Color back, const char* nameSuffix = "");
// The controller's side list and object list of the caster's side.
void AddToController(HeroLogic& u, const HeroLogic& caster);
// Into the enemy lists of the caster's enemies and the ally lists of the caster's allies
// (the caster and the new unit itself included).
void LinkToUnits(HeroLogic& u, HeroLogic& caster);
// The side's life total and maximum grow by the unit's maximum life; label and bar follow.
void AddToSideLife(HeroLogic& u, const HeroLogic& caster);
// The action timer and the target choice start: the unit fights from now on.
void Start(HeroLogic& u, const HeroLogic& caster);
// The level scaling of a created unit, after its set-up: the caster's level, and for a
// level above 1 the per-level growth of life, ability damage, cast delay and attack.
void ScaleToLevel(HeroLogic& u, int level);

}  // namespace SummonSupport

}  // namespace tf
