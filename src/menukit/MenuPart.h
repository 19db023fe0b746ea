#pragma once
#include <string>

#include "engine/Audio.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace tf {

class BattleLogic;
class MemberRegistry;
class MenuHost;
class PreferenceStore;
class SceneObject;
class World;
struct Services;

// One feature part of the menu (the heroes window, the chests, the roulette, ...): the
// fields and operations the rules give it, under their own names. The menu creates its
// parts in a fixed order (menu/MenuPartList.cpp) and owns them for the scene's life.
//
// A part
//  - registers its members in RegisterMembers, so `MainMenu.Name` reaches them;
//  - hooks its start-up work into the menu's numbered steps (MainMenu::startup);
//  - answers the per-frame and background hooks below when it needs them;
//  - reaches the shared services (windows, sounds, counters, tutorial screens, usage
//    events) through the helpers here, and other parts through menu.Part<T>().
class MenuPart {
public:
    explicit MenuPart(MenuHost& menu) : menu(menu) {}
    virtual ~MenuPart() = default;
    MenuPart(const MenuPart&) = delete;
    MenuPart& operator=(const MenuPart&) = delete;

    virtual void RegisterMembers(MemberRegistry& members) = 0;
    // Every frame, after the menu's own per-frame work. A part without one is not asked
    // again after the first frame (this default says so).
    virtual void Update() { updatesEachFrame = false; }
    bool UpdatesEachFrame() const { return updatesEachFrame; }
    // The game goes to the background (true) or comes back (false).
    virtual void OnPause(bool paused) { (void)paused; }

protected:
    World& world() const;
    BattleLogic* battle() const;
    Services& services() const;
    PreferenceStore& Prefs() const;

    // Timed routines run on the menu's component (stopped with it).
    RoutineHandle StartRoutine(Routine routine);

    // ---- shared services, as the rules name them
    void OpenWindow(SceneObject* window);
    void CloseWindow(SceneObject* window);
    void InstSound(const AudioClip& sound);
    void ClickSound();
    void SetupGoldAndCrystal();
    void OpenTutors(int valueTutor);
    void CloseTutors();
    // Usage events (the names of the catalogue in menukit/UsageEvents.h).
    void LogUsage(const std::string& name);
    void LogUsage(const std::string& name, const std::string& parameter, int value);
    void LogUsage(const std::string& name, const std::string& parameter, const std::string& value);

    MenuHost& menu;

private:
    bool updatesEachFrame = true;
};

}  // namespace tf
