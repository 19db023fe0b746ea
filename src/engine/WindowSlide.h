#pragma once
#include "engine/Routine.h"
#include "engine/Tweens.h"

namespace tf {

class SceneObject;

// How a window comes and goes: a window is an object with a Picture (the dimming
// background) whose first child is the panel that slides in from below the screen.
struct WindowSlide {
    float dim = 0.5f;        // the background's opacity once open
    float time = 0.5f;       // seconds of game time the slide takes
    float offScreen = 0;     // the panel's local height while out of sight
    Ease ease = Ease::linear;
};

// The window's panel, or null for a window without children.
SceneObject* WindowPanel(SceneObject& window);
// Opening: the background clear and the panel out of sight at once; on the next frame the
// window is shown and both slide in. Ends after that frame (a destroyed window ends it).
Routine OpenWindowSlide(SceneObject* window, WindowSlide slide);
// Closing: both slide out; the window is hidden once the slide is over.
Routine CloseWindowSlide(SceneObject* window, WindowSlide slide);

}  // namespace tf
