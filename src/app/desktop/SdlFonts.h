#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tf {

class Log;

// The two font files, read into memory once, and an SDL2_ttf font opened from them for every
// pixel size, weight and outline width asked for, kept for the whole run: each keeps the glyphs
// it has made, so a new word of known letters costs little. Opened from a file instead, every
// glyph a font makes reads the file again.
class SdlFonts {
public:
    explicit SdlFonts(Log& log);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // False (with a log line) when a file cannot be read or is not a font.
    bool Open(const std::string& regularFont, const std::string& boldFont);
    // The font of this size, weight and outline width; null when it cannot be opened (logged
    // once).
    TTF_Font* At(int pixels, bool bold, int outline = 0);
    // The width of a space in the plain font of this size and weight, measured once (measuring
    // shapes the text); 0 without the font.
    int SpaceWidth(int pixels, bool bold);

private:
    static uint64_t Key(int pixels, bool bold, int outline) {
        return static_cast<uint64_t>(static_cast<uint32_t>(pixels)) << 32 | static_cast<uint64_t>(static_cast<uint32_t>(outline)) << 1 |
               (bold ? 1u : 0u);
    }

    Log& log;
    std::string path[2];
    std::vector<char> bytes[2];
    std::unordered_map<uint64_t, TTF_Font*> fonts;  // null: could not be opened
    std::unordered_map<uint64_t, int> spaces;
};

}  // namespace tf
