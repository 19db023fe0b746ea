/*
 * Builds a unit template from a recipe: a tree of named parts, then the unit component of the
 * requested kind, then the recipe's field values. BuildParts creates the children in the order
 * that the UnitParts indices name, so its blocks cannot be rearranged freely. Problems come back
 * as text in the result; an unknown kind stops the build, while a refused field does not.
 */
#include "units/UnitTemplate.h"

#include "engine/Animator.h"
#include "engine/Physics2D.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"
#include "units/UnitKinds.h"

namespace tf {

const char* BodyName(UnitLooks::Body body) {
    switch (body) {
        case UnitLooks::Body::archer: return "archer";
        case UnitLooks::Body::warrior: return "warrior";
        case UnitLooks::Body::wizard: return "wizard";
    }
    // Reached only by a value outside the enumeration.
    return "warrior";
}

namespace {

// Siblings are found by index, so the order of calls with the same parent matters.
SceneObject& Part(World& world, SceneObject& parent, const char* name, Vec3 at = {}) {
    SceneObject& o = world.Create(name, &parent);
    o.transform.localPosition = at;
    return o;
}

// Filled horizontally, so a bar can be shortened through its fill amount without changing its
// size.
Picture& Bar(SceneObject& o, Color c, Vec2 size) {
    auto& layout = o.AddComponent<RectLayout>();
    layout.size = size;
    auto& pic = o.AddComponent<Picture>();
    pic.color = c;
    pic.fill = FillMethod::horizontal;
    return pic;
}

constexpr float kFigureScale = 1.35f;

void BuildParts(World& world, SceneObject& root, const UnitTemplateSpec& recipe) {
    // What a tap hits and a placement cell feels: feet to shoulders, short enough at the
    // unit's scale of 0.6 not to reach the cell above.
    auto& area = root.AddComponent<Collider2D>();
    area.offset = {0, 0.62f};
    // At a scale of 0.6 the height comes to 1.64 * 0.6 = 0.98.
    area.size = {1.1f, 1.64f};

    SceneObject& shadow = Part(world, root, "Shadow", {0, 0, 0.5f});
    auto& shadowSprite = shadow.AddComponent<SpriteRenderer>();
    shadowSprite.sprite = "shadow";
    shadowSprite.color = Color::Black(0.35f);
    shadowSprite.size = {1.2f * kFigureScale, 0.4f * kFigureScale};
    shadowSprite.sortingOrder = -1;  // under every figure, whichever way the body faces

    SceneObject& selection = Part(world, root, "Selection", {0, 0, 0.4f});
    auto& ring = selection.AddComponent<SpriteRenderer>();
    ring.sprite = "selection";
    ring.size = {1.4f * kFigureScale, 0.5f * kFigureScale};
    ring.sortingOrder = -1;
    // Hidden in the template, so a unit made from it starts unselected.
    selection.SetActive(false);

    Part(world, root, "Effects", {0, 1, 0});

    // The figure is drawn larger than the unit's own measures, so a blow at a melee unit's
    // reach reads as a blow (the rig lunges into it); bars and shadow follow its size.
    SceneObject& body = Part(world, root, "Body");
    body.transform.localScale = {kFigureScale, kFigureScale, kFigureScale};
    body.AddComponent<Animator>();
    auto& rig = body.AddComponent<SpriteRig>();
    // A named creature replaces the figure only; the weapon sprite below is still picked by the
    // body.
    rig.look = recipe.looks.creature.empty() ? BodyName(recipe.looks.body) : recipe.looks.creature;
    rig.material.shader = "Hurt";
    body.AddComponent<UnitLook>().looks = recipe.looks;
    // A child of the body, so it takes on the figure scale, which the root's other children must
    // apply to their own measures.
    SceneObject& weapon = Part(world, body, "Weapon", {0.4f, 0.8f, -0.1f});
    auto& weaponSprite = weapon.AddComponent<SpriteRenderer>();
    weaponSprite.sprite = std::string("weapon_") + BodyName(recipe.looks.body);
    weaponSprite.color = recipe.looks.weapon;

    // The height follows the figure: 0.4 + 1.9 * 1.35 = 2.965. The time canvas below uses 0.15 in
    // place of 0.4, which puts it 0.25 lower, under the life bar.
    SceneObject& life = Part(world, root, "CanvasLife", {0, 0.4f + 1.9f * kFigureScale, 0});
    life.tag = "CanvasLife";
    life.AddComponent<Canvas>().worldSpace = true;
    SceneObject& back = Part(world, life, "LifeBack");
    Bar(back, Color::Black(0.6f), {110, 14});
    SceneObject& fill = Part(world, back, "LifeFill");
    // Four units smaller than its backing in each direction, which leaves a dark edge visible.
    Bar(fill, {0.2f, 0.85f, 0.2f, 1}, {106, 10});
    Part(world, life, "DamagePos", {0, 0.4f, 0});

    SceneObject& time = Part(world, root, "CanvasTime", {0, 0.15f + 1.9f * kFigureScale, 0});
    time.tag = "CanvasTime";
    time.AddComponent<Canvas>().worldSpace = true;
    SceneObject& cast = Part(world, time, "Cast", {0, 0.12f, 0});
    Bar(Part(world, cast, "CastFill"), {0.3f, 0.55f, 1, 1}, {106, 6});
    SceneObject& attack = Part(world, time, "Attack");
    Bar(Part(world, attack, "AttackFill"), {1, 0.8f, 0.2f, 1}, {106, 6});
}

}  // namespace

UnitTemplateResult BuildUnitTemplate(World& world, const UnitTemplateSpec& recipe) {
    UnitTemplateResult result;
    // Checked before anything is created, so an unknown kind leaves no half-built template behind,
    // and the pointer from Add can be used below without a null test.
    if (!UnitKinds::Has(recipe.kind)) {
        result.errors.push_back("unit \"" + recipe.name + "\": unknown unit kind \"" + recipe.kind + "\"");
        return result;
    }
    SceneObject& root = world.CreateTemplate(recipe.name);
    BuildParts(world, root, recipe);
    HeroLogic* unit = UnitKinds::Add(recipe.kind, root);
    for (const auto& [name, value] : recipe.fields) {
        FieldResult r = SetField(*unit, name, value);
        // The loop goes on after a refusal, so one build reports every bad field; the template is
        // still returned, but ok() is false.
        if (!r) result.errors.push_back("unit \"" + recipe.name + "\": " + r.error);
    }
    result.templ = &root;
    result.unit = unit;
    return result;
}

}  // namespace tf
