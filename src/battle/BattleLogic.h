#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

class HeroLogic;
class MainMenu;
class BattleObserver;
struct Services;

// Runs one battle round from set-up to the result window and decides where the game
// goes next. Owns the round's units (through allHeroesGO / allEnemiesGO).
class BattleLogic : public ComponentOf<BattleLogic> {
public:
    BattleLogic();
    ~BattleLogic() override;

    // ---- round state (fields of the battle controller)
    std::vector<HeroLogic*> allHeroes, allEnemies;
    std::vector<HeroLogic*> allDiePersons, allDieHeroes, allDieEnemies;
    std::vector<SceneObject*> allHeroesGO, allEnemiesGO;
    std::vector<ObjectRef> allFlyWeapons;
    std::vector<ObjectRef> tempPoolObjects;
    std::vector<SceneObject*> cellBattle;
    std::vector<SceneObject*> cellEnemyMelee, cellEnemyDistance;
    std::vector<SceneObject*> cellEnemyMeleeTemp, cellEnemyDistanceTemp;

    int lifeHero = 0, lifeEnemy = 0;
    int allHeroLife = 0, allEnemyLife = 0;
    Label* allLifeHero = nullptr;
    Label* allLifeEnemy = nullptr;
    Picture* allLifeHeroImg = nullptr;
    Picture* allLifeEnemyImg = nullptr;

    int secondsOnLevel = 120;
    int curSecondsOnLevel = 0;
    bool roundIsTrue = false;
    bool isBattleStart = false;
    bool isWinOrLose = false;
    RoutineHandle battleTime;
    float tempTimeScale = 1;
    Vec3 startCanvas{1, 1, 1};
    float OpenWindowColor = 0.5f;
    float OpenWindowTime = 0.5f;

    SceneObject* windowWin = nullptr;
    SceneObject* windowLose = nullptr;
    SceneObject* windowSettings = nullptr;
    SceneObject* canvasLevel = nullptr;
    SceneObject* startBattleBtn = nullptr;
    SceneObject* timeBattleBtn = nullptr;
    Label* timeBattle = nullptr;
    SceneObject* nextRound = nullptr;
    SceneObject* repeatRound = nullptr;
    SceneObject* settingsRound = nullptr;
    SceneObject* rewardButtonAd_1 = nullptr;
    SceneObject* rewardButtonAd_2 = nullptr;
    Component* moveHero = nullptr;  // the pre-battle placement controller

    MainMenu* menu = nullptr;

    // ---- wiring (set by whoever builds the scene)
    Services* services = nullptr;
    BattleObserver* observer = nullptr;  // may be null: nobody listens
};

}  // namespace tf
