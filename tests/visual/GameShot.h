#pragma once
// Runs the game program offscreen on a profile the test writes and reads the picture back.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace tf::visualtest {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Reads a PNG (through SDL2_image) as 8-bit RGBA; an empty text on success.
std::string ReadPng(const std::string& path, Image& img);

// Pixels within `tolerance` (0..255 per channel) of `c` inside the box x0..x1, y0..y1
// (pixels, y down, ends excluded).
int CountColour(const Image& img, Color c, int tolerance, int x0, int y0, int x1, int y1);
// Near-white pixels in the box (drawn text).
int BrightPixels(const Image& img, int x0, int y0, int x1, int y1);

// One saved value of a profile.
struct Saved {
    std::string key;
    enum class Kind { integer, real, text } kind = Kind::integer;
    int i = 0;
    float f = 0;
    std::string s;
    static Saved Int(std::string k, int v) { return {std::move(k), Kind::integer, v, 0, {}}; }
    static Saved Float(std::string k, float v) { return {std::move(k), Kind::real, 0, v, {}}; }
    static Saved Text(std::string k, std::string v) { return {std::move(k), Kind::text, 0, 0, std::move(v)}; }
};

// A player past the tutorial with `heroes` in the squad (slots in order), all owned.
std::vector<Saved> VeteranProfile(const std::vector<std::string>& heroes, int level);

// Writes the profile to a fresh SQLite file and returns its path.
std::string WriteProfile(const std::string& name, const std::vector<Saved>& values);
// Removes a profile written by WriteProfile, with the files the store keeps beside it.
void RemoveProfile(const std::string& path);

// Runs `tenfold --profile P --screenshot OUT <args>` offscreen; the exit code.
int Shoot(const std::string& profile, const std::string& out, const std::string& args);

}  // namespace tf::visualtest
