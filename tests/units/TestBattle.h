/*
 * Keeps a battle's state in public members that tests set and read directly, while units reach the
 * same state through the BattleContext overrides. Units are added to a side by AddUnit and taken
 * off it by ReportDeath; the other lists just collect what units hand over.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "units/BattleContext.h"
#include "units/HeroLogic.h"
#include "units/SideLife.h"
#include "units/effects/ObjectPool.h"

namespace tf::test {

// The round as a unit sees it, for unit and ability tests: the lists, side lives and
// switches a battle keeps, with no battle controller, menu or windows behind it. Deciding
// the round is the battle's, so a death is only taken off its side and written down.
class TestBattle : public BattleContext {
public:
    // Not owned, and null until a test sets them; the getters pass them on unchecked.
    PreferenceStore* prefs = nullptr;
    BattleObserver* observer = nullptr;
    Ref<ObjectPool> pool;
    bool roundIsTrue = false;
    bool isBattleStart = false;
    bool isBot = false;

    // ReportDeath trims these two but not the object lists below, so after a death the pairs no
    // longer match in length.
    std::vector<HeroLogic*> allHeroes, allEnemies;
    std::vector<SceneObject*> allHeroesGO, allEnemiesGO;
    // Filled by callers through the references that AllDiePersons and AllDieOfSide return, not by
    // this class.
    std::vector<HeroLogic*> allDiePersons, allDieHeroes, allDieEnemies;
    std::vector<ObjectRef> allFlyWeapons, allDamageNumber, tempPoolObjects;
    std::vector<const SceneObject*> allHeroesInGame;
    SideLife heroLife, enemyLife;
    Color colorLifeHero{0.2f, 0.8f, 0.2f, 1}, colorBackLifeHero{0.1f, 0.25f, 0.1f, 1};
    Color colorLifeEnemy{0.9f, 0.2f, 0.2f, 1}, colorBackLifeEnemy{0.3f, 0.08f, 0.08f, 1};
    std::vector<std::string> deathsReported;  // object names, in order

    PreferenceStore* Store() const override { return prefs; }
    BattleObserver* Observer() const override { return observer; }
    ObjectPool* Pool() const override { return pool.Get(); }
    void RegisterPool(ObjectPool& p) override { pool = &p; }
    // No check for duplicates here, unlike the other Keep functions: an object kept twice is
    // listed twice.
    void KeepPoolObject(SceneObject& object) override { tempPoolObjects.push_back(&object); }

    bool RoundIsRunning() const override { return roundIsTrue; }
    bool BattleIsStarted() const override { return isBattleStart; }
    bool IsBot() const override { return isBot; }
    // Clears both sides without asking which one the unit is on; erasing an absent unit does
    // nothing. The name is logged on every call, so a death reported twice shows up in
    // deathsReported.
    void ReportDeath(HeroLogic& unit) override {
        deathsReported.push_back(unit.gameObject().name);
        std::erase(allEnemies, &unit);
        std::erase(allHeroes, &unit);
    }

    SideLife& SideLifeOf(Person side) override { return side == Person::hero ? heroLife : enemyLife; }
    Color LifeColor(Person side) const override { return side == Person::hero ? colorLifeHero : colorLifeEnemy; }
    Color BackLifeColor(Person side) const override {
        return side == Person::hero ? colorBackLifeHero : colorBackLifeEnemy;
    }
    void AddUnit(HeroLogic& unit, Person side) override {
        const bool player = side == Person::hero;
        AddOnce(player ? allHeroes : allEnemies, &unit);
        AddOnce(player ? allHeroesGO : allEnemiesGO, &unit.gameObject());
    }
    // The first match in list order wins; null entries are skipped, and an unknown name gives
    // null.
    const SceneObject* HeroTemplateNamed(const std::string& name) const override {
        for (const SceneObject* t : allHeroesInGame)
            if (t && t->name == name) return t;
        return nullptr;
    }

    std::vector<HeroLogic*>& AllDiePersons() override { return allDiePersons; }
    std::vector<HeroLogic*>& AllDieOfSide(Person side) override {
        return side == Person::enemy ? allDieEnemies : allDieHeroes;
    }

    // The explicit ObjectRef is needed: AddOnce deduces T from both arguments, and a bare pointer
    // would conflict with the list's element type.
    void KeepFlyWeapon(SceneObject& projectile) override { AddOnce(allFlyWeapons, ObjectRef(&projectile)); }
    void KeepDamageNumber(SceneObject& number) override { AddOnce(allDamageNumber, ObjectRef(&number)); }

private:
    // Keeps the order of first insertion, so tests can compare whole lists. The search is linear.
    template <class T>
    static void AddOnce(std::vector<T>& list, T item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
};

}  // namespace tf::test
