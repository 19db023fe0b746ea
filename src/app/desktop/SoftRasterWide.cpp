/*
 * Fills or blends pixels eight at a time with AVX2 vectors, falling back to four at a time or one
 * by one for short spans. On x86-64 GCC builds Available() asks the processor at run time; other
 * builds get stubs that draw nothing. FillOpaque and Blend walk a list of spans already clipped to
 * the picture, while Coverage walks a rectangle and leaves the right-hand remainder of each row to
 * its caller. No state is kept between calls, so a caller has to ask Available() first.
 */
#include "app/desktop/SoftRasterWide.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TF_WIDE
#include <immintrin.h>
#endif

namespace tf::wide {

#if defined(TF_WIDE)

bool Available() { return __builtin_cpu_supports("avx2"); }

// Only what follows is built for AVX2; it runs only where Available() says so.
#pragma GCC push_options
#pragma GCC target("avx2")

namespace {

// The pitch is in bytes and is applied before the cast, x0 is in pixels and is added after it:
// pitch 400, y 2, x0 5 gives byte 820.
uint32_t* RowStart(uint8_t* pixels, int pitch, const SoftRaster::Row& r) {
    return reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(r.y) * pitch) + r.x0;
}

}  // namespace

void FillOpaque(uint8_t* pixels, int pitch, const SoftRaster::Row* rows, std::size_t count, uint32_t src) {
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(src));
    const __m128i four = _mm256_castsi256_si128(eight);
    for (std::size_t k = 0; k < count; ++k) {
        uint32_t* q = RowStart(pixels, pitch, rows[k]);
        const int n = rows[k].x1 - rows[k].x0;
        // Past a register's width the last pixels are stored once more rather than one by one.
        if (n >= 8) {
            // Stops short of the final group, which the store below covers: for n = 19 it writes
            // at 0 and 8, then the last store covers 11 to 18. For n = 8 the loop does not run.
            for (int i = 0; i + 8 < n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(q + i), eight);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(q + n - 8), eight);
        } else if (n >= 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q + n - 4), four);
        } else {
            for (int i = 0; i < n; ++i) q[i] = src;
        }
    }
}

// Needs a from 0 to 256. Then a channel's sum is at most 255 * 256 = 65280, which fits 16 unsigned
// bits, and source 200 over 100 at a = 128 gives 38400 >> 8 = 150.
void Blend(uint8_t* pixels, int pitch, const SoftRaster::Row* rows, std::size_t count, uint32_t src, uint32_t a) {
    // Two pixels a 128-bit lane, every channel in 16 bits; alpha is weighed 0 against 256.
    const short sa = static_cast<short>(a), sk = static_cast<short>(256 - a);
    const __m128i srcWide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), _mm_setzero_si128());
    // The alpha lane adds 0 here and is kept at 256 below, so after the shift by 8 the target's
    // alpha comes back unchanged.
    const __m128i part4 = _mm_mullo_epi16(srcWide, _mm_set_epi16(0, sa, sa, sa, 0, sa, sa, sa));
    const __m128i keep4 = _mm_set_epi16(256, sk, sk, sk, 256, sk, sk, sk);
    const __m256i part8 = _mm256_broadcastsi128_si256(part4), keep8 = _mm256_broadcastsi128_si256(keep4);
    const __m256i zero8 = _mm256_setzero_si256();
    const __m128i zero4 = _mm_setzero_si128();
    auto blend8 = [&](const uint32_t* at) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(part8, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero8), keep8)), 8);
        const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(part8, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero8), keep8)), 8);
        return _mm256_packus_epi16(lo, hi);  // lane by lane, so every pixel goes back where it was
    };
    auto blend4 = [&](const uint32_t* at) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(part4, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero4), keep4)), 8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(part4, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero4), keep4)), 8);
        return _mm_packus_epi16(lo, hi);
    };
    // Red and blue share one word with 16 bits each; neither sum exceeds 65280, so red cannot
    // carry into blue.
    const uint32_t srb = (src & 0x00FF00FFu) * a, sg = ((src >> 8) & 0xFFu) * a, keep = 256 - a;
    for (std::size_t k = 0; k < count; ++k) {
        uint32_t* q = RowStart(pixels, pitch, rows[k]);
        const int n = rows[k].x1 - rows[k].x0;
        // The last pixels are worked out from the target as it was before any is stored, so
        // storing them again over the ones they overlap gives the same bytes.
        if (n >= 8) {
            const __m256i last = blend8(q + n - 8);
            for (int i = 0; i + 8 < n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(q + i), blend8(q + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(q + n - 8), last);
        } else if (n >= 4) {
            const __m128i first = blend4(q), last = blend4(q + n - 4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q), first);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q + n - 4), last);
        } else {
            for (int i = 0; i < n; ++i) {
                const uint32_t d = q[i];
                const uint32_t rb = ((srb + (d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
                // Green was moved down 8 bits before multiplying, so the high byte of its sum
                // already sits in green's place and needs no shift.
                const uint32_t g = (sg + ((d >> 8) & 0xFFu) * keep) & 0xFF00u;
                q[i] = rb | g | (d & 0xFF000000u);
            }
        }
    }
}

int Coverage(uint8_t* pixels, int pitch, const uint8_t* coverage, int stride, int width, int rows, const uint8_t s[4]) {
    // Rounds down to a multiple of eight: a width of 21 gives 16, leaving 5 pixels a row.
    const int done = width & ~7;
    if (done == 0) return 0;
    // The same lanes as SoftRaster::Coverage's four-at-a-time blend, two such halves a register.
    const bool plain = s[0] == 255 && s[1] == 255 && s[2] == 255 && s[3] == 255;
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(1), full = _mm256_set1_epi16(255);
    // The tint's alpha lane is 255, so the general blend below yields a + target * (255 - a) / 255
    // for alpha with the same formula as the colours.
    const __m256i tint = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s[0] | s[1] << 8 | s[2] << 16 | 255u << 24)), zero);
    const __m256i alpha = _mm256_set1_epi16(s[3]);
    const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    // Division by 255, rounded down, without leaving 16 bits: 254 gives 0, 255 gives 1, and the
    // largest product, 65025, sums to 65280 and gives 255.
    auto div255 = [&](__m256i v) {
        return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, one), _mm256_srli_epi16(v, 8)), 8);
    };
    auto blend = [&](__m256i d, __m256i c) {
        if (plain) {
            const __m256i colour = _mm256_add_epi16(d, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(full, d), c), 8));
            const __m256i a = _mm256_add_epi16(c, _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, c)), 8));
            const __m256i mixed = _mm256_or_si256(_mm256_and_si256(alphaLane, a), _mm256_andnot_si256(alphaLane, colour));
            // The shifts by 8 divide by 256, so the ends need masks: full coverage over 0 would
            // give 254, and zero coverage would turn a target alpha of 255 into 254.
            const __m256i whole = _mm256_cmpeq_epi16(c, full), none = _mm256_cmpeq_epi16(c, zero);
            const __m256i v = _mm256_or_si256(_mm256_andnot_si256(whole, mixed), _mm256_and_si256(whole, full));
            return _mm256_or_si256(_mm256_andnot_si256(none, v), _mm256_and_si256(none, d));
        }
        const __m256i a = div255(_mm256_mullo_epi16(c, alpha));
        // The two parts are at most a and 255 - a, so their sum cannot pass 255.
        return _mm256_add_epi16(div255(_mm256_mullo_epi16(tint, a)), div255(_mm256_mullo_epi16(_mm256_sub_epi16(full, a), d)));
    };
    for (int row = 0; row < rows; ++row) {
        const uint8_t* m = coverage + static_cast<std::ptrdiff_t>(row) * stride;
        uint8_t* q = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int i = 0; i < done; i += 8) {
            uint64_t eight;
            std::memcpy(&eight, m + i, 8);
            // Zero coverage leaves the target as it is in both blends, so a blank group needs no
            // load or store.
            if (eight == 0) continue;
            // Each coverage byte four times: pixels 0-3 in the low lane, 4-7 in the high one.
            const __m128i pairs = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(eight)), _mm_cvtsi64_si128(static_cast<long long>(eight)));
            const __m256i c = _mm256_set_m128i(_mm_unpackhi_epi16(pairs, pairs), _mm_unpacklo_epi16(pairs, pairs));
            uint8_t* at = q + i * 4;
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
            // Target and coverage are unpacked alike, so pixels 0, 1, 4, 5 meet their own coverage
            // here and 2, 3, 6, 7 below; the pack restores their order.
            const __m256i lo = blend(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(c, zero));
            const __m256i hi = blend(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(c, zero));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_packus_epi16(lo, hi));
        }
    }
    return done;
}

#pragma GCC pop_options

#else

bool Available() { return false; }
// Calling this or Blend without asking Available() draws nothing, whereas Coverage's 0 tells the
// caller that every pixel is still to do.
void FillOpaque(uint8_t*, int, const SoftRaster::Row*, std::size_t, uint32_t) {}
void Blend(uint8_t*, int, const SoftRaster::Row*, std::size_t, uint32_t, uint32_t) {}
int Coverage(uint8_t*, int, const uint8_t*, int, int, int, const uint8_t*) { return 0; }

#endif

}  // namespace tf::wide
