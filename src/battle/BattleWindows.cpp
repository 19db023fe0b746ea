#include <algorithm>

#include "battle/BattleLogic.h"
#include "engine/TweenHelpers.h"
#include "engine/World.h"

namespace tf {

namespace {

SceneObject* Panel(SceneObject& window) { return window.childCount() > 0 ? window.GetChild(0) : nullptr; }

float OffScreen(const World& w) { return 2.0f * static_cast<float>(w.screen.height); }

void SetPanelHeight(SceneObject* panel, float y) {
    if (panel) panel->transform.localPosition.y = y;
}

}  // namespace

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

Routine BattleLogic::OpenWindowRoutine(SceneObject* window) {
    World& w = world();
    ObjectRef ref(window);
    tempTimeScale = w.time.timeScale();
    w.time.SetTimeScale(1);
    Picture* background = window->GetComponent<Picture>();
    SceneObject* panel = Panel(*window);
    w.tweens.KillAllOn(window);
    if (panel) w.tweens.KillAllOn(panel);
    if (background) background->color = Color::Black(0);
    SetPanelHeight(panel, OffScreen(w));
    co_await NextFrame();
    if (!ref) co_return;
    window->SetActive(true);
    if (background) TweenColor(*background, Color::Black(OpenWindowColor), OpenWindowTime, Ease::linear);
    if (panel) TweenLocalMoveY(*panel, 0, OpenWindowTime, Ease::linear);
    co_await Wait(3.0 * OpenWindowTime);
    if (window != windowWin && window != windowLose) w.time.SetTimeScale(0);
}

Routine BattleLogic::CloseWindowRoutine(SceneObject* window) {
    World& w = world();
    ObjectRef ref(window);
    w.time.SetTimeScale(tempTimeScale);
    Picture* background = window->GetComponent<Picture>();
    SceneObject* panel = Panel(*window);
    w.tweens.KillAllOn(window);
    if (panel) w.tweens.KillAllOn(panel);
    if (background) TweenColor(*background, Color::Black(0), OpenWindowTime, Ease::linear);
    if (panel) TweenLocalMoveY(*panel, OffScreen(w), OpenWindowTime, Ease::linear);
    co_await Wait(OpenWindowTime);
    if (ref) window->SetActive(false);
}

void BattleLogic::OpenSettings() {
    if (menu) PlaySound(MenuSound::click);
    OpenWindow(windowSettings);
}

void BattleLogic::CloseSettings() {
    if (menu) PlaySound(MenuSound::click);
    World& w = world();
    w.time.SetTimeScale(1);
    if (!windowSettings) return;
    CancelWindowRoutine(windowSettings);
    SceneObject* panel = Panel(*windowSettings);
    w.tweens.KillAllOn(windowSettings);
    if (panel) w.tweens.KillAllOn(panel);
    if (Picture* background = windowSettings->GetComponent<Picture>()) background->color = Color::Black(0);
    SetPanelHeight(panel, OffScreen(w));
    windowSettings->SetActive(false);
}

}  // namespace tf
