#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace tf {

class SceneObject;
struct Transform;

// The hero pools the battle rewards draw names from.
enum class HeroPool { common, rare, epic, epicNeutral };

// The menu's buttons of the game modes, which open with the campaign level.
enum class MenuButton { arena, ranking, prison, missions, roulette };

// The menu's sounds the battle plays.
enum class MenuSound { click, windowOpen, windowClose, startBattle, levelWin, levelLose };

// What the battle sees of the menu: the game mode, the menu's screens and sounds, and the
// feature hooks a round touches. The menu implements it; the battle includes nothing of the
// menu, so the menu can grow without the battle noticing.
class MenuLink {
public:
    virtual ~MenuLink() = default;

    // ---- game mode (isArena, isPrison, isBot)
    virtual bool IsArena() const = 0;
    virtual bool IsPrison() const = 0;
    virtual bool IsBot() const = 0;  // automatic play
    virtual void SetArena(bool on) = 0;
    virtual void SetPrison(bool on) = 0;
    virtual void SetBot(bool on) = 0;

    // ---- counters
    virtual int ForLevel() const = 0;  // forLevel: levels per step of the reward's growth
    // The level above which the button's mode is open (levelForOpenArena ...; the ranking
    // opens with the arena).
    virtual int LevelForOpen(MenuButton button) const = 0;
    // Writes the two prison counters from the saved and the total prison levels.
    virtual void SetupPrisonCounters() = 0;
    // Raises mission countMission by valueMission.
    virtual void NewValueMissions(int countMission, int valueMission) = 0;

    // ---- screens
    virtual Transform* Canvas() const = 0;  // the menu's root canvas; its first child is the menu
    virtual SceneObject* WindowLoading() const = 0;
    virtual SceneObject* Button(MenuButton button) const = 0;  // btnArena, btnRanking, ...
    virtual void OpenTutors(int valueTutor) = 0;
    virtual void CloseTutors() = 0;
    virtual void OpenPrivacy() = 0;
    virtual void OpenHeroes() = 0;
    // Shows the cool-down panels over the result windows' video buttons while a free
    // double reward is waiting.
    virtual void OpenFreeDoubleReward() = 0;
    virtual void ClearMemory() = 0;

    // ---- rewards (scene data of the menu)
    virtual int LevelPrisonTotal() const = 0;  // levelPrison: prison levels in one period
    virtual const std::vector<std::string>& HeroNames(HeroPool pool) const = 0;
    // The hero card's frame picture by card rarity 0..2 (rarityCommon, rarityRare, rarityEpic).
    virtual std::string HeroFrame(int rarity) const = 0;
    // An item's border picture and background colour by item rarity 0..4.
    virtual std::string ItemBorder(int rarity) const = 0;
    virtual Color ItemColour(int rarity) const = 0;
    // Clears the pending video rewards, shows the rewarded video and marks it as the
    // battle's (adsFreeBattle), so that its reward doubles the round's amounts.
    virtual void ShowBattleRewardVideo() = 0;
    virtual void SetupGoldAndCrystal() = 0;

    // ---- sounds and music
    virtual void InstSound(MenuSound sound) = 0;
    virtual void InstMusicMenu() = 0;
    virtual void InstMusicLevel() = 0;
};

}  // namespace tf
