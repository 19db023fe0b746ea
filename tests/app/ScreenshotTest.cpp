#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Reads the 8-bit RGBA PNGs the program writes (stored deflate blocks); an empty text on success.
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
    std::vector<uint8_t> raw;
    for (std::size_t at = 2; at < z.size();) {
        const uint8_t head = z[at];
        if ((head >> 1 & 3) != 0) return "compressed deflate block (only stored blocks are read here)";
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

// Pixels of near-white text in a band of rows.
int BrightPixels(const Image& img, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++n;
        }
    return n;
}

TEST(ScreenshotTest, OffscreenRenderWritesTheDemoAsPng) {
    const std::string out = ::testing::TempDir() + "tenfold-screenshot.png";
    std::remove(out.c_str());
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen '") + TENFOLD_BINARY + "' --demo --screenshot '" + out +
                            "' --frames 30 > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    Image img;
    ASSERT_EQ(ReadPng(out, img), "");
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    std::unordered_set<uint32_t> colours;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        colours.insert(Be32(&img.rgba[i]));
    EXPECT_GT(colours.size(), 100u);

    // The demo's text panel (top right): the English, German and Russian lines are white
    // text 45 pixels apart; the strip under the last line is empty.
    const int left = 700, right = 1240;
    for (int centre : {115, 160, 205}) EXPECT_GT(BrightPixels(img, left, right, centre - 15, centre + 15), 300) << centre;
    EXPECT_EQ(BrightPixels(img, left, right, 328, 345), 0);
    std::remove(out.c_str());
}

}  // namespace
