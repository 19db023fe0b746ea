/*
 * Turns text items into words on the screen. Draw splits the runs into pieces, gets each word's
 * rendering from Get, lays the pieces out in lines by their measured widths and hands them to
 * Copy, which tints them and either blends their coverage into the raster or copies a texture
 * through SDL. Pieces hold bare pointers into `cache`; these stay valid through a Draw because the
 * map does not move its elements and only EndFrame erases them. Copy also widens the drawn box
 * that TakeDrawnBox hands out and resets.
 */
#include "app/desktop/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/SoftRaster.h"
#include "engine/Log.h"

namespace tf {
namespace {

// Above this many words EndFrame also evicts those the last frame did not draw.
constexpr std::size_t kCacheLimit = 1500;
constexpr uint64_t kKeepFrames = 180;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surf, int px) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surf);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, px >= SdlText::kExactPixels ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return t;
}

}  // namespace

SdlText::SdlText(SDL_Renderer* r, Log& l) : renderer(r), log(l), fonts(l) {}

SdlText::~SdlText() {
    for (auto& [k, w] : cache)
        if (w.texture) SDL_DestroyTexture(w.texture);
}

bool SdlText::Open(const std::string& regular, const std::string& bold) { return fonts.Open(regular, bold); }

int SdlText::RenderSize(float px) {
    if (px <= kExactPixels) return std::max(1, static_cast<int>(std::lround(px)));
    // Sizes above 64 snap to powers of 1.06: 100 lies 7.66 steps up, rounded to 8, which gives
    // 102, and Draw shrinks the word again. Beyond 400 the word is enlarged instead.
    const float step = std::round(std::log(px / kExactPixels) / std::log(1.06f));
    return std::min(400, static_cast<int>(std::lround(kExactPixels * std::pow(1.06f, step))));
}

// Never returns null: a word that could not be rendered is cached with zero size and no picture,
// so it is not tried again every frame and takes no room in its line.
SdlText::Word* SdlText::Get(std::string_view s, int px, bool bold, int outline) {
    // The size, weight and outline as bytes before the word (every frame looks its words up).
    key.clear();
    // The prefix is five bytes long for every word, so different settings cannot give the same
    // key; size 300 is stored as 44 and 1.
    for (int v : {px & 0xFF, px >> 8 & 0xFF, bold ? 1 : 0, outline & 0xFF, outline >> 8 & 0xFF}) key += static_cast<char>(v);
    key += s;
    if (auto it = cache.find(key); it != cache.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    Word w;
    w.lastUsed = frame;
    if (TTF_Font* font = fonts.At(px, bold, outline)) {
        text.assign(s);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            w.w = surf->w;
            w.h = surf->h;
            w.px = px;
            if (soft && surf->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(surf) == 0) {
                // White letters: only their alpha, the coverage, is kept.
                w.coverage.resize(static_cast<std::size_t>(w.w) * w.h);
                for (int y = 0; y < w.h; ++y) {
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch);
                    for (int x = 0; x < w.w; ++x) w.coverage[static_cast<std::size_t>(y) * w.w + x] = static_cast<uint8_t>(row[x] >> 24);
                }
                SDL_UnlockSurface(surf);
            } else {
                w.texture = MakeTexture(renderer, surf, px);
            }
            SDL_FreeSurface(surf);
        }
    }
    return &cache.emplace(key, w).first->second;
}

void SdlText::Copy(Word& word, Vec2 at, float w, float h, Color color, float rotation, bool exact) {
    if (!word.texture && word.coverage.empty()) return;
    SDL_FRect dst{at.x - w * 0.5f, at.y - h * 0.5f, w, h};
    if (exact && rotation == 0) {  // whole pixels, so every glyph row lands on one screen row
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    // Turned about its centre, as SDL turns it.
    const float turn = rotation * 3.14159265f / 180.f, c = std::fabs(std::cos(turn)), s = std::fabs(std::sin(turn));
    // Half the extent of the upright box around the turned word: 100 by 20 at 90 degrees gives 10
    // across and 50 down.
    const float hx = (dst.w * c + dst.h * s) * 0.5f, hy = (dst.w * s + dst.h * c) * 0.5f;
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    if (drawnX1 < drawnX0) {
        drawnX0 = cx - hx, drawnY0 = cy - hy, drawnX1 = cx + hx, drawnY1 = cy + hy;
    } else {
        drawnX0 = std::min(drawnX0, cx - hx), drawnY0 = std::min(drawnY0, cy - hy);
        drawnX1 = std::max(drawnX1, cx + hx), drawnY1 = std::max(drawnY1, cy + hy);
    }
    const uint8_t tint[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Coverage is blended pixel for pixel, so it serves only unscaled, upright words. The corner
    // was rounded above, so the casts lose nothing.
    if (soft && !word.coverage.empty() && exact && rotation == 0) {
        soft->Coverage(static_cast<int>(dst.x), static_cast<int>(dst.y), word.coverage.data(), word.w, word.h, word.w, tint);
        return;
    }
    // With a raster, a word that has only coverage gets its texture here, when it is first scaled
    // or turned, and keeps it.
    if (!word.texture) word.texture = TextureOf(word);
    if (!word.texture) return;
    // The tint is stored in the texture, which all uses of the word share, so it is set before
    // each copy.
    SDL_SetTextureColorMod(word.texture, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(word.texture, tint[3]);
    if (rotation == 0)
        SDL_RenderCopyF(renderer, word.texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, word.texture, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

SDL_Texture* SdlText::TextureOf(const Word& word) {
    // The white picture the font made, from its coverage.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, word.w, word.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    for (int y = 0; y < word.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < word.w; ++x)
            row[x] = 0x00FFFFFFu | static_cast<uint32_t>(word.coverage[static_cast<std::size_t>(y) * word.w + x]) << 24;
    }
    SDL_Texture* t = MakeTexture(renderer, surf, word.px);
    SDL_FreeSurface(surf);
    return t;
}

bool SdlText::TakeDrawnBox(float& x0, float& y0, float& x1, float& y1) {
    if (drawnX1 < drawnX0) return false;
    x0 = drawnX0, y0 = drawnY0, x1 = drawnX1, y1 = drawnY1;
    drawnX0 = drawnY0 = 0;
    drawnX1 = drawnY1 = -1;
    return true;
}

void SdlText::Draw(const DisplayList& list, const DrawItem& it) {
    if (it.fontSize < 1) return;
    const int px = RenderSize(it.fontSize);
    const bool exact = px < kExactPixels;
    // From rendered to screen pixels: 100 rendered at 102 gives 0.98. Small sizes stay at 1, so
    // 20.4 is simply drawn at 20.
    const float scale = exact ? 1.f : it.fontSize / px;
    TTF_Font* font = fonts.At(px, it.bold);
    if (!font) return;
    // Dividing by the scale gives the width in rendered pixels; a requested outline is never
    // rounded down to none.
    const int outline = it.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(it.outlineWidth / scale))) : 0;
    const float space = fonts.SpaceWidth(px, it.bold) * scale;
    const float lineHeight = TTF_FontLineSkip(font) * scale;

    // Words: pieces of one colour between spaces (a word may span runs of two colours).
    pieces.clear();
    int spaces = 0;
    bool newLine = false;
    for (const TextRun& run : list.Runs(it)) {
        const std::string_view s = list.Chars(run);
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == ' ' || s[i] == '\t') {
                ++spaces;
                ++i;
                continue;
            }
            if (s[i] == '\n') {
                // Spaces beside a break take no width: those before it are dropped here, those
                // after it are ignored when the new line starts.
                newLine = true;
                spaces = 0;
                ++i;
                continue;
            }
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\n' && s[j] != '\r') ++j;
            // Zero spaces and no break before a piece mean it continues the word: a red "ab"
            // followed by a blue "cd" wraps as one.
            pieces.push_back({s.substr(i, j - i), run.color, spaces, newLine});
            spaces = 0;
            newLine = false;
            i = j;
        }
    }
    if (pieces.empty()) return;

    // Lines.
    lineWidths.clear();
    lineWidths.push_back(0);
    const float wrapAt = it.size.x > 0 ? it.size.x : 1e9f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        p.word = Get(p.text, px, it.bold);
        p.edge = outline > 0 ? Get(p.text, px, it.bold, outline) : nullptr;
        // Valid only until a push_back below, which may move the vector; after that the code goes
        // through back() again.
        float& lineW = lineWidths.back();
        const bool startsWord = p.spacesBefore > 0 || i == 0 || p.newLine;
        if (p.newLine) {
            lineWidths.push_back(0);
        } else if (startsWord && lineW > 0) {
            float wordW = p.word->w * scale;
            // Adds the word's remaining colours so that it wraps as a whole. At 80 of 100, a space
            // of 5 and a word of 30 make 115, so a new line starts. A word wider than the box
            // sticks out of its line.
            for (std::size_t j = i + 1; j < pieces.size() && pieces[j].spacesBefore == 0 && !pieces[j].newLine; ++j)
                wordW += Get(pieces[j].text, px, it.bold)->w * scale;
            if (lineW + p.spacesBefore * space + wordW > wrapAt)
                lineWidths.push_back(0);
            else
                lineW += p.spacesBefore * space;
        }
        p.line = static_cast<int>(lineWidths.size()) - 1;
        p.x = lineWidths.back();
        lineWidths.back() += p.word->w * scale;
    }

    // Placement around the box centre, then the box's rotation; outlines first, under all letters.
    const float totalH = lineHeight * lineWidths.size();
    const float a = it.rotation * 3.14159265f / 180.f, c = std::cos(a), sn = std::sin(a);
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass)
        for (const Piece& p : pieces) {
            const float lineW = lineWidths[p.line];
            float left = -lineW * 0.5f;
            if (it.align == TextAlign::left) left = -it.size.x * 0.5f;
            if (it.align == TextAlign::right) left = it.size.x * 0.5f - lineW;
            const float w = p.word->w * scale, h = p.word->h * scale;
            // Copy takes centres, here measured from the box centre: two lines of 20 make 40, so
            // the first starts at -20 and the second at 0.
            const Vec2 local{left + p.x + w * 0.5f, -totalH * 0.5f + p.line * lineHeight + h * 0.5f};
            const Vec2 at = it.center + Vec2{local.x * c - local.y * sn, local.x * sn + local.y * c};
            if (pass == 1) {
                Copy(*p.word, at, w, h, p.color, it.rotation, exact);
            } else if (p.edge) {
                // The outlined glyphs are `outline` pixels larger on every side; snap the
                // letters' corner first so both land on the same pixel grid.
                const Vec2 corner = exact && it.rotation == 0
                                        ? Vec2{std::round(at.x - w * 0.5f) + w * 0.5f, std::round(at.y - h * 0.5f) + h * 0.5f}
                                        : at;
                // Letters 10 wide centred at 50.3 start at 45; an outline picture 14 wide, centred
                // at 50, then starts at 43, exactly two pixels further left.
                Copy(*p.edge, corner, p.edge->w * scale, p.edge->h * scale, it.outlineColor, it.rotation, exact);
            }
        }
}

void SdlText::EndFrame() {
    ++frame;
    if (cache.size() <= kCacheLimit && frame % 600 != 0) return;
    for (auto it = cache.begin(); it != cache.end();) {
        // `frame` has already moved on, so words drawn in the frame just ended have lastUsed equal
        // to frame - 1 and survive even above the limit. The size is read anew for each word, so
        // the stricter rule stops once the cache is back at the limit.
        if (it->second.lastUsed + kKeepFrames < frame || (cache.size() > kCacheLimit && it->second.lastUsed < frame - 1)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tf
