/*
 * Slides a window's panel in or out while its background fades. Both routines wait part way, so
 * each checks an ObjectRef before it touches the window again.
 */
#include "engine/WindowSlide.h"

#include "engine/SceneObject.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"

namespace tf {

SceneObject* WindowPanel(SceneObject& window) { return window.childCount() > 0 ? window.GetChild(0) : nullptr; }

Routine OpenWindowSlide(SceneObject* window, WindowSlide slide) {
    ObjectRef ref(window);
    Picture* background = window->GetComponent<Picture>();
    SceneObject* panel = WindowPanel(*window);
    // Set before the window is shown, so its first visible frame starts from the clear, off-screen
    // state.
    if (background) background->color = Color::Black(0);
    if (panel) panel->transform.localPosition.y = slide.offScreen;
    co_await NextFrame();
    // The window may have been destroyed during the wait, and the background and panel pointers
    // with it.
    if (!ref) co_return;
    window->SetActive(true);
    if (background) TweenColor(*background, Color::Black(slide.dim), slide.time, slide.ease);
    if (panel) TweenLocalMoveY(*panel, 0, slide.time, slide.ease);
}

Routine CloseWindowSlide(SceneObject* window, WindowSlide slide) {
    ObjectRef ref(window);
    Picture* background = window->GetComponent<Picture>();
    SceneObject* panel = WindowPanel(*window);
    if (background) TweenColor(*background, Color::Black(0), slide.time, slide.ease);
    if (panel) TweenLocalMoveY(*panel, slide.offScreen, slide.time, slide.ease);
    // Waits as long as the tweens take, since hiding sooner would cut the slide short.
    co_await Wait(slide.time);
    if (ref) window->SetActive(false);
}

}  // namespace tf
