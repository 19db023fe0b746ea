#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/SdlFonts.h"
#include "engine/DisplayList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tf {

class Log;
class SoftRaster;

// Text items drawn with SDL2_ttf: runs are split into words, wrapped to the item's box
// width and centred vertically. Words are rendered once in white and tinted when drawn, so a
// colour fade makes no new textures; words not drawn for a while are evicted. Up to
// kExactPixels a word is rendered at its own whole pixel size and copied 1:1 to whole pixels
// (a scaled copy of small glyphs drops or doubles rows and stems); larger sizes come in steps
// of about 6% and are scaled with filtering. An outline is its own texture (the font's
// outline mode), drawn under the letters.
class SdlText {
public:
    SdlText(SDL_Renderer* renderer, Log& log);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // False (with a log line) when a font file cannot be opened.
    bool Open(const std::string& regularFont, const std::string& boldFont);
    // Upright words on whole pixels are then blended straight into the raster's pixels
    // (SDL's copy of a tinted picture into a software target costs several times more);
    // turned or scaled ones still go through SDL. Null: all through SDL.
    void UseRaster(SoftRaster* raster) { soft = raster; }
    void Draw(const DisplayList& list, const DrawItem& item);
    void EndFrame();
    // The screen box of every word drawn since it was last asked (false: none).
    bool TakeDrawnBox(float& x0, float& y0, float& x1, float& y1);
    std::size_t CachedCount() const { return cache.size(); }
    static constexpr int kExactPixels = 64;
    // The pixel size words of this font size are rendered at.
    static int RenderSize(float pixels);

private:
    struct Word {
        SDL_Texture* texture = nullptr;  // made when first needed while a raster is used
        std::vector<uint8_t> coverage;   // w x h, with a raster
        int w = 0, h = 0;
        int px = 0;  // the pixel size it was rendered at
        uint64_t lastUsed = 0;
    };
    struct Piece {
        std::string_view text;
        Color color;
        int spacesBefore = 0;
        bool newLine = false;
        Word* word = nullptr;
        Word* edge = nullptr;
        float x = 0;
        int line = 0;
    };
    SDL_Texture* TextureOf(const Word& word);
    Word* Get(std::string_view text, int pixels, bool bold, int outline = 0);
    void Copy(Word& word, Vec2 center, float w, float h, Color color, float rotation, bool exact);
    float drawnX0 = 0, drawnY0 = 0, drawnX1 = -1, drawnY1 = -1;  // empty while x1 < x0

    SDL_Renderer* renderer;
    Log& log;
    SoftRaster* soft = nullptr;
    SdlFonts fonts;
    std::unordered_map<std::string, Word> cache;
    std::string key;
    std::string text;
    std::vector<Piece> pieces;
    std::vector<float> lineWidths;
    uint64_t frame = 1;
};

}  // namespace tf
