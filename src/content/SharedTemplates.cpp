#include "content/SharedTemplates.h"

#include "units/effects/DamageNumber.h"
#include "content/EffectLooks.h"
#include "content/ui/FloatingNumberLook.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "units/ProjectileLogic.h"

namespace tf {
namespace {

const SceneObject& Projectile(World& world, const char* name, const char* sprite, Color color, Vec2 size,
                              float speed) {
    SceneObject& t = world.CreateTemplate(name);
    t.AddComponent<ProjectileLogic>().speed = speed;
    SceneObject& look = world.Create("Look", &t);
    auto& s = look.AddComponent<SpriteRenderer>();
    s.sprite = sprite;
    s.color = color;
    s.size = size;
    return t;
}

}  // namespace

std::vector<const SceneObject*> BuildSharedTemplates(World& world) {
    std::vector<const SceneObject*> out;
    out.push_back(&Projectile(world, "Arrow", "arrow", {0.85f, 0.75f, 0.55f, 1}, {0.8f, 0.12f}, 14));
    out.push_back(&Projectile(world, "MagicBolt", "magic_bolt", {0.7f, 0.5f, 1, 1}, {0.45f, 0.45f}, 10));

    SceneObject& number = world.CreateTemplate(kDamageNumberTemplate);
    number.AddComponent<RectLayout>().size = {260, 80};
    // The text on a child, which the look moves so that numbers stack and stay under the bars.
    SceneObject& text = world.Create("Text", &number);
    text.AddComponent<RectLayout>().size = {260, 80};  // world canvas units: about 20 pixels at the unit's scale
    auto& label = text.AddComponent<Label>();
    label.fontSize = 60;
    label.bold = true;
    label.outline = 7;
    label.outlineColor = Color::Black(0.8f);
    label.minPixelSize = 14;  // readable however far the camera shows the field
    number.AddComponent<DamageNumber>().textDamage = &label;
    number.AddComponent<FloatingNumberLook>();
    out.push_back(&number);
    for (const SceneObject* effect : BuildEffectTemplates(world)) out.push_back(effect);
    return out;
}

}  // namespace tf
