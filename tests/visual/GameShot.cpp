/*
 * Carries a picture test from saved values to pixel counts. VeteranProfile lists the values,
 * WriteProfile stores them in a database file, and Shoot runs the game on that file as a separate
 * process which leaves a PNG. ReadPng loads the PNG into an Image, where CountColour and
 * BrightPixels count matching pixels in a box. The files on disk are the only link between test
 * and game, so the profile must be saved before Shoot and removed after it.
 */
#include "visual/GameShot.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace tf::visualtest {
// Leaves img untouched on failure, since it is filled only after the conversion has worked. Each
// surface is freed on every path.
std::string ReadPng(const std::string& path, Image& img) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::string("cannot read ") + path + ": " + IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::string("cannot convert ") + path + ": " + SDL_GetError();
    img.width = rgba->w;
    img.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    img.rgba.assign(row * img.height, 0);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad its rows: pitch can be larger than width * 4, while
    // Image keeps them packed.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.rgba[y * row], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return "";
}

int CountColour(const Image& img, Color c, int tolerance, int x0, int y0, int x1, int y1) {
    const int want[3] = {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                         static_cast<int>(std::lround(c.b * 255))};
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
            const uint8_t* p = img.At(x, y);
            if (std::abs(p[0] - want[0]) <= tolerance && std::abs(p[1] - want[1]) <= tolerance &&
                std::abs(p[2] - want[2]) <= tolerance)
                ++n;
        }
    return n;
}

// Accepts pixels whose three channels are all at least 255 - 40 = 215.
int BrightPixels(const Image& img, int x0, int y0, int x1, int y1) { return CountColour(img, Color::White(), 40, x0, y0, x1, y1); }

std::vector<Saved> VeteranProfile(const std::vector<std::string>& heroes, int level) {
    std::vector<Saved> v = {Saved::Int("isTutorEnd", 1), Saved::Int("Level", level),
                            Saved::Int("CountSquad", static_cast<int>(heroes.size())), Saved::Float("Sound", 1),
                            Saved::Float("Music", 1)};
    // A hero may fill several slots: the slot keys differ by their number, and the shared level
    // key is simply written again with the same value.
    for (std::size_t j = 0; j < heroes.size(); ++j) {
        v.push_back(Saved::Text(std::to_string(j) + "_HeroName", heroes[j]));
        v.push_back(Saved::Int(std::to_string(j) + "_HeroLvl", level));
        v.push_back(Saved::Int(heroes[j] + "_lvl", level));
    }
    return v;
}

std::string WriteProfile(const std::string& name, const std::vector<Saved>& values) {
    // One file per test process: runs side by side (another checkout's tests) never share a profile.
    const std::string path = ::testing::TempDir() + "tenfold-" + name + "-" + std::to_string(getpid()) + ".db";
    // A file left by an earlier process with the same number would otherwise add its old values to
    // this profile.
    RemoveProfile(path);
    Log log;
    log.SetQuiet(true);
    SqliteOpenResult opened = SqlitePreferenceStore::Open(path, log);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(opened.store) << opened.error;
    if (!opened.store) return path;
    for (const Saved& s : values) {
        if (s.kind == Saved::Kind::integer) opened.store->SetInt(s.key, s.i);
        else if (s.kind == Saved::Kind::real) opened.store->SetFloat(s.key, s.f);
        else opened.store->SetString(s.key, s.s);
    }
    opened.store->Save();
    return path;
}

void RemoveProfile(const std::string& path) {
    // The first two suffixes after the bare path are SQLite's write-ahead files. Files that do not
    // exist are ignored.
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) std::remove((path + suffix).c_str());
}

// The old picture goes first, so a run that writes none cannot pass off an earlier one as its own.
// The paths are in single quotes and must not contain one; args is left unquoted so that the shell
// splits it into options. Zero means success.
int Shoot(const std::string& profile, const std::string& out, const std::string& args) {
    std::remove(out.c_str());
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + TENFOLD_BINARY +
                            "' --profile '" + profile + "' --screenshot '" + out + "' " + args + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

}  // namespace tf::visualtest
