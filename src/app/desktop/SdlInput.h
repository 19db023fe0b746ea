#pragma once
#include <cstdint>
#include <optional>

union SDL_Event;

namespace tf {

class World;
class UiPointer;

// Feeds SDL events into the world's input: the mouse and one finger drive the pointer,
// Escape and the Android back key are the back key; positions become screen pixels of the
// renderer's output with the origin at the bottom left. Typed text goes to the focused
// input field.
class SdlInput {
public:
    // Handles every queued event; false once the window asks to close.
    bool Poll(World& world, UiPointer& ui);
    // The window went to the background (minimised or hidden: true) or came back (false)
    // since the last call; empty when neither.
    std::optional<bool> TakeBackgroundChange();
    bool InBackground() const { return background; }
    // Window size vs. drawable size, for high-density screens.
    void SetScale(float x, float y) {
        scaleX = x;
        scaleY = y;
    }

private:
    void Handle(const SDL_Event& e, World& world, UiPointer& ui);
    float scaleX = 1, scaleY = 1;
    int64_t finger = -1;  // the finger that drives the pointer
    bool quit = false;
    bool background = false;
    bool reportedBackground = false;
};

}  // namespace tf
