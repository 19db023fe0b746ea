#pragma once
#include <string>
#include <vector>

#include "battle/MenuLink.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

class BattleLogic;
class PreferenceStore;
struct Services;

// The menu controller: one per scene. Holds the game-mode flags and the shared menu
// services that the battle uses (the battle sees them as a MenuLink). The feature operations
// are added by their own files.
class MainMenu : public ComponentOf<MainMenu>, public MenuLink {
public:
    MainMenu();

    void Update() override;

    // ---- shared services
    void OpenWindow(SceneObject* window);
    void CloseWindow(SceneObject* window);
    void InstSound(const AudioClip& sound);
    void InstSound(MenuSound sound) override;
    void InstMusicMenu() override;
    void InstMusicLevel() override;
    void SetupGoldAndCrystal();
    void ClearMemory() override;
    void OpenTutors(int valueTutor) override;
    void CloseTutors() override;
    void OpenPrivacy() override;

    // ---- hooks of the feature windows the battle touches
    void NewValueMissions(int countMission, int valueMission) override;
    void OpenFreeDoubleReward() override;
    void OpenHeroes() override;
    // Writes the two prison counters from LevelPrison and levelPrison.
    void SetupPrisonCounters() override;

    // ---- the rest of what the battle sees (battle/MenuLink.h)
    bool IsArena() const override { return isArena; }
    bool IsPrison() const override { return isPrison; }
    bool IsBot() const override { return isBot; }
    void SetArena(bool on) override { isArena = on; }
    void SetPrison(bool on) override { isPrison = on; }
    void SetBot(bool on) override { isBot = on; }
    int ForLevel() const override { return forLevel; }
    int LevelForOpen(MenuButton button) const override;
    Transform* Canvas() const override { return canvas; }
    SceneObject* WindowLoading() const override { return windowLoading; }
    SceneObject* Button(MenuButton button) const override;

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

    // ---- scene references
    Transform* canvas = nullptr;  // the menu's root canvas; its first child is the menu itself
    SceneObject* windowLoading = nullptr;
    SceneObject* windowPrivacy = nullptr;
    SceneObject* btnArena = nullptr;
    SceneObject* btnRanking = nullptr;
    SceneObject* btnPrison = nullptr;
    SceneObject* btnMissions = nullptr;
    SceneObject* btnRoulette = nullptr;
    Label* prisonCountMain = nullptr;
    Label* prisonCount = nullptr;
    Label* allGold = nullptr;
    Label* allCrystal = nullptr;
    Label* allSpins = nullptr;
    std::vector<SceneObject*> tutorWindows;
    SceneObject* freeDoubleRewardButton_win = nullptr;  // cool-down panels over the result windows' video buttons
    SceneObject* freeDoubleRewardButton_lose = nullptr;

    float OpenWindowColor = 0.5f;
    float OpenWindowTime = 0.5f;

    // ---- sounds and music
    AudioSource* music = nullptr;
    std::vector<AudioClip> mainThemeMenu, mainThemeLevel;
    AudioClip clickSnd, windowOpenSnd, windowCloseSnd, getRewardSnd, startBattleSnd, levelWinSnd, levelLoseSnd;

    BattleLogic* startBattleLogic = nullptr;
    Services* services = nullptr;

private:
    Routine OpenWindowRoutine(SceneObject* window);
    Routine CloseWindowRoutine(SceneObject* window);
    Routine OpenTutorRoutine(SceneObject* screen);
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    PreferenceStore* Prefs() const;
};

}  // namespace tf
