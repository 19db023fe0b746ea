#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/desktop/SdlText.h"
#include "app/desktop/SoftRaster.h"
#include "engine/DisplayList.h"
#include "engine/Log.h"

namespace tf {
namespace {

const std::string kFonts = std::string(TENFOLD_SOURCE_DIR) + "/assets/fonts/";

// The bright part of a picture, cropped to where anything is drawn: one byte per pixel.
struct Ink {
    int w = 0, h = 0;
    std::vector<int> v;
};

Ink Crop(SDL_Surface* s) {
    SDL_LockSurface(s);
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    auto at = [&](int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return std::max({static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])}) * p[3] / 255;
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (at(x, y) > 24) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    Ink ink;
    if (x1 >= x0) {
        ink.w = x1 - x0 + 1;
        ink.h = y1 - y0 + 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ink.v.push_back(at(x, y));
    }
    SDL_UnlockSurface(s);
    return ink;
}

struct TextRender : ::testing::Test {
    Log log;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        log.SetQuiet(true);
        ASSERT_EQ(TTF_Init(), 0);
        target = SDL_CreateRGBSurfaceWithFormat(0, 320, 80, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        TTF_Quit();
    }

    // The word as the game draws it: a text item of this size at a fractional position.
    Ink Drawn(SdlText& text, const std::string& word, float size, Vec2 at) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        DisplayList list;
        list.BeginText(at, {300, 60}, size, Color::White());
        list.AddRun(word, Color::White());
        text.Draw(list, list.items.back());
        SDL_RenderPresent(renderer);
        return Crop(target);
    }
    // The word as the font draws it at the size the game renders it.
    Ink Expected(const std::string& word, int pixels) {
        TTF_Font* font = TTF_OpenFont((kFonts + "DejaVuSans.ttf").c_str(), pixels);
        EXPECT_NE(font, nullptr);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, word.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        const Ink ink = Crop(rgba);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(glyphs);
        TTF_CloseFont(font);
        return ink;
    }
};

// Small and odd sizes (a scaled interface gives sizes like 14.4) at positions between
// pixels: every glyph row and stem of the word comes out as the font draws it, so an "F"
// keeps its middle bar and no stem is doubled.
TEST_F(TextRender, SmallWordsAreDrawnWithTheFontsOwnGlyphs) {
    SdlText text(renderer, log);
    ASSERT_TRUE(text.Open(kFonts + "DejaVuSans.ttf", kFonts + "DejaVuSans-Bold.ttf"));
    for (const char* word : {"Fight!", "keeps"})
        for (float size : {9.4f, 10.f, 11.6f, 12.f, 12.5f, 13.3f, 14.4f, 15.7f, 17.2f, 19.5f, 22.8f, 31.f}) {
            const Vec2 at{160.37f, 40.61f};
            SCOPED_TRACE(std::string(word) + " at " + std::to_string(size));
            const Ink drawn = Drawn(text, word, size, at);
            const Ink want = Expected(word, SdlText::RenderSize(size));
            ASSERT_EQ(drawn.w, want.w);
            ASSERT_EQ(drawn.h, want.h);
            int worst = 0;
            for (std::size_t i = 0; i < want.v.size(); ++i) worst = std::max(worst, std::abs(drawn.v[i] - want.v[i]));
            EXPECT_LE(worst, 3);
        }
}

TEST_F(TextRender, AnOutlineIsDrawnAroundTheLettersAndUnderThem) {
    SdlText text(renderer, log);
    ASSERT_TRUE(text.Open(kFonts + "DejaVuSans.ttf", kFonts + "DejaVuSans-Bold.ttf"));
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    DisplayList list;
    DrawItem& it = list.BeginText({160, 40}, {300, 60}, 20, Color::White());
    it.outlineWidth = 2;
    it.outlineColor = Color::Black();
    list.AddRun("-18", Color::White());
    text.Draw(list, list.items.back());
    SDL_RenderPresent(renderer);
    // White on white shows only through its dark edge.
    SDL_LockSurface(target);
    int dark = 0;
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x)
            if (static_cast<const uint8_t*>(target->pixels)[y * target->pitch + x * 4] < 60) ++dark;
    SDL_UnlockSurface(target);
    EXPECT_GT(dark, 60);
}

// A font that cannot be read or is not a font is reported, and its text draws nothing.
TEST_F(TextRender, AFontThatCannotBeReadIsReported) {
    for (const std::string& bad : {kFonts + "NoSuchFont.ttf", std::string(TENFOLD_SOURCE_DIR) + "/CMakeLists.txt"}) {
        SCOPED_TRACE(bad);
        std::string lines;
        Log quiet;
        quiet.SetSink([&](LogLevel, std::string_view line) { lines += line; });
        SdlText text(renderer, quiet);
        EXPECT_FALSE(text.Open(kFonts + "DejaVuSans.ttf", bad));
        EXPECT_NE(lines.find(bad), std::string::npos) << lines;
        DisplayList list;
        list.BeginText({160, 40}, {300, 60}, 20, Color::White()).bold = true;
        list.AddRun("Fight!", Color::White());
        text.Draw(list, list.items.back());
        EXPECT_EQ(text.CachedCount(), 0u);
    }
}

// Offscreen, words are blended straight into the pixels instead of through SDL's copy:
// the same bytes for plain white, translucent and tinted words, outlines and the screen's edge.
TEST_F(TextRender, WordsBlendedIntoTheRasterMatchSdlsCopy) {
    const struct {
        Color color;
        float outline;
        Vec2 at;
    } cases[] = {
        {Color::White(), 0, {160.3f, 40.6f}},
        {{1, 1, 1, 0.71f}, 2, {160, 40}},
        {{0.9f, 0.35f, 0.1f, 1}, 0, {151.5f, 38.2f}},
        {{0.2f, 0.8f, 0.4f, 0.4f}, 1.5f, {20, 8}},  // partly off the top left
    };
    auto pixels = [&] {
        const auto* px = static_cast<const uint8_t*>(target->pixels);
        return std::vector<uint8_t>(px, px + target->pitch * target->h);
    };
    SDL_SetRenderDrawColor(renderer, 70, 110, 150, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    const std::vector<uint8_t> blank = pixels();
    auto draw = [&](SdlText& text, const auto& c) {
        std::copy(blank.begin(), blank.end(), static_cast<uint8_t*>(target->pixels));
        DisplayList list;
        DrawItem& it = list.BeginText(c.at, {300, 60}, 21, c.color);
        it.outlineWidth = c.outline;
        it.outlineColor = {0.1f, 0.05f, 0.2f, 0.8f};
        list.AddRun("Raid #25 -17", c.color);
        text.Draw(list, list.items.back());
        SDL_RenderPresent(renderer);
        return pixels();
    };
    SoftRaster raster(static_cast<uint8_t*>(target->pixels), target->w, target->h, target->pitch);
    for (const auto& c : cases) {
        SdlText viaSdl(renderer, log), direct(renderer, log);
        ASSERT_TRUE(viaSdl.Open(kFonts + "DejaVuSans.ttf", kFonts + "DejaVuSans-Bold.ttf"));
        ASSERT_TRUE(direct.Open(kFonts + "DejaVuSans.ttf", kFonts + "DejaVuSans-Bold.ttf"));
        direct.UseRaster(&raster);
        const auto want = draw(viaSdl, c), got = draw(direct, c);
        EXPECT_EQ(got, want) << "alpha " << c.color.a << " outline " << c.outline;
        EXPECT_NE(want, blank);
    }
}

}  // namespace
}  // namespace tf
