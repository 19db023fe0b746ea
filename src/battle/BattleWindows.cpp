/*
 * Opens and closes the battle's windows as coroutines that slide a panel and steer the game's time
 * scale. Opening and closing both first drop the routine still recorded for that window in
 * windowRoutines, then record the new one. tempTimeScale carries the speed from an opening to the
 * later closing. The settings window can also be shut at once, without a routine.
 */
#include <algorithm>

#include "battle/BattleLogic.h"
#include "engine/TweenHelpers.h"
#include "engine/WindowSlide.h"
#include "engine/World.h"

namespace tf {

namespace {

float OffScreen(const World& w) { return 2.0f * static_cast<float>(w.screen.height); }

void SetPanelHeight(SceneObject* panel, float y) {
    if (panel) panel->transform.localPosition.y = y;
}

}  // namespace

// Entries of destroyed windows are swept out along the way, and entries of other living windows
// stay. The caller must pass a non-null window.
void BattleLogic::CancelWindowRoutine(SceneObject* window) {
    std::erase_if(windowRoutines, [&](WindowRoutine& r) {
        SceneObject* o = r.window.Get();
        if (o && o != window) return false;
        if (o == window) r.handle.Stop();
        return true;
    });
}

void BattleLogic::OpenWindow(SceneObject* window) {
    if (!window) return;
    // This has to come before the push, or it would stop the routine just started.
    CancelWindowRoutine(window);
    windowRoutines.push_back({window, StartRoutine(OpenWindowRoutine(window))});
    if (menu) PlaySound(MenuSound::windowOpen);
}

void BattleLogic::CloseWindow(SceneObject* window) {
    if (!window) return;
    // A close supersedes a pending open, which would otherwise pause the game later.
    CancelWindowRoutine(window);
    windowRoutines.push_back({window, StartRoutine(CloseWindowRoutine(window))});
    if (menu) PlaySound(MenuSound::windowClose);
}

// The battle's windows: a slide of their own is never overtaken by an older one.
void BattleLogic::KillWindowTweens(SceneObject& window) {
    world().tweens.KillAllOn(&window);
    if (SceneObject* panel = WindowPanel(window)) world().tweens.KillAllOn(panel);
}

// An open window pauses the game once it has slid in; the result windows never do.
Routine BattleLogic::OpenWindowRoutine(SceneObject* window) {
    World& w = world();
    ObjectRef ref(window);
    // The speed is saved before it is set to 1; in the other order, closing would restore 1
    // whatever the speed had been.
    tempTimeScale = w.time.timeScale();
    w.time.SetTimeScale(1);
    KillWindowTweens(*window);
    co_await OpenWindowSlide(window, {OpenWindowColor, OpenWindowTime, OffScreen(w), Ease::linear});
    // The window may be destroyed during the slide. After the next wait its pointer is compared
    // but not dereferenced, so one check is enough.
    if (!ref) co_return;
    co_await Wait(3.0 * OpenWindowTime);
    if (window != windowWin && window != windowLose) w.time.SetTimeScale(0);
}

Routine BattleLogic::CloseWindowRoutine(SceneObject* window) {
    World& w = world();
    w.time.SetTimeScale(tempTimeScale);
    KillWindowTweens(*window);
    co_await CloseWindowSlide(window, {OpenWindowColor, OpenWindowTime, OffScreen(w), Ease::linear});
}

void BattleLogic::OpenSettings() {
    if (menu) PlaySound(MenuSound::click);
    OpenWindow(windowSettings);
}

// Works without a slide because Restart and ToMainMenu stop the routines straight afterwards,
// which would cut a slide short.
void BattleLogic::CloseSettings() {
    if (menu) PlaySound(MenuSound::click);
    World& w = world();
    w.time.SetTimeScale(1);
    if (!windowSettings) return;
    CancelWindowRoutine(windowSettings);
    SceneObject* panel = WindowPanel(*windowSettings);
    KillWindowTweens(*windowSettings);
    if (Picture* background = windowSettings->GetComponent<Picture>()) background->color = Color::Black(0);
    SetPanelHeight(panel, OffScreen(w));
    windowSettings->SetActive(false);
}

}  // namespace tf
