#pragma once
#include <cstddef>
#include <cstdint>

#include "app/desktop/SoftRaster.h"

namespace tf::wide {

// Spans filled eight pixels at a time with 256-bit integer vectors, on processors that have
// them (AVX2, asked once when the raster is made). The same bytes as SoftRaster's own loops.
bool Available();
// Every row in one opaque colour (bytes R, G, B, A as one word).
void FillOpaque(uint8_t* pixels, int pitch, const SoftRaster::Row* rows, std::size_t count, uint32_t src);
// Every row blended with `src` weighed `a` of 256 (the target keeps its alpha):
// channel = (src * a + target * (256 - a)) >> 8.
void Blend(uint8_t* pixels, int pitch, const SoftRaster::Row* rows, std::size_t count, uint32_t src, uint32_t a);

// Coverage (a byte a pixel) in one colour `rgba`, as SoftRaster::Coverage blends it, over
// `rows` rows of `width` pixels from `pixels` on: only whole groups of eight pixels of each
// row; the number of pixels of a row it did (the rest are the caller's).
int Coverage(uint8_t* pixels, int pitch, const uint8_t* coverage, int stride, int width, int rows, const uint8_t rgba[4]);

}  // namespace tf::wide
