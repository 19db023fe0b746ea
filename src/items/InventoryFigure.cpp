#include "battle/BattleLogic.h"
#include "engine/Animator.h"
#include "engine/Physics2D.h"
#include "engine/World.h"
#include "items/Inventory.h"
#include "menukit/MenuHost.h"
#include "units/UnitTemplate.h"
#include "units/effects/ObjectPool.h"

namespace tf {

void Inventory::ClearFigure() {
    if (!inventoryHero) return;
    // Copy the list: handing a figure back detaches it from the holder.
    const std::vector<SceneObject*> held = inventoryHero->Children();
    for (SceneObject* figure : held) {
        figure->SetParent(nullptr, false);
        ObjectPool::Unspawn(*figure);
    }
}

void Inventory::PutFigure(const std::string& name) {
    ClearFigure();
    if (!inventoryHero || !battle()) return;
    const SceneObject* templ = battle()->HeroTemplateNamed(name);
    if (!templ) return;
    SceneObject& figure =
        ObjectPool::Spawn(world(), ObjectPool::Of(battle()), *templ, inventoryHero->transform.position(), Vec3{});
    figure.SetParent(inventoryHero, false);
    figure.transform.localPosition = {0, 0, 0};
    figure.transform.localScale = {60, 60, 60};
    // A figure in the window is a picture: no life bars, no taps or trigger areas of the field.
    for (int part : {UnitParts::canvasLife, UnitParts::canvasTime})
        if (part < figure.childCount()) figure.GetChild(part)->SetActive(false);
    if (Collider2D* area = figure.GetComponent<Collider2D>()) area->enabled = false;
    SceneObject* body = figure.childCount() > UnitParts::body ? figure.GetChild(UnitParts::body) : nullptr;
    if (!body) return;
    if (Animator* anim = body->GetComponent<Animator>()) {
        anim->Play(AnimState::idle);
        anim->speed = menu.nextRandom.Range(0.25f, 0.5f);
    }
    if (SpriteRig* rig = body->GetComponent<SpriteRig>()) rig->material.SetColor("_Color", Color{1, 1, 1, 0});
}

}  // namespace tf
