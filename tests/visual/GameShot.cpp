#include "visual/GameShot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace tf::visualtest {
namespace {

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::string ReadPng(const std::string& path, Image& img) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 8 || b[0] != 0x89 || b[1] != 'P') return "not a PNG";
    std::vector<uint8_t> z;
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const uint32_t len = Be32(&b[at]);
        const std::string type(b.begin() + at + 4, b.begin() + at + 8);
        if (at + 12 + len > b.size()) return "truncated chunk " + type;
        const uint8_t* data = &b[at + 8];
        if (type == "IHDR") {
            img.width = static_cast<int>(Be32(data));
            img.height = static_cast<int>(Be32(data + 4));
            if (data[8] != 8 || data[9] != 6) return "not 8-bit RGBA";
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + len);
        }
        at += 12 + len;
    }
    // The program writes stored deflate blocks only.
    std::vector<uint8_t> raw;
    for (std::size_t at = 2; at + 5 <= z.size();) {
        const uint8_t head = z[at];
        if ((head >> 1 & 3) != 0) return "compressed deflate block";
        const std::size_t n = z[at + 1] | z[at + 2] << 8;
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
        at += 5 + n;
        if (head & 1) break;
    }
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    if (raw.size() != (row + 1) * img.height) return "wrong amount of pixel data";
    img.rgba.assign(row * img.height, 0);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t filter = raw[y * (row + 1)];
        const uint8_t* src = &raw[y * (row + 1) + 1];
        uint8_t* out = &img.rgba[y * row];
        const uint8_t* up = y > 0 ? out - row : nullptr;
        for (std::size_t i = 0; i < row; ++i) {
            const int a = i >= 4 ? out[i - 4] : 0, u = up ? up[i] : 0, c = i >= 4 && up ? up[i - 4] : 0;
            const int pred = filter == 1 ? a : filter == 2 ? u : filter == 3 ? (a + u) / 2 : filter == 4 ? Paeth(a, u, c) : 0;
            out[i] = static_cast<uint8_t>(src[i] + pred);
        }
    }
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

int BrightPixels(const Image& img, int x0, int y0, int x1, int y1) { return CountColour(img, Color::White(), 40, x0, y0, x1, y1); }

std::vector<Saved> VeteranProfile(const std::vector<std::string>& heroes, int level) {
    std::vector<Saved> v = {Saved::Int("isTutorEnd", 1), Saved::Int("Level", level),
                            Saved::Int("CountSquad", static_cast<int>(heroes.size())), Saved::Float("Sound", 1),
                            Saved::Float("Music", 1)};
    for (std::size_t j = 0; j < heroes.size(); ++j) {
        v.push_back(Saved::Text(std::to_string(j) + "_HeroName", heroes[j]));
        v.push_back(Saved::Int(std::to_string(j) + "_HeroLvl", level));
        v.push_back(Saved::Int(heroes[j] + "_lvl", level));
    }
    return v;
}

std::string WriteProfile(const std::string& name, const std::vector<Saved>& values) {
    const std::string path = ::testing::TempDir() + "tenfold-" + name + ".db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    Log log;
    log.SetQuiet(true);
    SqliteOpenResult opened = SqlitePreferenceStore::Open(path, log);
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

int Shoot(const std::string& profile, const std::string& out, const std::string& args) {
    std::remove(out.c_str());
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + TENFOLD_BINARY +
                            "' --profile '" + profile + "' --screenshot '" + out + "' " + args + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

}  // namespace tf::visualtest
