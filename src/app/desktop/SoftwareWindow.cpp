#include "app/desktop/SoftwareWindow.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tf {

SoftwareWindow::SoftwareWindow(SDL_Window* w) : window(w) {
    // The window's surface as plain memory the X server is handed (shared memory), not a
    // texture of an OpenGL renderer, which would bring back the start-up this avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SoftwareWindow::~SoftwareWindow() { Release(); }

void SoftwareWindow::Release() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (picture) SDL_FreeSurface(picture);
    renderer = nullptr;
    picture = nullptr;
}

int SoftwareWindow::Width() const { return picture ? picture->w : 0; }
int SoftwareWindow::Height() const { return picture ? picture->h : 0; }

bool SoftwareWindow::Fit() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    if (picture && picture->w == w && picture->h == h) return false;
    Release();
    picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (picture) {
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);  // copied to the window as it is
        renderer = SDL_CreateSoftwareRenderer(picture);
    }
    if (!renderer) Release();
    return true;
}

namespace {

// R and B change places: bytes R, G, B, A to B, G, R, A (the X server's usual 32-bit layout).
void SwapRedBlue(const uint32_t* from, uint32_t* to, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i swapped = _mm_or_si128(_mm_and_si128(v, keep),
                                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                                          _mm_slli_epi32(_mm_and_si128(v, low), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), swapped);
    }
#endif
    for (; i < n; ++i) {
        const uint32_t v = from[i];
        to[i] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
    }
}

}  // namespace

bool SoftwareWindow::Present() {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen || !picture) return false;
    const Uint32 f = screen->format->format;
    if ((f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) && screen->w == picture->w &&
        screen->h == picture->h && !SDL_MUSTLOCK(screen)) {
        // SDL's general conversion costs about as much as drawing the frame.
        for (int y = 0; y < picture->h; ++y)
            SwapRedBlue(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch),
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch), picture->w);
    } else if (SDL_BlitSurface(picture, nullptr, screen, nullptr) != 0) {
        return false;
    }
    return SDL_UpdateWindowSurface(window) == 0;
}

bool SoftwareWindow::Preferred() {
    if (const char* asked = std::getenv("SDL_RENDER_DRIVER"); asked && *asked) return false;
#if defined(__linux__)
    // Direct rendering devices: a card's render node (renderD128...) or its primary node.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace tf
