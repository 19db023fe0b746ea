#pragma once
#include "engine/Math.h"

namespace tf {

// Pointer, touch and back key state of the current frame, fed by the frontend (or a test)
// before World::Frame and cleared of its one-frame events after it.
// Positions are screen pixels, origin bottom left. A mouse counts as one touch while held.
class Input {
public:
    // ---- frontend side
    void PointerDown(Vec2 screenPos) {
        pos = pressPos = screenPos;
        down = pressed = true;
        if (touches < 1) touches = 1;
    }
    void PointerMove(Vec2 screenPos) { pos = screenPos; }
    void PointerUp(Vec2 screenPos) {
        pos = releasePos = screenPos;
        down = false;
        released = true;
        touches = 0;
    }
    // Fingers on the screen now, for frontends with multi-touch.
    void SetTouchCount(int n) { touches = n < 0 ? 0 : n; }
    void BackKey() { back = true; }
    void EndFrame() { pressed = released = back = false; }

    // ---- game side
    bool GetMouseButtonDown() const { return pressed; }  // pressed this frame
    bool GetMouseButton() const { return down; }         // held
    bool GetMouseButtonUp() const { return released; }   // released this frame
    Vec2 mousePosition() const { return pos; }
    // Where this frame's press and release happened (both may come in one frame).
    Vec2 pressPosition() const { return pressPos; }
    Vec2 releasePosition() const { return releasePos; }
    int touchCount() const { return touches; }
    bool BackPressed() const { return back; }

private:
    Vec2 pos{}, pressPos{}, releasePos{};
    bool down = false, pressed = false, released = false, back = false;
    int touches = 0;
};

}  // namespace tf
