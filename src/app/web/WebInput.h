#pragma once

namespace tf {

class World;
class UiPointer;

// Feeds the page's pointer, touch and key events (lib/input.js) into the world's input
// once a frame, as the desktop does with SDL's: positions in device pixels with the origin
// at the bottom left, the back key from Escape or the browser's back, typed text to the
// focused input field.
class WebInput {
public:
    WebInput();
    void Poll(World& world, UiPointer& ui);
};

}  // namespace tf
