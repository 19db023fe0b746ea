#include <algorithm>

#include "engine/TweenHelpers.h"
#include "engine/WindowSlide.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {

namespace {

float OffScreen(const World& w) { return 2.0f * static_cast<float>(w.screen.height); }

// The running animation's tweens end where the next one starts from.
void KillTweens(World& w, SceneObject& window) {
    w.tweens.KillAllOn(&window);
    if (SceneObject* panel = WindowPanel(window)) w.tweens.KillAllOn(panel);
}

}  // namespace

// Opening a window cancels its running close and the other way round, so the last
// started animation is the one that finishes (a window reopened while sliding out stays).
void MainMenu::StartWindowRoutine(SceneObject* window, Routine routine) {
    std::erase_if(windowRoutines, [&](WindowRoutine& r) {
        SceneObject* o = r.window.Get();
        if (o && o != window) return false;
        if (o == window) r.handle.Stop();
        return true;
    });
    windowRoutines.push_back({window, StartRoutine(std::move(routine))});
}

void MainMenu::OpenWindow(SceneObject* window) {
    if (!window) return;
    StartWindowRoutine(window, OpenWindowRoutine(window));
    InstSound(windowOpenSnd);
}

void MainMenu::CloseWindow(SceneObject* window) {
    if (!window) return;
    StartWindowRoutine(window, CloseWindowRoutine(window));
    InstSound(windowCloseSnd);
}

WindowSlide MainMenu::Slide() const {
    return {OpenWindowColor, OpenWindowTime, OffScreen(world()), Ease::linear};
}

Routine MainMenu::OpenWindowRoutine(SceneObject* window) {
    KillTweens(world(), *window);
    return OpenWindowSlide(window, Slide());
}

Routine MainMenu::CloseWindowRoutine(SceneObject* window) {
    KillTweens(world(), *window);
    return CloseWindowSlide(window, Slide());
}

}  // namespace tf
