#include "app/desktop/SoftRasterWide.h"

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

void Blend(uint8_t* pixels, int pitch, const SoftRaster::Row* rows, std::size_t count, uint32_t src, uint32_t a) {
    // Two pixels a 128-bit lane, every channel in 16 bits; alpha is weighed 0 against 256.
    const short sa = static_cast<short>(a), sk = static_cast<short>(256 - a);
    const __m128i srcWide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), _mm_setzero_si128());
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
                const uint32_t g = (sg + ((d >> 8) & 0xFFu) * keep) & 0xFF00u;
                q[i] = rb | g | (d & 0xFF000000u);
            }
        }
    }
}

#pragma GCC pop_options

#else

bool Available() { return false; }
void FillOpaque(uint8_t*, int, const SoftRaster::Row*, std::size_t, uint32_t) {}
void Blend(uint8_t*, int, const SoftRaster::Row*, std::size_t, uint32_t, uint32_t) {}

#endif

}  // namespace tf::wide
