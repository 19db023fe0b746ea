#pragma once
#include <map>
#include <string>
#include <vector>

#include "units/FieldValue.h"
#include "units/UnitLooks.h"

namespace tf {

class World;
class SceneObject;
class HeroLogic;

struct UnitTemplateSpec {
    std::string name;                          // the template's object name (a hero's name)
    std::string kind = "HeroLogic";            // a registered unit kind
    std::map<std::string, FieldValue> fields;  // applied to the unit component by name
    UnitLooks looks;
};

struct UnitTemplateResult {
    SceneObject* templ = nullptr;  // null when the kind is unknown
    HeroLogic* unit = nullptr;
    std::vector<std::string> errors;  // one line per refused field (the rest still apply)
    bool ok() const { return templ && errors.empty(); }
};

// Child order of a unit template, as the unit's set-up looks them up.
namespace UnitParts {
inline constexpr int shadow = 0;
inline constexpr int selection = 1;
inline constexpr int effects = 2;
inline constexpr int body = 3;
inline constexpr int canvasLife = 4;
inline constexpr int canvasTime = 5;
}  // namespace UnitParts

// Builds a never-shown unit template:
//   0 "Shadow" (sprite)  1 "Selection" (sprite, hidden)  2 "Effects" (anchor)
//   3 "Body": Animator, SpriteRig (material with "_Color"), UnitLook, child "Weapon" (sprite)
//   4 "CanvasLife" [tag CanvasLife, Canvas]: 0 "LifeBack" (Picture) > 0 "LifeFill" (Picture);
//                                           1 "DamagePos" (anchor of floating numbers)
//   5 "CanvasTime" [tag CanvasTime, Canvas]: 0 "Cast" > 0 "CastFill" (Picture);
//                                           1 "Attack" > 0 "AttackFill" (Picture)
// plus, on the root, a Collider2D (taps, placement cells) and the unit component of
// `recipe.kind` with `recipe.fields` applied.
UnitTemplateResult BuildUnitTemplate(World& world, const UnitTemplateSpec& recipe);

}  // namespace tf
