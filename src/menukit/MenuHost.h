#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/MenuLink.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Members.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "menukit/MenuHooks.h"
#include "menukit/MenuPart.h"
#include "menukit/MenuStartup.h"

namespace tf {

class BattleLogic;
class PreferenceStore;
struct Services;

// The menu as its feature parts see it: the part list, the member table, the start-up
// steps and the hooks, the menu's shared services (windows, sounds, counters and flights,
// tutorial screens, usage events) and the scene data several parts read (mode flags,
// levels at which modes open, the shared windows and buttons, the sound clips).
// `MainMenu` (src/menu) is the one implementation; the parts include this header and
// never the menu's own, so the menu can grow above them.
class MenuHost : public Component, public MenuLink {
public:
    explicit MenuHost(MemberTable table = MemberTable::kept) : members("MainMenu", table) {}

    // ---- parts (the menu creates them)
    // The part of type T, or null when the scene has none.
    template <class T>
    T* Part() const {
        for (const auto& p : parts)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    MemberRegistry members;
    MenuStartup startup;
    MenuHooks hooks;
    // The menu's own random generator (music tracks, ...), apart from the battle's.
    Random nextRandom;

    // ---- windows: the menu's animations never touch the time scale
    virtual void OpenWindow(SceneObject* window) = 0;
    virtual void CloseWindow(SceneObject* window) = 0;

    // ---- sounds
    using MenuLink::InstSound;
    virtual void InstSound(const AudioClip& sound) = 0;
    virtual void InstSoundLoop(const AudioClip& sound, float time) = 0;

    // ---- counters and flights (SetupGoldAndCrystal and the prison counters: MenuLink)
    virtual Routine SetupFlyGold(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed) = 0;
    virtual Routine SetupFlyCrystal(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed) = 0;

    // ---- operations of parts other parts call (through the hooks; nothing when the part is absent)
    virtual void CreateChest(int chest) = 0;

    // The store, or null in a scene built without services.
    PreferenceStore* Prefs() const;
    // Usage events (the names of the catalogue in menukit/UsageEvents.h).
    void LogUsage(const std::string& name);
    void LogUsage(const std::string& name, const std::string& parameter, int value);
    void LogUsage(const std::string& name, const std::string& parameter, const std::string& value);

    bool adsFreeBattle = false;  // the video being shown doubles the battle's reward

    // ---- game modes
    bool isArena = false;
    bool isPrison = false;
    bool isBot = false;
    int forLevel = 25;
    int levelPrison = 30;
    int levelForOpenArena = 10;
    int levelForOpenPrison = 15;
    int levelForOpenMissions = 5;
    int levelForOpenRoulette = 5;

    // ---- scene references the parts share
    Transform* canvas = nullptr;  // the menu's root canvas; its first child is the menu itself
    SceneObject* windowLoading = nullptr;
    SceneObject* windowNoInternet = nullptr;  // "no internet connection", shared by the chests, videos and modes
    SceneObject* windowName = nullptr;        // the player-name input of the game modes
    SceneObject* btnArena = nullptr;
    SceneObject* btnRanking = nullptr;
    SceneObject* btnPrison = nullptr;
    SceneObject* btnMissions = nullptr;
    SceneObject* btnRoulette = nullptr;
    Transform* mainGold = nullptr;  // the counters as flight targets
    Transform* mainCrystal = nullptr;
    SceneObject* freeDoubleRewardButton_win = nullptr;  // cool-down panels over the result windows' video buttons
    SceneObject* freeDoubleRewardButton_lose = nullptr;

    float OpenWindowColor = 0.5f;
    float OpenWindowTime = 0.5f;

    // ---- sounds
    AudioClip clickSnd, windowOpenSnd, windowCloseSnd, getRewardSnd, chestOpenSnd, rouletteSnd, gems_receiving,
        gold_receiving, selectSnd, equipSnd, removeSnd, forgeItemSnd, startBattleSnd, levelWinSnd, levelLoseSnd;
    std::vector<AudioClip> levelUpSnd, brokenItemForge;
    // a hero or item selected (selectSnd), put on or into the squad (equipSnd), taken off (removeSnd)

    BattleLogic* startBattleLogic = nullptr;
    Services* services = nullptr;

protected:
    std::vector<std::unique_ptr<MenuPart>> parts;  // in the order of menu/MenuPartList.cpp
};

}  // namespace tf
