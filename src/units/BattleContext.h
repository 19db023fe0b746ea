#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "units/HeroLogic.h"

namespace tf {

class BattleObserver;
class ObjectPool;
class PreferenceStore;
class SceneObject;
struct SideLife;

// What a unit and an ability see of the round they fight in. The battle controller
// implements it; unit tests use a small double. Units never include the battle.
class BattleContext {
public:
    using Person = HeroLogic::Person;

    virtual ~BattleContext() = default;

    // ---- services (each may be null: a bare test has no store, nobody listens, no pool)
    virtual PreferenceStore* Store() const = 0;
    virtual BattleObserver* Observer() const = 0;
    virtual ObjectPool* Pool() const = 0;
    // The scene's pool registers itself when it is created.
    virtual void RegisterPool(ObjectPool& pool) = 0;
    // A pooled ability effect, taken back to its pool when the round is cleared.
    virtual void KeepPoolObject(SceneObject& object) = 0;

    // ---- the round
    virtual bool RoundIsRunning() const = 0;   // the clock runs: units act
    virtual bool BattleIsStarted() const = 0;  // the field is revealed: units keep to the screen
    virtual bool IsBot() const = 0;            // automatic play
    // A unit has just died: it leaves the side lists and the round may be decided.
    virtual void ReportDeath(HeroLogic& unit) = 0;

    // ---- the sides
    virtual SideLife& SideLifeOf(Person side) = 0;
    virtual Color LifeColor(Person side) const = 0;
    virtual Color BackLifeColor(Person side) const = 0;
    // A unit created during the round joins the controller's lists of its side.
    virtual void AddUnit(HeroLogic& unit, Person side) = 0;
    // The hero template of the roster with that name, or null.
    virtual const SceneObject* HeroTemplateNamed(const std::string& name) const = 0;

    // ---- the dead: bodies that may rise again
    virtual std::vector<HeroLogic*>& AllDiePersons() = 0;             // may become skeletons
    virtual std::vector<HeroLogic*>& AllDieOfSide(Person side) = 0;  // may be brought back

    // ---- objects cleared with the round
    virtual void KeepFlyWeapon(SceneObject& projectile) = 0;
    virtual void KeepDamageNumber(SceneObject& number) = 0;
};

}  // namespace tf
