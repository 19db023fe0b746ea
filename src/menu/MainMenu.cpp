#include "menu/MainMenu.h"

#include <string>

#include "engine/TweenHelpers.h"
#include "engine/WindowSlide.h"
#include "engine/World.h"
#include "menu/MenuPartList.h"
#include "menu/UsageEvents.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Statistics.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {


}  // namespace

MainMenu::MainMenu() {
    wantsUpdate = true;
    RegisterShellMembers();
    CreateMenuParts(*this);
    // The shell's own start-up steps; the parts hook theirs in as they are created.
    startup.At(MenuStep::frameRate, [this] {
        if (services && services->device) {
            services->device->SetTargetFrameRate(60);
            services->device->SetNeverSleep(true);
        }
    });
    startup.At(MenuStep::statistics, [this] {
        if (services && services->stats && Prefs())
            services->stats->SetEnabled(Read(*Prefs(), SaveKeys::IsPrivacyRead) == 1);
    });
    startup.At(MenuStep::music, [this] { InstMusicMenu(); });
    startup.At(MenuStep::counters, [this] { SetupGoldAndCrystal(); });
    startup.At(MenuStep::prisonCounters, [this] { SetupPrisonCounters(); });
    startup.At(MenuStep::hideLoading, [this] {
        if (windowLoading) windowLoading->SetActive(false);
    });
}

MainMenu::~MainMenu() = default;

void MainMenu::Initialise() {
    if (initialised) return;
    initialised = true;
    startup.Run(MenuStep::frameRate, kFirstFrameSteps);
}

void MainMenu::Start() {
    Initialise();
    startup.Run(kFirstFrameSteps, MenuStep::count);
}

void MainMenu::OnPause(bool paused) {
    for (auto& p : parts) p->OnPause(paused);
}

PreferenceStore* MainMenu::Prefs() const { return services ? services->prefs : nullptr; }

void MainMenu::LogEvent(const std::string& name, const std::string& parameter, int value) {
    if (services && services->stats) services->stats->LogEvent(name, parameter, value);
}

void MainMenu::Update() {
    if (world().input.BackPressed()) {
        isBot = false;
        world().log.Info("Bot false");
    }
    for (auto& p : parts) p->Update();
}

// ---- windows: the menu's animations leave the time scale alone

void MainMenu::OpenWindow(SceneObject* window) {
    if (!window) return;
    StartRoutine(OpenWindowRoutine(window));
    InstSound(windowOpenSnd);
}

void MainMenu::CloseWindow(SceneObject* window) {
    if (!window) return;
    StartRoutine(CloseWindowRoutine(window));
    InstSound(windowCloseSnd);
}

WindowSlide MainMenu::Slide() const {
    return {OpenWindowColor, OpenWindowTime, 2.0f * static_cast<float>(world().screen.height), Ease::linear};
}

Routine MainMenu::OpenWindowRoutine(SceneObject* window) { return OpenWindowSlide(window, Slide()); }

Routine MainMenu::CloseWindowRoutine(SceneObject* window) { return CloseWindowSlide(window, Slide()); }

// ---- sounds and music

void MainMenu::InstSound(const AudioClip& sound) {
    if (sound.name.empty()) return;
    const float volume = Prefs() ? Read(*Prefs(), SaveKeys::Sound) : 1.f;
    world().audio.Backend().Play(sound.name, volume, false, this);
}

void MainMenu::InstSound(MenuSound sound) {
    switch (sound) {
        case MenuSound::click: return InstSound(clickSnd);
        case MenuSound::windowOpen: return InstSound(windowOpenSnd);
        case MenuSound::windowClose: return InstSound(windowCloseSnd);
        case MenuSound::startBattle: return InstSound(startBattleSnd);
        case MenuSound::levelWin: return InstSound(levelWinSnd);
        case MenuSound::levelLose: return InstSound(levelLoseSnd);
    }
}

void MainMenu::InstMusicMenu() {
    if (!music || mainThemeMenu.empty()) return;
    music->clip = mainThemeMenu[static_cast<std::size_t>(nextRandom.Range(0, static_cast<int>(mainThemeMenu.size())))];
    music->SetVolume(Prefs() ? Read(*Prefs(), SaveKeys::Music) : 1.f);
    music->Play();
}

void MainMenu::InstMusicLevel() {
    if (!music || mainThemeLevel.empty()) return;
    music->clip =
        mainThemeLevel[static_cast<std::size_t>(nextRandom.Range(0, static_cast<int>(mainThemeLevel.size())))];
    music->SetVolume(Prefs() ? Read(*Prefs(), SaveKeys::Music) : 1.f);
    music->Play();
}

// ---- counters

void MainMenu::SetupGoldAndCrystal() {
    if (!Prefs()) return;
    if (allGold) allGold->text = std::to_string(Read(*Prefs(), SaveKeys::AllGold));
    if (allCrystal) allCrystal->text = std::to_string(Read(*Prefs(), SaveKeys::AllCrystal));
    if (allSpins) allSpins->text = std::to_string(Read(*Prefs(), SaveKeys::AllSpins));
}

void MainMenu::SetupPrisonCounters() {
    if (hooks.SetupPrisonCounters) {
        hooks.SetupPrisonCounters();
        return;
    }
    if (!Prefs()) return;
    const std::string done = std::to_string(Read(*Prefs(), SaveKeys::LevelPrison));
    const std::string total = std::to_string(levelPrison);
    if (prisonCountMain) prisonCountMain->text = done + " / " + total;
    if (prisonCount) prisonCount->text = "Completed levels: " + done + " / " + total;
}

// ---- the mode buttons

int MainMenu::LevelForOpen(MenuButton button) const {
    switch (button) {
        case MenuButton::arena:
        case MenuButton::ranking: return levelForOpenArena;
        case MenuButton::prison: return levelForOpenPrison;
        case MenuButton::missions: return levelForOpenMissions;
        case MenuButton::roulette: return levelForOpenRoulette;
    }
    return 0;
}

SceneObject* MainMenu::Button(MenuButton button) const {
    switch (button) {
        case MenuButton::arena: return btnArena;
        case MenuButton::ranking: return btnRanking;
        case MenuButton::prison: return btnPrison;
        case MenuButton::missions: return btnMissions;
        case MenuButton::roulette: return btnRoulette;
    }
    return nullptr;
}

void MainMenu::ClearMemory() { world().resources.ReleaseUnused(); }

// ---- tutorial screens

void MainMenu::OpenTutors(int valueTutor) {
    LogEvent(UsageEvents::BuyRoulet, UsageEvents::OpenTutor, valueTutor);
    world().time.SetTimeScale(1);
    CloseTutors();
    if (valueTutor < 0 || valueTutor >= static_cast<int>(tutorWindows.size())) return;
    if (SceneObject* screen = tutorWindows[static_cast<std::size_t>(valueTutor)]) StartRoutine(OpenTutorRoutine(screen));
}

void MainMenu::CloseTutors() {
    world().time.SetTimeScale(1);
    for (SceneObject* screen : tutorWindows)
        if (screen) screen->SetActive(false);
}

Routine MainMenu::OpenTutorRoutine(SceneObject* screen) {
    ObjectRef ref(screen);
    Picture* background = screen->GetComponent<Picture>();
    if (background) background->color = Color{1, 1, 1, 0};
    for (SceneObject* child : screen->Children()) child->transform.localScale = {0, 0, 0};
    screen->SetActive(true);
    if (background) TweenFade(*background, 1, 0.2f);
    co_await Wait(0.2);
    if (!ref) co_return;
    for (SceneObject* child : screen->Children()) TweenScale(*child, 1.1f, 0.2f);
    co_await Wait(0.2);
    if (!ref) co_return;
    for (SceneObject* child : screen->Children()) TweenScale(*child, 1.f, 0.05f);
}

void MainMenu::OpenPrivacy() { OpenWindow(windowPrivacy); }

// ---- hooks of the feature windows

void MainMenu::NewValueMissions(int countMission, int valueMission) {
    if (hooks.NewValueMissions) hooks.NewValueMissions(countMission, valueMission);
    // Until the missions are there, the counter itself still counts.
    else if (Prefs()) Add(*Prefs(), SaveKeys::Mission(countMission), valueMission);
}

void MainMenu::CreateChest(int chest) {
    if (hooks.CreateChest) hooks.CreateChest(chest);
}

void MainMenu::OpenFreeDoubleReward() {
    if (hooks.OpenFreeDoubleReward) {
        hooks.OpenFreeDoubleReward();
        return;
    }
    if (freeDoubleRewardButton_win) freeDoubleRewardButton_win->SetActive(false);
    if (freeDoubleRewardButton_lose) freeDoubleRewardButton_lose->SetActive(false);
    if (!Prefs() || Read(*Prefs(), SaveKeys::AdsDoubleRewardStart).empty()) return;
    if (freeDoubleRewardButton_win) freeDoubleRewardButton_win->SetActive(true);
    if (freeDoubleRewardButton_lose) freeDoubleRewardButton_lose->SetActive(true);
    // The double-reward countdown is restarted by the waiting periods, once they exist.
}

void MainMenu::OpenHeroes() {
    if (hooks.OpenHeroes) hooks.OpenHeroes();
}

}  // namespace tf
