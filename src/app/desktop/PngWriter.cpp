/*
 * Builds a complete PNG in memory and then writes it to disk in one go. The pixels become
 * filter-prefixed rows, the rows are wrapped in a zlib stream of stored blocks, and that stream
 * becomes the single IDAT chunk between IHDR and IEND. Nothing is compressed.
 */
#include "app/desktop/PngWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tf {
namespace {

// Table-driven CRC-32, low bit first; the table is built on the first call. Inverting on entry and
// on exit lets an earlier result be passed back as crc to carry on over more data.
uint32_t Crc(const uint8_t* data, std::size_t n, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Highest byte first, as PNG and the zlib checksum need it: 1280 becomes 00 00 05 00.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x >> 24));
    v.push_back(static_cast<uint8_t>(x >> 16));
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

// The length counts the data alone, while the checksum covers the four type letters too, hence the
// remembered position and the + 4.
void Chunk(std::vector<uint8_t>& file, const char type[4], const std::vector<uint8_t>& data) {
    Put32(file, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    Put32(file, Crc(file.data() + typeAt, data.size() + 4));
}

}  // namespace

std::string WritePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch) {
    if (width <= 0 || height <= 0 || !rgba) return "nothing to write";

    // Raw image data: each row starts with filter type 0.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // pitch may be larger than the row itself; the padding is stepped over and not copied.
        const uint8_t* row = rgba + static_cast<std::size_t>(y) * pitch;
        raw.insert(raw.end(), row, row + rowBytes);
    }

    // zlib stream of stored blocks.
    std::vector<uint8_t> z{0x78, 0x01};
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    std::size_t at = 0;
    do {
        // A stored block has a 16-bit length, so 65535 bytes is its limit. A 1280x720 picture has
        // 720 * 5121 = 3687120 raw bytes: 56 full blocks and a last one of 17160.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, which decoders check.
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    // Adler-32 over the raw rows, without the block headers. Both sums stay below 65521, so each
    // fits its 16 bits.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", z);
    Chunk(file, "IEND", {});

    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return "cannot open " + path + " for writing: " + std::strerror(errno);
    if (std::fwrite(file.data(), 1, file.size(), f.get()) != file.size()) return "cannot write " + path;
    // Closing flushes what is still buffered, so a full disk may show only here. The release keeps
    // the pointer from closing the file a second time.
    if (std::fclose(f.release()) != 0) return "cannot finish " + path;
    return "";
}

}  // namespace tf
