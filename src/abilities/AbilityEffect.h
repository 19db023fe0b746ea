#pragma once
#include "engine/Math.h"

namespace tf {

class HeroLogic;
class SceneObject;

// The two pool operations ability effects need.
namespace AbilityEffects {

// An effect object from the scene's pool (the one `by` fights under) at the position and
// rotation, shown; null without a template.
SceneObject* Spawn(const HeroLogic& by, const SceneObject* effect, Vec3 position, Vec3 rotation);
// The object returns to the pool `seconds` from now, on its own timer (it outlives its caster).
void ReturnAfter(SceneObject& effect, float seconds);

}  // namespace AbilityEffects

}  // namespace tf
