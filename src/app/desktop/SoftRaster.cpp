#include "app/desktop/SoftRaster.h"

#include "app/desktop/SoftRasterWide.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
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

Vec2 At(const Mesh::Vertex& v) { return v.pos; }
Vec2 At(Vec2 p) { return p; }

// The first pixel whose centre is at or right of x: ceil(x - 0.5) without a library call.
int FirstCentre(float x) {
    const float t = x - 0.5f;
    const int i = static_cast<int>(t);
    return i + (static_cast<float>(i) < t ? 1 : 0);
}

#if defined(__SSE2__)
// FirstCentre of four at once, to the same ints.
__m128i FirstCentres(__m128 x) {
    const __m128 t = _mm_sub_ps(x, _mm_set1_ps(0.5f));
    const __m128i i = _mm_cvttps_epi32(t);
    return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(i), t)));
}
#endif

// The x of one side of a polygon, going round by `step` from its top corner to its bottom one,
// at the centre of every row from y0 to y1 (not included), into `out[0]` on; it may write
// three more. x on an edge is taken from its upper end, as Triangle does, so that shapes
// sharing an edge meet exactly. False (and `out` unfinished) when y does not only grow along
// the side: then rows would cross the polygon more than once.
template <class Point, class Step>
bool SideXs(const Point* p, int top, int bottom, Step step, int y0, int y1, float* out) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    float ex = At(p[top]).x, ey = At(p[top]).y, slope = 0, until = ey;  // the edge's upper end, slope and end
    int to = top;                                                          // the corner it runs to
    for (int y = y0; y < y1;) {
        const float yc = static_cast<float>(y) + 0.5f;
        while (until <= yc) {
            const Vec2 a = At(p[to]);
            to = step(to);
            const Vec2 b = At(p[to]);
            if (!(b.y >= a.y)) return false;
            ex = a.x;
            ey = a.y;
            slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
            until = to == bottom ? kNever : b.y;
        }
        // The rows whose centres are above the edge's end: until > yc >= 0.5 and below y1 is a
        // small float, so its FirstCentre is exact.
        const int end = until >= static_cast<float>(y1) ? y1 : std::max(y + 1, std::min(y1, FirstCentre(until)));
#if defined(__SSE2__)
        const __m128 x4 = _mm_set1_ps(ex), y4 = _mm_set1_ps(ey), slope4 = _mm_set1_ps(slope), half = _mm_set1_ps(0.5f);
        for (; y < end; y += 4) {
            const __m128 yc4 = _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(y), _mm_set_epi32(3, 2, 1, 0))), half);
            _mm_storeu_ps(out + (y - y0), _mm_add_ps(x4, _mm_mul_ps(_mm_sub_ps(yc4, y4), slope4)));
        }
        y = end;
#else
        for (; y < end; ++y) out[y - y0] = ex + ((static_cast<float>(y) + 0.5f) - ey) * slope;
#endif
    }
    for (int from = to; to != bottom; from = to) {  // the edges below the last row
        to = step(to);
        if (!(At(p[to]).y >= At(p[from]).y)) return false;
    }
    return true;
}

}  // namespace

// A colour made ready for filling spans: what every span of one shape would otherwise work
// out again.
struct SoftRaster::Paint {
    uint8_t rgba[4];
    uint32_t src = 0;
    bool opaque = false;
    // Translucent: red with blue and green with alpha, two bytes at a time:
    // (src * a + dst * (256 - a)) / 256.
    uint32_t keep = 0, srb = 0, sg = 0;
#if defined(__SSE2__)
    __m128i four, srcPart, keepWide;
#endif

    explicit Paint(const uint8_t s[4]) {
        std::memcpy(rgba, s, 4);
        std::memcpy(&src, s, 4);
        opaque = s[3] == 255;
        const uint32_t a = s[3] + (s[3] >> 7);
        keep = 256 - a;
        srb = (src & 0x00FF00FFu) * a;
        sg = ((src >> 8) & 0xFFu) * a;
#if defined(__SSE2__)
        four = _mm_set1_epi32(static_cast<int>(src));
        // Two pixels a register, every channel in 16 bits; alpha is weighed 0 against 256 so
        // the target keeps its own. The same sums as the plain loop, so the same bytes.
        const __m128i srcWide = _mm_unpacklo_epi8(four, _mm_setzero_si128());
        const short sa = static_cast<short>(a), sk = static_cast<short>(keep);
        srcPart = _mm_mullo_epi16(srcWide, _mm_set_epi16(0, sa, sa, sa, 0, sa, sa, sa));
        keepWide = _mm_set_epi16(256, sk, sk, sk, 256, sk, sk, sk);
#endif
    }
};

SoftRaster::SoftRaster(uint8_t* pixels, int width, int height, int pitch)
    : px(pixels), w(width), h(height), pitch(pitch), wide(wide::Available()) {}

void SoftRaster::UseWideVectors(bool on) { wide = on && wide::Available(); }

void SoftRaster::Clear(Color c) {
    uint8_t rgba[4];
    ToBytes(c, rgba);
    rgba[3] = 255;
    Row* at = MoreRows(h);
    for (int y = 0; y < h; ++y) at = PutRow(at, y, 0, w);
    KeepRows(at);
    FillRows(Paint(rgba));
}

void SoftRaster::FillRows(const Paint& paint) {
    const std::span<const Row> spans(rows.data(), rowCount);
    rowCount = 0;
    if (tracking) {
        if (wordsPerRow == 1) {  // up to 64 pieces a row (2048 pixels): one word, no loop
            uint64_t* const marks = dirty.data();
            for (const Row& r : spans)
                marks[r.y] |= (~0ull >> (63 - static_cast<unsigned>(r.x1 - 1) / kPieceW)) & (~0ull << (static_cast<unsigned>(r.x0) / kPieceW));
        } else {
            for (const Row& r : spans) MarkRow(r.y, r.x0, r.x1);
        }
    }
    auto row = [this](const Row& r) { return reinterpret_cast<uint32_t*>(px + static_cast<std::ptrdiff_t>(r.y) * pitch) + r.x0; };
    if (coverMode == Cover::behind) {
        for (const Row& r : spans) SpanBehind(row(r), cover + static_cast<std::ptrdiff_t>(r.y) * w + r.x0, r.x1 - r.x0, paint.rgba);
        return;
    }
    if (coverMode == Cover::mark && paint.opaque)
        for (const Row& r : spans) std::fill_n(cover + static_cast<std::ptrdiff_t>(r.y) * w + r.x0, r.x1 - r.x0, coverDepth);
    if (wide) {
        if (paint.opaque)
            wide::FillOpaque(px, pitch, spans.data(), spans.size(), paint.src);
        else
            wide::Blend(px, pitch, spans.data(), spans.size(), paint.src, 256 - paint.keep);
        return;
    }
    if (paint.opaque) {
        for (const Row& r : spans) {
            uint32_t* q = row(r);
            const int n = r.x1 - r.x0;
#if defined(__SSE2__)
            if (n >= 4) {  // the last four are stored once more rather than one by one
                for (int i = 0; i + 4 < n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(q + i), paint.four);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(q + n - 4), paint.four);
                continue;
            }
#endif
            for (int i = 0; i < n; ++i) q[i] = paint.src;
        }
        return;
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto blend = [&](const uint32_t* at) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i lo =
            _mm_srli_epi16(_mm_add_epi16(paint.srcPart, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), paint.keepWide)), 8);
        const __m128i hi =
            _mm_srli_epi16(_mm_add_epi16(paint.srcPart, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), paint.keepWide)), 8);
        return _mm_packus_epi16(lo, hi);
    };
#endif
    for (const Row& r : spans) {
        uint32_t* q = row(r);
        const int n = r.x1 - r.x0;
#if defined(__SSE2__)
        if (n >= 4) {
            // The last four are worked out from the pixels as they were, so storing them after
            // the others (some of which they overlap) gives the same bytes.
            const __m128i last = blend(q + n - 4);
            for (int i = 0; i + 4 < n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(q + i), blend(q + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q + n - 4), last);
            continue;
        }
#endif
        for (int i = 0; i < n; ++i) {
            const uint32_t d = q[i];
            const uint32_t rb = ((paint.srb + (d & 0x00FF00FFu) * paint.keep) >> 8) & 0x00FF00FFu;
            const uint32_t g = (paint.sg + ((d >> 8) & 0xFFu) * paint.keep) & 0xFF00u;
            q[i] = rb | g | (d & 0xFF000000u);
        }
    }
}

void SoftRaster::Coverage(int x, int y, const uint8_t* coverage, int cw, int ch, int stride, const uint8_t s[4]) {
    const int x0 = std::max(x, 0), x1 = std::min(x + cw, w), y0 = std::max(y, 0), y1 = std::min(y + ch, h);
    if (x0 >= x1 || y0 >= y1 || s[3] == 0) return;
    MarkRect(y0, y1, x0, x1);
    // SDL blends an untinted picture by shifts and a tinted one by divisions.
    const bool plain = s[0] == 255 && s[1] == 255 && s[2] == 255 && s[3] == 255;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes, x / 255 as (x + 1 + (x >> 8)) >> 8 (exact below 65535).
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s[0] | s[1] << 8 | s[2] << 16 | 255u << 24)), zero);
    const __m128i alpha = _mm_set1_epi16(s[3]);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    // Two pixels' channels (16 bits each) with their coverage spread over their four lanes.
    auto blend = [&](__m128i d, __m128i c) {
        if (plain) {
            // Colour: d + ((255 - d) * c >> 8); alpha: c + (d * (255 - c) >> 8).
            const __m128i colour = _mm_add_epi16(d, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(full, d), c), 8));
            const __m128i a = _mm_add_epi16(c, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, c)), 8));
            const __m128i mixed = _mm_or_si128(_mm_and_si128(alphaLane, a), _mm_andnot_si128(alphaLane, colour));
            const __m128i whole = _mm_cmpeq_epi16(c, full), none = _mm_cmpeq_epi16(c, zero);
            const __m128i v = _mm_or_si128(_mm_andnot_si128(whole, mixed), _mm_and_si128(whole, full));
            return _mm_or_si128(_mm_andnot_si128(none, v), _mm_and_si128(none, d));
        }
        const __m128i a = div255(_mm_mullo_epi16(c, alpha));
        return _mm_add_epi16(div255(_mm_mullo_epi16(tint, a)), div255(_mm_mullo_epi16(_mm_sub_epi16(full, a), d)));
    };
#endif
    // Eight pixels at a time first where the processor can; the rest of each row below.
    const int wideDone = wide ? wide::Coverage(px + static_cast<std::ptrdiff_t>(y0) * pitch + x0 * 4, pitch,
                                               coverage + static_cast<std::ptrdiff_t>(y0 - y) * stride + (x0 - x), stride,
                                               x1 - x0, y1 - y0, s)
                              : 0;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* m = coverage + static_cast<std::ptrdiff_t>(row - y) * stride + (x0 - x);
        uint8_t* q = px + static_cast<std::ptrdiff_t>(row) * pitch + x0 * 4;
        const int n = x1 - x0;
        int i = wideDone;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            uint32_t four;
            std::memcpy(&four, m + i, 4);
            if (four == 0) continue;
            __m128i c = _mm_cvtsi32_si128(static_cast<int>(four));
            c = _mm_unpacklo_epi8(c, c);
            c = _mm_unpacklo_epi16(c, c);  // each coverage byte four times
            uint8_t* at = q + i * 4;
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i lo = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(c, zero));
            const __m128i hi = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(c, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) {
            const uint32_t c = m[i];
            uint8_t* p = q + i * 4;
            if (c == 0) continue;
            if (plain) {
                if (c == 255) {
                    p[0] = p[1] = p[2] = p[3] = 255;
                    continue;
                }
                for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] + (((255 - p[k]) * c) >> 8));
                p[3] = static_cast<uint8_t>(c + ((p[3] * (255 - c)) >> 8));
                continue;
            }
            const uint32_t a = c * s[3] / 255, keep = 255 - a;
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(s[k] * a / 255 + keep * p[k] / 255);
            p[3] = static_cast<uint8_t>(a + keep * p[3] / 255);
        }
    }
}

void SoftRaster::TrackDirty(bool on) {
    tracking = on;
    wordsPerRow = ((w + kPieceW - 1) / kPieceW + 63) / 64;
    dirty.resize(static_cast<std::size_t>(wordsPerRow) * h, 0);
    if (!on) std::fill(dirty.begin(), dirty.end(), 0);
}

void SoftRaster::MarkRect(int y0, int y1, int x0, int x1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, w);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, h);
    if (!tracking || x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) MarkRow(y, x0, x1);
}

void SoftRaster::MarkDirty(float x0, float y0, float x1, float y1) {
    // Whole pixels around it, and one more for filtering and rounding.
    MarkRect(static_cast<int>(std::floor(y0)) - 1, static_cast<int>(std::ceil(y1)) + 1, static_cast<int>(std::floor(x0)) - 1,
             static_cast<int>(std::ceil(x1)) + 1);
}

void SoftRaster::RestoreDirty(const uint8_t* picture) {
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        uint64_t* row = dirty.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow;
        uint8_t* to = px + static_cast<std::ptrdiff_t>(y) * pitch;
        const uint8_t* from = picture + y * rowBytes;
        int runStart = 0, runEnd = 0;  // pieces, joined while they touch
        auto flush = [&] {
            if (runEnd <= runStart) return;
            const int x0 = runStart * kPieceW, x1 = std::min(w, runEnd * kPieceW);
            std::memcpy(to + x0 * 4, from + x0 * 4, static_cast<std::size_t>(x1 - x0) * 4);
        };
        for (int k = 0; k < wordsPerRow; ++k) {
            uint64_t bits = row[k];
            row[k] = 0;
            while (bits) {
                const int start = __builtin_ctzll(bits);
                const uint64_t rest = bits >> start;
                const int length = ~rest == 0 ? 64 - start : __builtin_ctzll(~rest);
                const int s0 = k * 64 + start;
                if (s0 != runEnd) {
                    flush();
                    runStart = s0;
                }
                runEnd = s0 + length;
                bits = length + start >= 64 ? 0 : bits & (~0ull << (start + length));
            }
        }
        flush();
    }
}

void SoftRaster::SpanBehind(uint32_t* q, const uint16_t* depths, int n, const uint8_t s[4]) const {
    uint32_t src;
    std::memcpy(&src, s, 4);
    const uint32_t a = s[3] + (s[3] >> 7), keep = 256 - a;
    const uint32_t srb = (src & 0x00FF00FFu) * a, sg = ((src >> 8) & 0xFFu) * a;
    for (int i = 0; i < n; ++i) {
        if (depths[i] >= coverDepth) continue;
        const uint32_t d = q[i];
        if (s[3] == 255) {
            q[i] = src;
            continue;
        }
        const uint32_t rb = ((srb + (d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
        const uint32_t g = (sg + ((d >> 8) & 0xFFu) * keep) & 0xFF00u;
        q[i] = rb | g | (d & 0xFF000000u);
    }
}

void SoftRaster::Triangle(Vec2 a, Vec2 b, Vec2 c, const uint8_t rgba[4]) {
    TriangleRows(a, b, c);
    FillRows(Paint(rgba));
}

void SoftRaster::TriangleRows(Vec2 a, Vec2 b, Vec2 c) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    if (c.y - a.y < 1e-6f) return;
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    // The upper part (a to b), then the lower (b to c), each with its own short edge.
    auto part = [&](float top, float bottom, Vec2 from, float slope) {
        const int y0 = std::max(0, FirstCentre(top)), y1 = std::min(h, FirstCentre(bottom));
        if (y0 >= y1) return;
        Row* at = MoreRows(y1 - y0);
        for (int y = y0; y < y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            const float xl = a.x + (yc - a.y) * longSlope;
            const float xs = from.x + (yc - from.y) * slope;
            at = xl < xs ? PutRow(at, y, FirstCentre(xl), FirstCentre(xs)) : PutRow(at, y, FirstCentre(xs), FirstCentre(xl));
        }
        KeepRows(at);
    };
    if (b.y - a.y > 1e-6f) part(a.y, b.y, a, (b.x - a.x) / (b.y - a.y));
    if (c.y - b.y > 1e-6f) part(b.y, c.y, b, (c.x - b.x) / (c.y - b.y));
}

void SoftRaster::Polygon(const Mesh::Vertex* p, int n, const uint8_t rgba[4]) {
    PolygonRows(p, n);
    FillRows(Paint(rgba));
}

template <class Point>
void SoftRaster::PolygonRows(const Point* p, int n) {
    if (n < 3) return;
    int top = 0, bottom = 0;
    for (int i = 1; i < n; ++i) {
        if (At(p[i]).y < At(p[top]).y) top = i;
        if (At(p[i]).y > At(p[bottom]).y) bottom = i;
    }
    if (At(p[bottom]).y - At(p[top]).y < 1e-6f) return;
    // Every row crosses it once when y only grows along both sides from the top to the bottom;
    // otherwise it is filled as its fan of triangles around its average.
    auto next = [n](int i) { return i + 1 == n ? 0 : i + 1; };
    auto prev = [n](int i) { return i == 0 ? n - 1 : i - 1; };
    auto fan = [&] {
        Vec2 c{};
        for (int i = 0; i < n; ++i) c = c + At(p[i]);
        c = c * (1.f / n);
        for (int i = 0; i < n; ++i) TriangleRows(At(p[i]), At(p[next(i)]), c);
    };
    const int y0 = std::max(0, FirstCentre(At(p[top]).y)), y1 = std::min(h, FirstCentre(At(p[bottom]).y));
    if (y0 >= y1) {
        // No row centre in it. (The fan can still have rows when points are not finite.)
        bool monotone = true;
        for (int i = top; i != bottom && monotone; i = next(i)) monotone = At(p[next(i)]).y >= At(p[i]).y;
        for (int i = top; i != bottom && monotone; i = prev(i)) monotone = At(p[prev(i)]).y >= At(p[i]).y;
        if (!monotone) fan();
        return;
    }
    const int count = y1 - y0;
    // Each side's x at every row centre, edge by edge (finding on the way whether y only grows
    // along it), then the rows between them.
    if (sideXs.size() < 2 * static_cast<std::size_t>(count) + 8) sideXs.resize(2 * static_cast<std::size_t>(count) + 64);
    float* const left = sideXs.data();
    float* const right = left + count + 4;
    if (!SideXs(p, top, bottom, next, y0, y1, left) || !SideXs(p, top, bottom, prev, y0, y1, right)) {
        fan();
        return;
    }
    Row* at = MoreRows(count);
    int i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(Row) == 16);
    const __m128i zero = _mm_setzero_si128(), width = _mm_set1_epi32(w);
    for (; i + 4 <= count; i += 4) {
        const __m128 xl = _mm_loadu_ps(left + i), xr = _mm_loadu_ps(right + i);
        const __m128i cl = FirstCentres(xl), cr = FirstCentres(xr);
        // Left to right as the sides' x order them (as `xl < xr ? ... : ...` per row).
        const __m128i lt = _mm_castps_si128(_mm_cmplt_ps(xl, xr));
        __m128i x0 = _mm_or_si128(_mm_and_si128(lt, cl), _mm_andnot_si128(lt, cr));
        __m128i x1 = _mm_or_si128(_mm_and_si128(lt, cr), _mm_andnot_si128(lt, cl));
        x0 = _mm_and_si128(x0, _mm_cmpgt_epi32(x0, zero));  // max(x0, 0)
        const __m128i inside = _mm_cmplt_epi32(x1, width);
        x1 = _mm_or_si128(_mm_and_si128(inside, x1), _mm_andnot_si128(inside, width));  // min(x1, w)
        // Four rows {y, x0, x1, 0}, each stored and kept unless it is empty.
        const __m128i ys = _mm_add_epi32(_mm_set1_epi32(y0 + i), _mm_set_epi32(3, 2, 1, 0));
        const __m128i yx01 = _mm_unpacklo_epi32(ys, x0), yx23 = _mm_unpackhi_epi32(ys, x0);
        const __m128i e01 = _mm_unpacklo_epi32(x1, zero), e23 = _mm_unpackhi_epi32(x1, zero);
        const int keep = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(x0, x1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi64(yx01, e01));
        at += keep & 1;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpackhi_epi64(yx01, e01));
        at += keep >> 1 & 1;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi64(yx23, e23));
        at += keep >> 2 & 1;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpackhi_epi64(yx23, e23));
        at += keep >> 3 & 1;
    }
#endif
    for (; i < count; ++i) {
        const float xl = left[i], xr = right[i];
        at = xl < xr ? PutRow(at, y0 + i, FirstCentre(xl), FirstCentre(xr)) : PutRow(at, y0 + i, FirstCentre(xr), FirstCentre(xl));
    }
    KeepRows(at);
}

void SoftRaster::Fill(const Mesh& mesh, Color c) {
    uint8_t rgba[4];
    ToBytes(c, rgba);
    if (rgba[3] == 0) return;
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    // The pieces of one shape are filled together; where they overlap (the corners of an
    // outline) each still blends once per piece, as when filled one after the other.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        TriangleRows(v[static_cast<std::size_t>(idx[i])].pos, v[static_cast<std::size_t>(idx[i + 1])].pos,
                     v[static_cast<std::size_t>(idx[i + 2])].pos);
    for (const Mesh::Polygon& poly : mesh.polygons) PolygonRows(v.data() + poly.first, poly.count);
    FillRows(Paint(rgba));
}

void SoftRaster::Fill(std::span<const Vec2> polygon, Color c) {
    uint8_t rgba[4];
    ToBytes(c, rgba);
    if (rgba[3] == 0 || polygon.size() < 3) return;
    PolygonRows(polygon.data(), static_cast<int>(polygon.size()));
    FillRows(Paint(rgba));
}

}  // namespace tf
