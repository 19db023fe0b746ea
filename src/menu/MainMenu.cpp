#include "menu/MainMenu.h"

#include "engine/World.h"
#include "menu/MenuPartList.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Statistics.h"

namespace tf {

MainMenu::MainMenu(MemberTable table) : MenuHost(table) {
    wantsUpdate = true;
    RegisterShellMembers();
    RegisterShellSteps();
    CreateMenuParts(*this);
}

MainMenu::~MainMenu() = default;

// The shell's own start-up steps; the parts hook theirs in as they are created.
void MainMenu::RegisterShellSteps() {
    startup.At(MenuStep::frameRate, [this] {
        if (!services || !services->device) return;
        services->device->SetTargetFrameRate(60);
        services->device->SetNeverSleep(true);
    });
    // After a first acceptance collection starts only with the next start of the game.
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

void MainMenu::Initialise() {
    if (initialised) return;
    initialised = true;
    startup.Run(MenuStep::frameRate, kFirstFrameSteps);
}

void MainMenu::Start() {
    Initialise();
    startup.Run(kFirstFrameSteps, MenuStep::count);
}

void MainMenu::Update() {
    if (world().input.BackPressed()) {
        isBot = false;
        world().log.Info("Bot false");
    }
    if (updatingFrom != parts.size()) {
        // Every part is asked once; those with an Update of their own are asked each frame,
        // in the parts' order.
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (i >= updatingFrom || parts[i]->UpdatesEachFrame()) parts[i]->Update();
        updatingFrom = parts.size();
        updatingParts.clear();
        for (auto& p : parts)
            if (p->UpdatesEachFrame()) updatingParts.push_back(p.get());
        return;
    }
    for (MenuPart* p : updatingParts) p->Update();
}

void MainMenu::OnPause(bool paused) {
    for (auto& p : parts) p->OnPause(paused);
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

// ---- operations of the feature parts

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
    // Until the waiting periods are there: the panels show while a free double reward waits.
    if (freeDoubleRewardButton_win) freeDoubleRewardButton_win->SetActive(false);
    if (freeDoubleRewardButton_lose) freeDoubleRewardButton_lose->SetActive(false);
    if (!Prefs() || Read(*Prefs(), SaveKeys::AdsDoubleRewardStart).empty()) return;
    if (freeDoubleRewardButton_win) freeDoubleRewardButton_win->SetActive(true);
    if (freeDoubleRewardButton_lose) freeDoubleRewardButton_lose->SetActive(true);
}

void MainMenu::OpenHeroes() {
    if (hooks.OpenHeroes) hooks.OpenHeroes();
}

}  // namespace tf
