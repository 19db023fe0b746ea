/*
 * Shows one tutorial screen at a time, fading it in while its children pop up. Opening first
 * closes the others and stops a running animation. Both opening and closing set the time scale to
 * 1, even when the number has no screen.
 */
#include <string>

#include "engine/TweenHelpers.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menukit/UsageEvents.h"

namespace tf {

void MainMenu::OpenTutors(int valueTutor) {
    LogUsage(UsageEvents::BuyRoulet, UsageEvents::OpenTutor, valueTutor);
    world().time.SetTimeScale(1);
    CloseTutors();
    if (valueTutor < 0 || valueTutor >= static_cast<int>(tutorWindows.size()) ||
        !tutorWindows[static_cast<std::size_t>(valueTutor)]) {
        world().log.Warning("There is no tutorial screen " + std::to_string(valueTutor));
        return;
    }
    tutorRoutine = StartRoutine(OpenTutorRoutine(tutorWindows[static_cast<std::size_t>(valueTutor)]));
}

void MainMenu::CloseTutors() {
    world().time.SetTimeScale(1);
    // A screen still growing in stops with the others.
    tutorRoutine.Stop();
    for (SceneObject* screen : tutorWindows)
        if (screen) screen->SetActive(false);
}

Routine MainMenu::OpenTutorRoutine(SceneObject* screen) {
    // The screen may be destroyed during a wait, so the reference is tested after each one before
    // the raw pointer is used.
    ObjectRef ref(screen);
    World& w = world();
    Picture* background = screen->GetComponent<Picture>();
    // Stopping the routine leaves its tweens running, and they would overwrite the colour and
    // sizes reset here.
    w.tweens.KillAllOn(screen);
    if (background) background->color = Color{1, 1, 1, 0};
    for (SceneObject* child : screen->Children()) {
        w.tweens.KillAllOn(child);
        child->transform.localScale = {0, 0, 0};
    }
    screen->SetActive(true);
    if (background) TweenFade(*background, 1, 0.2f);
    co_await Wait(0.2);
    if (!ref) co_return;
    for (SceneObject* child : screen->Children()) TweenScale(*child, 1.1f, 0.2f);
    co_await Wait(0.2);
    if (!ref) co_return;
    for (SceneObject* child : screen->Children()) TweenScale(*child, 1.f, 0.05f);
}

}  // namespace tf
