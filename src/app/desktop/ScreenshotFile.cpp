/*
 * Draws the world's present state once into an offscreen surface and saves that surface as a PNG.
 * The world is not stepped, so the picture shows exactly the state the caller left. Failures are
 * gathered in one text, so that every path after the start-up check reaches the same clean-up.
 */
#include "app/desktop/ScreenshotFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "content/looks/GamePainters.h"
#include "app/desktop/SdlRenderer.h"
#include "engine/DisplayListBuilder.h"
#include "engine/World.h"

namespace tf {

std::string WriteScreenshot(World& world, const std::string& path) {
    // Both count their users, so a program that has them open already keeps them.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return std::string("SDL cannot start: ") + SDL_GetError();
    IMG_Init(IMG_INIT_PNG);
    const int w = world.screen.width, h = world.screen.height;
    std::string error;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        error = "cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " picture: " + SDL_GetError();
    } else {
        // Lives only in this branch, so it is gone before the renderer, the surface and SDL_ttf
        // are released below.
        SdlRenderer painter(renderer, world.resources, world.log, surface);
        if (!painter.Open(std::string(TENFOLD_ASSETS_DIR) + "/fonts")) {
            error = std::string("cannot open the fonts in ") + TENFOLD_ASSETS_DIR + "/fonts";
        } else {
            DisplayList shown;
            BuildDisplayList(world, shown, GamePainters());
            painter.Draw(shown);
            // Flushes any drawing SDL still has queued; the surface is complete only after this.
            SDL_RenderPresent(renderer);
            if (IMG_SavePNG(surface, path.c_str()) != 0) error = "cannot write " + path + ": " + IMG_GetError();
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    TTF_Quit();
    return error;
}

}  // namespace tf
