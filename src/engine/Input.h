#pragma once
#include "engine/Math.h"

namespace tf {

// Pointer and back key state of the current frame, fed by the frontend (or a test)
// before World::Frame and cleared of its one-frame events after it.
class Input {
public:
    // Frontend side.
    void PointerDown(Vec2 screenPos) { pos = screenPos; down = true; pressed = true; }
    void PointerMove(Vec2 screenPos) { pos = screenPos; }
    void PointerUp(Vec2 screenPos) { pos = screenPos; down = false; released = true; }
    void BackKey() { back = true; }
    void EndFrame() { pressed = released = back = false; }

    // Game side.
    bool GetMouseButtonDown() const { return pressed; }
    bool GetMouseButton() const { return down; }
    bool GetMouseButtonUp() const { return released; }
    Vec2 mousePosition() const { return pos; }
    bool BackPressed() const { return back; }

private:
    Vec2 pos{};
    bool down = false, pressed = false, released = false, back = false;
};

}  // namespace tf
