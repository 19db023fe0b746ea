#pragma once
#include <string>
#include <vector>

#include "battle/MenuLink.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "units/BattleContext.h"
#include "units/SideLife.h"

namespace tf {

class HeroLogic;
class BattleObserver;
class ObjectPool;
class PreferenceStore;
class Random;
struct Camera;
struct Services;

// One enemy group: the unit templates an enemy of the group is drawn from.
struct EnemiesOnLevel {
    std::vector<const SceneObject*> enemiesOnLevel;
};

// A table of enemy groups (the campaign by tens digit, the prison by level).
struct EnemiesInGame {
    std::vector<EnemiesOnLevel> enemiesInGame;
};

// The campaign group of a level: group 0 up to level 9, then the tens digit.
int CampaignGroupIndex(int level);

// Runs one battle round from set-up to the result window and decides where the game
// goes next. Owns the round's units (through allHeroesGO / allEnemiesGO). The units see it
// as their BattleContext; it sees the menu as a MenuLink.
class BattleLogic : public ComponentOf<BattleLogic>, public BattleContext {
public:
    BattleLogic();
    ~BattleLogic() override;

    // The creation steps: the first-run reset, the default placement and the copies of the
    // enemy positions. The scene builder calls it once its fields are wired; Start calls it
    // if nobody did.
    void Initialise();
    void Start() override;
    void Update() override;

    // ---- the round
    void StartBattle();
    void DoubleSpeedRound();
    void RoundWin();
    void RoundLose();

    // ---- leaving the round
    void TakeReward();
    void CloseReward();
    void TakeRewardAndNextRound();
    void TakeRewardAndRepeat();
    void Restart();
    void ToMainMenu();
    void StopAllRoutines();

    // ---- windows
    void OpenWindow(SceneObject* window);
    void CloseWindow(SceneObject* window);
    void OpenSettings();
    void CloseSettings();

    // ---- level set-up
    void SetupLevel();
    void SetupItemsValueOnEnemy(int tempRarityItem, int tempEnemyCount);
    // Puts the tagged units into the side lists and links every unit to both sides.
    // Public for the battle lab, which places its own units.
    void LinkUnits();
    // A unit just made from a template joins a side as the level set-up makes it: scale,
    // links to this battle and its camera, side and tag; a squad member also takes its slot
    // and its life bar (an enemy gets its bar once placed, PlaceEnemies).
    void JoinSquad(HeroLogic& unit, int slot);
    void JoinEnemySide(HeroLogic& unit);
    // Both side totals start the round full with the lives of their units.
    void ResetSideLives();

    // ---- rewards (battle/rewards/)
    void ApplyRewardChances();
    void SetupReward();
    void SetupHeroReward();
    void SetupItemReward();
    void SetupItem(int randomRarityItem);
    void SetupLoseGold();
    void TakeRewarding();
    void TakeRewardAds();
    void SetupDoubleReward();

    // Shows the clock value t (seconds); at t <= 0 the round ends.
    void ShowTime(int t);

    // ---- round state (fields of the battle controller)
    std::vector<HeroLogic*> allHeroes, allEnemies;
    std::vector<HeroLogic*> allDiePersons, allDieHeroes, allDieEnemies;
    std::vector<SceneObject*> allHeroesGO, allEnemiesGO;
    std::vector<ObjectRef> allFlyWeapons;
    std::vector<ObjectRef> allDamageNumber;
    std::vector<ObjectRef> tempPoolObjects;
    std::vector<SceneObject*> cellBattle;
    std::vector<SceneObject*> cellEnemyMelee, cellEnemyDistance;
    std::vector<SceneObject*> cellEnemyMeleeTemp, cellEnemyDistanceTemp;

    // lifeHero, allHeroLife, allLifeHero, allLifeHeroImg; the same for the enemies.
    SideLife heroLife, enemyLife;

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

    // ---- level set-up (scene data)
    EnemiesInGame allEnemiesInGame;    // campaign groups, by the tens digit of Level
    EnemiesInGame allEnemiesInPrison;  // prison groups, by LevelPrison
    std::vector<const SceneObject*> allHeroesInGame;  // hero templates in roster order
    std::vector<const SceneObject*> allHeroesInGameTemp;
    std::vector<HeroLogic*> tempEnemies;  // enemies of this set-up, in creation order
    Camera* cam = nullptr;                // the battle camera

    Picture* backgroundBackDecor = nullptr;
    Picture* backgroundBackLand = nullptr;
    Picture* backgroundBattleground = nullptr;
    Picture* backgroundFrontDecor = nullptr;
    Picture* backgroundGroundDecor = nullptr;
    // Sprite names per mode, five parallel lists each.
    std::vector<std::string> backgroundBackDecorLevel, backgroundBackLandLevel, backgroundBattlegroundLevel,
        backgroundFrontDecorLevel, backgroundGroundDecorLevel;
    std::vector<std::string> backgroundBackDecorArena, backgroundBackLandArena, backgroundBattlegroundArena,
        backgroundFrontDecorArena, backgroundGroundDecorArena;
    std::vector<std::string> backgroundBackDecorPrison, backgroundBackLandPrison, backgroundBattlegroundPrison,
        backgroundFrontDecorPrison, backgroundGroundDecorPrison;
    int rndBackground = 0;

    Label* nameEnemy = nullptr;
    Label* nameHero = nullptr;
    Label* roundInSettings = nullptr;

    Color colorLifeHero{0.2f, 0.8f, 0.2f, 1};
    Color colorBackLifeHero{0.1f, 0.25f, 0.1f, 1};
    Color colorLifeEnemy{0.9f, 0.2f, 0.2f, 1};
    Color colorBackLifeEnemy{0.3f, 0.08f, 0.08f, 1};

    // ---- rewards (scene data)
    int percentCrystal = 0;
    int percentHero = 0, percentHeroRare = 0, percentHeroEpic = 0;
    int percentItem = 0, percentItemMagic = 0, percentItemRare = 0, percentItemEpic = 0, percentItemLegendary = 0;
    int rndHero = 0, rndItem = 0;
    std::vector<std::string> allItemsHelms, allItemsArmor, allItemsBoots, allItemsWeapons, allItemsGloves,
        allItemsRings;
    Label* rewardGold_win = nullptr;
    Label* rewardGold_lose = nullptr;
    Label* rewardCrystal_win = nullptr;
    SceneObject* rewardCrystalObject_win = nullptr;
    SceneObject* rewardHero = nullptr;
    SceneObject* rewardItem = nullptr;
    Picture* heroBackground = nullptr;
    Picture* heroIcon = nullptr;
    Picture* itemBackground = nullptr;
    Picture* itemIcon = nullptr;
    Picture* itemBorder = nullptr;
    // The round's reward is booked once and doubled at most once.
    bool rewardPending = false;
    bool rewardDoubled = false;

    MenuLink* menu = nullptr;

    // ---- wiring (set by whoever builds the scene)
    Services* services = nullptr;
    BattleObserver* observer = nullptr;  // may be null: nobody listens
    Ref<ObjectPool> objectPool;          // the scene's pool; it registers itself here

    // ---- what the units see of the round (units/BattleContext.h)
    PreferenceStore* Store() const override;
    BattleObserver* Observer() const override { return observer; }
    ObjectPool* Pool() const override;
    void RegisterPool(ObjectPool& pool) override;
    void KeepPoolObject(SceneObject& object) override;
    bool RoundIsRunning() const override { return roundIsTrue; }
    bool BattleIsStarted() const override { return isBattleStart; }
    bool IsBot() const override;
    void ReportDeath(HeroLogic& unit) override;
    SideLife& SideLifeOf(Person side) override { return side == Person::hero ? heroLife : enemyLife; }
    Color LifeColor(Person side) const override { return side == Person::hero ? colorLifeHero : colorLifeEnemy; }
    Color BackLifeColor(Person side) const override {
        return side == Person::hero ? colorBackLifeHero : colorBackLifeEnemy;
    }
    void AddUnit(HeroLogic& unit, Person side) override;
    const SceneObject* HeroTemplateNamed(const std::string& name) const override;
    std::vector<HeroLogic*>& AllDiePersons() override { return allDiePersons; }
    std::vector<HeroLogic*>& AllDieOfSide(Person side) override {
        return side == Person::enemy ? allDieEnemies : allDieHeroes;
    }
    void KeepFlyWeapon(SceneObject& projectile) override;
    void KeepDamageNumber(SceneObject& number) override;

private:
    Routine BattleTimer();
    Routine RoundWinDelay();
    Routine RoundLoseDelay();
    Routine StartMainMenu();
    Routine ClearHeroesAndEnemies(bool isMenu);
    Routine OpenWindowRoutine(SceneObject* window);
    Routine CloseWindowRoutine(SceneObject* window);
    Routine SetupLevelRoutine();

    // Level set-up steps.
    void SetupButtonsAndTitles();
    void CreateSquad();
    HeroLogic* CreateEnemy(const SceneObject& unitTemplate);
    void GenerateCampaignEnemies();
    void GeneratePrisonEnemies();
    void GenerateArenaEnemies();
    void BuildItemMirror(bool loseStreakRule);
    void ReplayItemMirror(bool loseStreakRule);
    void CopySquadItemsOnEnemies();
    void PlaceEnemies();

    void LeaveAndSetupAgain(bool takeReward);
    // Reward steps: a hero card of card rarity 0..2 named `name`, and the item panel's look.
    void ShowHeroCard(int rarity, const std::string& name);
    void ShowItemLook(int rarity);
    const std::string* RandomName(HeroPool pool, const char* listName);
    void HideMenuCanvas(bool hidden);
    void LogEvent(const std::string& name);
    void PlaySound(MenuSound sound);
    void CancelWindowRoutine(SceneObject* window);
    void KillWindowTweens(SceneObject& window);

    PreferenceStore& Prefs() const;
    Random& Rng() const;
    // A random integer from a to b, both ends possible.
    int RandomInclusive(int a, int b) const;

    bool initialised = false;
    RoutineHandle setupRoutine;
    bool roundDecided = false;  // a decision entry has run for this round
    struct WindowRoutine {
        ObjectRef window;
        RoutineHandle handle;
    };
    std::vector<WindowRoutine> windowRoutines;
};

}  // namespace tf
