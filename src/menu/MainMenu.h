#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/MenuLink.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Members.h"
#include "engine/Random.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/WindowSlide.h"
#include "menu/MenuHooks.h"
#include "menu/MenuPart.h"
#include "menu/MenuStartup.h"
#include "profile/SaveKeys.h"

namespace tf {

class BattleLogic;
class PreferenceStore;
struct Services;

// The menu controller: one per scene. It owns one object per feature part of the menu
// (menu/MenuPartList.cpp), runs the start-up steps in order, keeps the shared services
// (windows, sounds and music, counters and flights, tutorial screens, the privacy notice
// and the rating request) and the member table through which tools and tests reach every
// part's fields and operations by name (`MainMenu.Name`). The battle sees it as a MenuLink.
//
// The shared services are written in one file each: MenuWindows, MenuSounds, MenuCounters,
// MenuTutorials, MenuPrivacy.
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
    // The back key, then every part's Update.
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
    MenuStartup startup;
    MenuHooks hooks;
    // The menu's own random generator (music tracks, ...), apart from the battle's.
    Random nextRandom;

    // ---- windows (MenuWindows.cpp): the menu's animations never touch the time scale
    void OpenWindow(SceneObject* window);
    void CloseWindow(SceneObject* window);

    // ---- sounds and music (MenuSounds.cpp)
    void InstSound(const AudioClip& sound);
    void InstSoundLoop(const AudioClip& sound, float time);
    void InstSound(MenuSound sound) override;
    void InstMusicMenu() override;
    void InstMusicLevel() override;
    // The stored volume, used clamped to 0..1 (a damaged value is logged).
    float StoredVolume(const FloatKey& key);

    // ---- counters and flights (MenuCounters.cpp)
    void SetupGoldAndCrystal() override;
    Routine SetupFlyGold(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed);
    Routine SetupFlyCrystal(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed);
    void ClearMemory() override;
    // Writes the two prison counters from LevelPrison and levelPrison.
    void SetupPrisonCounters() override;

    // ---- tutorial screens (MenuTutorials.cpp)
    void OpenTutors(int valueTutor) override;
    void CloseTutors() override;

    // ---- first start and rating (MenuPrivacy.cpp)
    void OpenPrivacy() override;
    void OpenPrivacyRead();
    void ClosePrivacyRead();
    void OpenTermsRead();
    void CloseTermsRead();
    void ClosePrivacy();
    // The four privacy pages: the store's operator, the statistics, the videos, the engine.
    void OpenPrivacyStore();
    void OpenPrivacyStatistics();
    void OpenPrivacyAds();
    void OpenPrivacyEngine();
    void OpenRate();
    void RateUs();
    void CloseRate();

    // ---- operations of feature parts the battle calls (MenuHooks; empty until the part exists)
    void NewValueMissions(int countMission, int valueMission) override;
    void CreateChest(int chest);
    void OpenFreeDoubleReward() override;
    void OpenHeroes() override;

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
    SceneObject* windowHome = nullptr;
    SceneObject* windowLoading = nullptr;
    SceneObject* windowPrivacy = nullptr;
    SceneObject* windowNoInternet = nullptr;  // "no internet connection", shared by the chests, videos and modes
    SceneObject* windowPrivacyRead = nullptr;
    SceneObject* windowTermsRead = nullptr;
    SceneObject* windowRate = nullptr;
    SceneObject* windowName = nullptr;  // the player-name input of the game modes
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
    Transform* mainGold = nullptr;     // the counters as flight targets
    Transform* mainCrystal = nullptr;
    const SceneObject* flyGold = nullptr;     // templates of the flying icons
    const SceneObject* flyCrystal = nullptr;
    SceneObject* tempFlyObject = nullptr;     // the icon being launched
    std::vector<SceneObject*> tutorWindows;
    SceneObject* freeDoubleRewardButton_win = nullptr;  // cool-down panels over the result windows' video buttons
    SceneObject* freeDoubleRewardButton_lose = nullptr;

    float OpenWindowColor = 0.5f;
    float OpenWindowTime = 0.5f;

    // Link addresses (content settings): the game's page and the four privacy sections.
    std::string storePageUrl;
    std::string privacyStoreUrl, privacyStatisticsUrl, privacyAdsUrl, privacyEngineUrl;

    // ---- sounds and music
    const SceneObject* soundPlayer = nullptr;  // template: a sound source and its return to the pool
    AudioSource* music = nullptr;
    std::vector<AudioClip> mainThemeMenu, mainThemeLevel;
    AudioClip clickSnd, windowOpenSnd, windowCloseSnd, getRewardSnd, chestOpenSnd, rouletteSnd, gems_receiving,
        gold_receiving, selectSnd, equipSnd, removeSnd, forgeItemSnd, startBattleSnd, levelWinSnd, levelLoseSnd;
    std::vector<AudioClip> levelUpSnd, brokenItemForge;
    // a hero or item selected (selectSnd), put on or into the squad (equipSnd), taken off (removeSnd)

    BattleLogic* startBattleLogic = nullptr;
    Services* services = nullptr;

    // The store, or null in a scene built without services.
    PreferenceStore* Prefs() const;
    void LogUsage(const std::string& name);
    void LogUsage(const std::string& name, const std::string& parameter, int value);
    void LogUsage(const std::string& name, const std::string& parameter, const std::string& value);

private:
    void RegisterShellMembers();
    void RegisterShellSteps();
    void StartWindowRoutine(SceneObject* window, Routine routine);
    Routine OpenWindowRoutine(SceneObject* window);
    Routine CloseWindowRoutine(SceneObject* window);
    // The menu's windows slide linearly from twice the screen's height, leaving the time scale alone.
    WindowSlide Slide() const;
    Routine OpenTutorRoutine(SceneObject* screen);
    void PlayMusic(const std::vector<AudioClip>& tracks, const char* which);
    void OpenLink(const std::string& url);

    std::vector<std::unique_ptr<MenuPart>> parts;
    bool initialised = false;
    struct WindowRoutine {
        ObjectRef window;
        RoutineHandle handle;
    };
    std::vector<WindowRoutine> windowRoutines;
    RoutineHandle tutorRoutine;
};

}  // namespace tf
