#include "app/desktop/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tf {
namespace {

void ToBytes(Color c, uint8_t out[4]) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    out[0] = byte(c.r);
    out[1] = byte(c.g);
    out[2] = byte(c.b);
    out[3] = byte(c.a);
}

// The first pixel whose centre is at or right of x: ceil(x - 0.5) without a library call.
int FirstCentre(float x) {
    const float t = x - 0.5f;
    const int i = static_cast<int>(t);
    return i + (static_cast<float>(i) < t ? 1 : 0);
}

}  // namespace

void SoftRaster::Clear(Color c) {
    uint8_t rgba[4];
    ToBytes(c, rgba);
    rgba[3] = 255;
    for (int y = 0; y < h; ++y) Span(y, 0, w, rgba);
}

void SoftRaster::Span(int y, int x0, int x1, const uint8_t s[4]) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w);
    if (x0 >= x1 || y < 0 || y >= h) return;
    uint8_t* p = px + static_cast<std::ptrdiff_t>(y) * pitch + x0 * 4;
    const int n = x1 - x0;
    if (s[3] == 255) {
        uint32_t v;
        std::memcpy(&v, s, 4);
        uint32_t* q = reinterpret_cast<uint32_t*>(p);  // rows are 4-byte aligned
        int i = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(v));
        for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(q + i), four);
#endif
        for (; i < n; ++i) q[i] = v;
        return;
    }
    // Red with blue and green with alpha, two bytes at a time: (src * a + dst * (256 - a)) / 256.
    uint32_t src;
    std::memcpy(&src, s, 4);
    const uint32_t a = s[3] + (s[3] >> 7), keep = 256 - a;
    const uint32_t srb = (src & 0x00FF00FFu) * a, sg = ((src >> 8) & 0xFFu) * a;
    uint32_t* q = reinterpret_cast<uint32_t*>(p);
    for (int i = 0; i < n; ++i) {
        const uint32_t d = q[i];
        const uint32_t rb = ((srb + (d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
        const uint32_t g = (sg + ((d >> 8) & 0xFFu) * keep) & 0xFF00u;
        q[i] = rb | g | (d & 0xFF000000u);
    }
}

void SoftRaster::Triangle(Vec2 a, Vec2 b, Vec2 c, const uint8_t rgba[4]) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    if (c.y - a.y < 1e-6f) return;
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    // The upper part (a to b), then the lower (b to c), each with its own short edge.
    auto part = [&](float top, float bottom, Vec2 from, float slope) {
        const int y0 = std::max(0, FirstCentre(top)), y1 = std::min(h, FirstCentre(bottom));
        for (int y = y0; y < y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            const float xl = a.x + (yc - a.y) * longSlope;
            const float xs = from.x + (yc - from.y) * slope;
            if (xl < xs)
                Span(y, FirstCentre(xl), FirstCentre(xs), rgba);
            else
                Span(y, FirstCentre(xs), FirstCentre(xl), rgba);
        }
    };
    if (b.y - a.y > 1e-6f) part(a.y, b.y, a, (b.x - a.x) / (b.y - a.y));
    if (c.y - b.y > 1e-6f) part(b.y, c.y, b, (c.x - b.x) / (c.y - b.y));
}

void SoftRaster::Triangles(const Mesh& mesh, Color c) {
    uint8_t rgba[4];
    ToBytes(c, rgba);
    if (rgba[3] == 0) return;
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        Triangle(v[static_cast<std::size_t>(idx[i])].pos, v[static_cast<std::size_t>(idx[i + 1])].pos,
                 v[static_cast<std::size_t>(idx[i + 2])].pos, rgba);
}

}  // namespace tf
