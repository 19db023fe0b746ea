/*
 * Hands out fonts from a cache keyed by size, weight and outline, opening each on first use from
 * file bytes held in memory. Open has to come first: At without bytes yields null and remembers
 * it. The bytes must stay unchanged while fonts made from them are open.
 */
#include "app/desktop/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace tf {

SdlFonts::SdlFonts(Log& l) : log(l) {}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

bool SdlFonts::Open(const std::string& regular, const std::string& bold) {
    path[0] = regular;
    path[1] = bold;
    for (int b = 0; b < 2; ++b) {
        std::ifstream in(path[b], std::ios::binary);
        bytes[b].clear();
        if (in) bytes[b].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes[b].empty()) {
            log.Error("Text: cannot read font " + path[b]);
            return false;
        }
        // Opening one size at once shows whether the bytes really are a font.
        if (!At(24, b == 1)) return false;
    }
    return true;
}

TTF_Font* SdlFonts::At(int pixels, bool bold, int outline) {
    const uint64_t key = Key(pixels, bold, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::vector<char>& file = bytes[bold ? 1 : 0];
    TTF_Font* font = nullptr;
    if (!file.empty()) {
        // The bytes outlive every font made from them (they go after the fonts are closed).
        SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        // The 1 hands rw over to SDL_ttf, which frees it with the font or when opening fails.
        font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
        if (!font) log.Error("Text: cannot open font " + path[bold ? 1 : 0] + ": " + TTF_GetError());
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
    }
    // A null is stored too, so a failed font is neither retried nor logged again.
    fonts.emplace(key, font);
    return font;
}

int SdlFonts::SpaceWidth(int pixels, bool bold) {
    const uint64_t key = Key(pixels, bold, 0);
    if (auto it = spaces.find(key); it != spaces.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_Font* font = At(pixels, bold)) TTF_SizeUTF8(font, " ", &w, &h);
    spaces.emplace(key, w);
    return w;
}

}  // namespace tf
