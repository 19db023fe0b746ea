#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/RoutineHandle.h"
#include "engine/WindowSlide.h"
#include "menukit/MenuHost.h"
#include "profile/SaveKeys.h"

namespace tf {

// The menu controller: one per scene. It owns one object per feature part of the menu
// (menu/MenuPartList.cpp), runs the start-up steps in order, keeps the shared services
// (windows, sounds and music, counters and flights, tutorial screens, the privacy notice
// and the rating request) and the member table through which tools and tests reach every
// part's fields and operations by name (`MainMenu.Name`). The battle sees it as a MenuLink,
// the parts as a MenuHost (menukit/MenuHost.h), which holds what they share.
//
// The shared services are written in one file each: MenuWindows, MenuSounds, MenuCounters,
// MenuTutorials, MenuPrivacy.
class MainMenu : public MenuHost {
public:
    // A menu whose member table keeps nothing (MemberTable::none) is built the same and runs
    // the same; only tools cannot reach its parts by name.
    explicit MainMenu(MemberTable table = MemberTable::kept);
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

    // ---- parts: a part of the menu's own may take the MainMenu, the feature parts take a MenuHost
    template <class T>
    T& AddPart() {
        auto part = std::make_unique<T>(*this);
        T& ref = *part;
        parts.push_back(std::move(part));
        ref.RegisterMembers(members);
        return ref;
    }

    // ---- windows (MenuWindows.cpp): the menu's animations never touch the time scale
    void OpenWindow(SceneObject* window) override;
    void CloseWindow(SceneObject* window) override;

    // ---- sounds and music (MenuSounds.cpp)
    void InstSound(const AudioClip& sound) override;
    void InstSoundLoop(const AudioClip& sound, float time) override;
    void InstSound(MenuSound sound) override;
    void InstMusicMenu() override;
    void InstMusicLevel() override;
    // The stored volume, used clamped to 0..1 (a damaged value is logged).
    float StoredVolume(const FloatKey& key);

    // ---- counters and flights (MenuCounters.cpp)
    void SetupGoldAndCrystal() override;
    Routine SetupFlyGold(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed) override;
    Routine SetupFlyCrystal(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed) override;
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
    void CreateChest(int chest) override;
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

    // ---- scene references
    SceneObject* windowHome = nullptr;
    SceneObject* windowPrivacy = nullptr;
    SceneObject* windowPrivacyRead = nullptr;
    SceneObject* windowTermsRead = nullptr;
    SceneObject* windowRate = nullptr;
    Label* prisonCountMain = nullptr;
    Label* prisonCount = nullptr;
    Label* allGold = nullptr;
    Label* allCrystal = nullptr;
    Label* allSpins = nullptr;
    const SceneObject* flyGold = nullptr;     // templates of the flying icons
    const SceneObject* flyCrystal = nullptr;
    SceneObject* tempFlyObject = nullptr;     // the icon being launched
    std::vector<SceneObject*> tutorWindows;

    // Link addresses (content settings): the game's page and the four privacy sections.
    std::string storePageUrl;
    std::string privacyStoreUrl, privacyStatisticsUrl, privacyAdsUrl, privacyEngineUrl;

    // ---- sounds and music
    const SceneObject* soundPlayer = nullptr;  // template: a sound source and its return to the pool
    AudioSource* music = nullptr;
    std::vector<AudioClip> mainThemeMenu, mainThemeLevel;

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

    bool initialised = false;
    // The parts whose Update does something, once every part has been asked (Update).
    std::vector<MenuPart*> updatingParts;
    std::size_t updatingFrom = 0;  // parts before this one have been asked
    struct WindowRoutine {
        ObjectRef window;
        RoutineHandle handle;
    };
    std::vector<WindowRoutine> windowRoutines;
    RoutineHandle tutorRoutine;
};

}  // namespace tf
