// What the units see of the round: BattleLogic's side of units/BattleContext.h.
#include <algorithm>

#include "battle/BattleLogic.h"
#include "platform/Services.h"
#include "units/HeroLogic.h"
#include "units/effects/ObjectPool.h"

namespace tf {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* u) {
    if (std::find(list.begin(), list.end(), u) == list.end()) list.push_back(u);
}

// The same rule for object references: the object is wrapped first, so that references are
// compared with references.
void AddOnce(std::vector<ObjectRef>& list, SceneObject& o) {
    const ObjectRef ref(&o);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

}  // namespace

PreferenceStore* BattleLogic::Store() const { return services ? services->prefs : nullptr; }

ObjectPool* BattleLogic::Pool() const { return objectPool.Get(); }

void BattleLogic::RegisterPool(ObjectPool& pool) { objectPool = &pool; }

// Unlike KeepFlyWeapon and KeepDamageNumber, this does not look for the object first, so one kept
// twice is listed twice.
void BattleLogic::KeepPoolObject(SceneObject& object) { tempPoolObjects.push_back(&object); }

bool BattleLogic::IsBot() const { return menu && menu->IsBot(); }

// The unit leaves its side list; the round is won or lost when one side has nobody left.
void BattleLogic::ReportDeath(HeroLogic& unit) {
    // A unit not found among the enemies is taken from the heroes; if it is in neither list,
    // nothing is removed.
    if (std::find(allEnemies.begin(), allEnemies.end(), &unit) != allEnemies.end()) std::erase(allEnemies, &unit);
    else std::erase(allHeroes, &unit);

    // The sides are judged by the tags of the units left, not by which list holds them.
    bool anyEnemy = false, anyHero = false;
    for (const auto* list : {&allEnemies, &allHeroes})
        for (HeroLogic* u : *list) {
            if (!u) continue;
            anyEnemy = anyEnemy || u->gameObject().tag == "Enemy";
            anyHero = anyHero || u->gameObject().tag == "Hero";
        }
    // isWinOrLose lets one result through per round: once the last enemy has fallen and RoundWin
    // has run, later deaths cannot bring on RoundLose. If both sides are empty, neither is called.
    if (!anyEnemy && anyHero && !isWinOrLose) {
        isWinOrLose = true;
        RoundWin();
    }
    if (!anyHero && anyEnemy && !isWinOrLose) {
        isWinOrLose = true;
        RoundLose();
    }
}

// Adds a unit that joins during the round to its side's unit and object lists together, which
// keeps the two in step. The lists held by the other units are not touched.
void BattleLogic::AddUnit(HeroLogic& unit, Person side) {
    const bool player = side == Person::hero;
    AddOnce(player ? allHeroes : allEnemies, &unit);
    AddOnce(player ? allHeroesGO : allEnemiesGO, &unit.gameObject());
}

// Returns the first template with exactly this name, or null when there is none.
const SceneObject* BattleLogic::HeroTemplateNamed(const std::string& name) const {
    for (const SceneObject* t : allHeroesInGame)
        if (t && t->name == name) return t;
    return nullptr;
}

void BattleLogic::KeepFlyWeapon(SceneObject& projectile) { AddOnce(allFlyWeapons, projectile); }

void BattleLogic::KeepDamageNumber(SceneObject& number) { AddOnce(allDamageNumber, number); }

}  // namespace tf
