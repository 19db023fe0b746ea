/*
 * Turns SDL's events into the game's pointer, key and text input. Poll empties the queue and
 * passes each event to Handle, which acts on the world's input or the focused text field, or notes
 * that the program should quit or has gone to the background. Positions are converted from SDL's
 * top-left origin to one at the bottom left.
 */
#include "app/desktop/SdlInput.h"

#include <SDL.h>

#include "engine/Layout.h"
#include "engine/World.h"

namespace tf {

bool SdlInput::Poll(World& world, UiPointer& ui) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, world, ui);
    // Once a quit has been seen this stays false on later calls as well.
    return !quit;
}

std::optional<bool> SdlInput::TakeBackgroundChange() {
    // Only the difference since the last report counts: a window minimised and restored between
    // two calls reports nothing.
    if (background == reportedBackground) return std::nullopt;
    reportedBackground = background;
    return background;
}

void SdlInput::Handle(const SDL_Event& e, World& world, UiPointer& ui) {
    Input& in = world.input;
    const float h = static_cast<float>(world.screen.height);
    // Window coordinates are scaled to screen pixels and flipped: at height 720 and scale 1, y =
    // 100 becomes 620.
    auto mouse = [&](int x, int y) { return Vec2{x * scaleX, h - y * scaleY}; };
    // Finger positions come as fractions of the window, so y = 0.25 at height 720 becomes 540.
    auto touch = [&](float x, float y) { return Vec2{x * world.screen.width, h - y * h}; };
    switch (e.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: background = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED: background = false; break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: background = true; break;
        case SDL_APP_DIDENTERFOREGROUND: background = false; break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id; they are skipped, or one
            // tap would press twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerDown(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerUp(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) in.PointerMove(mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            in.SetTouchCount(SDL_GetNumTouchFingers(e.tfinger.touchId));
            // The first finger down acts as the pointer until it lifts; further fingers only
            // change the touch count.
            if (finger < 0) {
                finger = e.tfinger.fingerId;
                in.PointerDown(touch(e.tfinger.x, e.tfinger.y));
                in.SetTouchCount(SDL_GetNumTouchFingers(e.tfinger.touchId));
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger) in.PointerMove(touch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == finger) {
                // Fingers still resting on the screen do not take over; the next one put down
                // becomes the pointer.
                finger = -1;
                in.PointerUp(touch(e.tfinger.x, e.tfinger.y));
            }
            in.SetTouchCount(SDL_GetNumTouchFingers(e.tfinger.touchId));
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // While a text field has the focus, Escape and the back key finish the entry
                    // as Return does, and do not also go back.
                    if (ui.Focused())
                        ui.Submit();
                    else
                        in.BackKey();
                    break;
                case SDLK_BACKSPACE: ui.Backspace(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: ui.Submit(); break;
                default: break;
            }
            break;
        // Characters come from here and not from key presses, so the keyboard layout and input
        // methods are respected.
        case SDL_TEXTINPUT: ui.TypeText(e.text.text); break;
        default: break;
    }
}

}  // namespace tf
