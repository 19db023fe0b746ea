#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace tf {

// A window the game draws in software: SdlRenderer fills an RGBA picture of the window's
// size (shapes by SoftRaster, with the still scenery kept) and each frame is copied to the
// window's own surface. On a machine without a graphics device an OpenGL renderer is itself
// software (Mesa's), slower per frame than this and about a quarter of a second to start.
class SoftwareWindow {
public:
    explicit SoftwareWindow(SDL_Window* window);
    ~SoftwareWindow();
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    // Makes the picture and its renderer the window's size in pixels when they are not
    // (the first time, after a resize): true when they were made anew, so that whatever
    // draws with the old renderer is made again. `ok()` false when they cannot be made.
    bool Fit();
    bool ok() const { return renderer != nullptr; }
    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Surface* Picture() const { return picture; }
    int Width() const;
    int Height() const;
    // The drawn picture to the screen (after SDL_RenderPresent on Renderer()).
    bool Present();

    // When to draw windows this way: no graphics device to render with and no renderer asked
    // for by name (SDL_RENDER_DRIVER).
    static bool Preferred();

private:
    void Release();

    SDL_Window* window;
    SDL_Surface* picture = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace tf
