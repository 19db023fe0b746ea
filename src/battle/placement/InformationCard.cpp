/*
 * Wires the pre-battle placement into a scene whose battle controller already holds its cells and
 * canvas. It links controller, menu, camera and battle to each other, then gives the cells their
 * detectors and the controller its buttons and picture names.
 */
#include "battle/placement/InformationCard.h"

#include "battle/BattleLogic.h"
#include "battle/placement/FloarDetection.h"
#include "battle/placement/MoveBeforeBattle.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace tf {
namespace {

SceneObject* Named(SceneObject* root, const char* name) { return root ? root->FindInChildren(name) : nullptr; }

}  // namespace

MoveBeforeBattle& BuildPlacement(World&, SceneObject& host, BattleLogic& battle,
                                 MenuLink& menu, Camera& camera) {
    MoveBeforeBattle& m = host.AddComponent<MoveBeforeBattle>();
    m.enabled = false;  // the level set-up enables it
    m.allCells = &battle;
    m.menu = &menu;
    m.cam = &camera;
    // Reads through m.cam, so it has to follow that assignment; with a null camera it would record
    // nothing.
    m.RememberCamera();
    battle.moveHero = &m;

    for (SceneObject* cell : battle.cellBattle) {
        if (!cell) continue;
        auto& detector = cell->AddComponent<FloarDetection>();
        detector.coll = cell->GetComponent<Collider2D>();
        // A collider the cell already has is kept with its own settings; only one added here is
        // made a trigger.
        if (!detector.coll) {
            detector.coll = &cell->AddComponent<Collider2D>();
            detector.coll->SetTrigger(true);
        }
    }

    m.backBtn = Named(battle.canvasLevel, "Settings");
    m.doubleSpeedBtn = Named(battle.canvasLevel, "DoubleSpeed");
    m.heroesLife = Named(battle.canvasLevel, "HeroesLife");
    m.distanceWeapon = CardIcons::bow;
    m.meleeWeapon = CardIcons::sword;
    m.magicWeapon = CardIcons::staff;
    m.starFull = CardIcons::starFull;
    m.starEmpty = CardIcons::starEmpty;

    return m;
}

}  // namespace tf
