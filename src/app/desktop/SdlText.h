#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DisplayList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tf {

class Log;

// Text items drawn with SDL2_ttf: runs are split into words, wrapped to the item's box
// width and centred vertically. Words are rendered once in white at a few fixed sizes and
// tinted and scaled when drawn, so a colour fade or a scale animation makes no new textures;
// words not drawn for a while are evicted.
class SdlText {
public:
    SdlText(SDL_Renderer* renderer, Log& log);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // False (with a log line) when a font file cannot be opened.
    bool Open(const std::string& regularFont, const std::string& boldFont);
    void Draw(const DisplayList& list, const DrawItem& item);
    void EndFrame();
    std::size_t CachedCount() const { return cache.size(); }

private:
    struct Word {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct Piece {
        std::string_view text;
        Color color;
        int spacesBefore = 0;
        bool newLine = false;
        const Word* word = nullptr;
        float x = 0;
        int line = 0;
    };
    TTF_Font* Font(int pixels, bool bold);
    const Word* Get(std::string_view text, int pixels, bool bold);
    static int RenderSize(float pixels);

    SDL_Renderer* renderer;
    Log& log;
    std::string fontPath[2];
    std::map<int, TTF_Font*> fonts[2];
    std::unordered_map<std::string, Word> cache;
    std::string key;
    std::string text;
    std::vector<Piece> pieces;
    std::vector<float> lineWidths;
    uint64_t frame = 1;
};

}  // namespace tf
