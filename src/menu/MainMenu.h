#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/MenuLink.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Members.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/WindowSlide.h"
#include "menu/MenuHooks.h"
#include "menu/MenuPart.h"
#include "menu/MenuStartup.h"

namespace tf {

class BattleLogic;
class PreferenceStore;
struct Services;

// The menu controller: one per scene. It owns one object per feature part of the menu
// (menu/MenuPartList.cpp), runs the start-up steps in order, keeps the shared services
// (windows, sounds, counters, tutorial screens) and the member table through which tools
// and tests reach every part's fields and operations by name (`MainMenu.Name`). The battle
// sees it as a MenuLink.
class MainMenu : public Component, public MenuLink {
public:
    MainMenu();
    ~MainMenu() override;
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;
    // The menu is one per scene and never copied from a template: a copy starts empty.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MainMenu>(); }

    // The creation steps. The scene builder calls it once the scene is wired and the
    // battle controller has run its own creation; Start calls it if nobody did.
    void Initialise();
    // The first-frame steps.
    void Start() override;
    void Update() override;
    // The game goes to the background (true) or comes back (false).
    void OnPause(bool paused);

    // ---- parts
    template <class T>
    T& AddPart() {
        auto part = std::make_unique<T>(*this);
        T& ref = *part;
        parts.push_back(std::move(part));
        ref.RegisterMembers(members);
        return ref;
    }
    // The part of type T, or null when the scene has none.
    template <class T>
    T* Part() const {
        for (const auto& p : parts)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    MemberRegistry members{"MainMenu"};
    // The menu's own random generator (music tracks, ...), apart from the battle's.
    Random nextRandom;
    MenuStartup startup;
    MenuHooks hooks;

    // ---- shared services
    void OpenWindow(SceneObject* window);
    void CloseWindow(SceneObject* window);
    void InstSound(const AudioClip& sound);
    void InstSound(MenuSound sound) override;
    void InstMusicMenu() override;
    void InstMusicLevel() override;
    void SetupGoldAndCrystal() override;
    void ClearMemory() override;
    void OpenTutors(int valueTutor) override;
    void CloseTutors() override;
    void OpenPrivacy() override;

    // ---- operations of feature parts the battle calls (MenuHooks; empty until the part exists)
    void NewValueMissions(int countMission, int valueMission) override;
    void CreateChest(int chest);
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

    // ---- what the battle rewards read of the menu (menu/MenuRewardLooks.cpp)
    int LevelPrisonTotal() const override { return levelPrison; }
    const std::vector<std::string>& HeroNames(HeroPool pool) const override;
    std::string HeroFrame(int rarity) const override;
    std::string ItemBorder(int rarity) const override;
    Color ItemColour(int rarity) const override;
    void ShowBattleRewardVideo() override;

    // ---- hero pools of the rewards, card frames, item borders and colours (scene data)
    std::vector<std::string> allCommonHeroes, allRareHeroes, allEpicHeroes, allEpicNeutralHeroes;
    std::string rarityCommon = "Frames/HeroCommon", rarityRare = "Frames/HeroRare", rarityEpic = "Frames/HeroEpic";
    std::string borderCommon = "Frames/ItemCommon", borderMagic = "Frames/ItemMagic", borderRare = "Frames/ItemRare",
                borderEpic = "Frames/ItemEpic", borderLegendary = "Frames/ItemLegendary";
    Color itemCommon{0.46f, 0.48f, 0.52f, 1}, itemMagic{0.24f, 0.62f, 0.34f, 1}, itemRare{0.22f, 0.45f, 0.86f, 1},
        itemEpic{0.58f, 0.30f, 0.82f, 1}, itemLegendary{0.93f, 0.58f, 0.16f, 1};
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

    // ---- scene references
    Transform* canvas = nullptr;  // the menu's root canvas; its first child is the menu itself
    SceneObject* windowLoading = nullptr;
    SceneObject* windowPrivacy = nullptr;
    SceneObject* windowNoInternet = nullptr;  // "no internet connection", shared by the chests, videos and modes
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
    AudioClip selectSnd, equipSnd, removeSnd;  // a hero or item selected, put on or into the squad, taken off

    BattleLogic* startBattleLogic = nullptr;
    Services* services = nullptr;

private:
    void RegisterShellMembers();
    std::vector<std::unique_ptr<MenuPart>> parts;
    bool initialised = false;

    Routine OpenWindowRoutine(SceneObject* window);
    Routine CloseWindowRoutine(SceneObject* window);
    // The menu's windows slide linearly from twice the screen's height, leaving the time scale alone.
    WindowSlide Slide() const;
    Routine OpenTutorRoutine(SceneObject* screen);
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    PreferenceStore* Prefs() const;
};

}  // namespace tf
