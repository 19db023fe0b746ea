#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "app/desktop/Tessellate.h"
#include "engine/Math.h"

namespace tf {

// Fills triangles straight into 8-bit RGBA pixels (bytes R, G, B, A), a span per row, so
// the cost follows the pixels covered. Pixel centres decide coverage and spans are half
// open, so triangles that share an edge neither overlap nor leave a gap (translucent
// fans blend once). For the offscreen pictures and the benchmark: SDL's own software
// triangles cost their bounding boxes.
class SoftRaster {
public:
    SoftRaster(uint8_t* pixels, int width, int height, int pitch);

    void Clear(Color c);
    // The mesh's triangles and polygons.
    void Fill(const Mesh& mesh, Color c);
    // One polygon straight from its points, as a mesh holding just its outline.
    void Fill(std::span<const Vec2> polygon, Color c);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, const uint8_t rgba[4]);
    // A polygon that is star-shaped around its average, as its fan of triangles would be;
    // one span a row when every row crosses it once (convex shapes).
    void Polygon(const Mesh::Vertex* points, int count, const uint8_t rgba[4]);

    // A picture of coverage (a byte a pixel, `stride` bytes a row) in one colour with its top
    // left corner on pixel (x, y), blended the way SDL blends a white picture tinted by
    // `rgba` (to the same bytes), so words come out as they do through SDL. Not hidden by
    // still things in front: words go on top.
    void Coverage(int x, int y, const uint8_t* coverage, int width, int height, int stride, const uint8_t rgba[4]);

    // A depth a pixel (w x h of them) for drawing live things among still ones kept as a
    // picture: `mark` writes `depth` on every pixel an opaque span fills, `behind` fills only
    // pixels whose depth is below `depth` (those no opaque still thing in front has covered).
    enum class Cover { off, mark, behind };
    void SetCover(uint16_t* depths, Cover mode, uint16_t depth) {
        cover = depths;
        coverMode = depths ? mode : Cover::off;
        coverDepth = depth;
    }

    // While tracking, every span marks the pieces of its row (kPieceW pixels) it touches, and so
    // does MarkDirty (for what others draw into the pixels): what a frame drew over a kept
    // picture, which RestoreDirty puts back from it (the same size, tightly packed rows)
    // before it starts again with nothing marked.
    static constexpr int kPieceW = 32;
    void TrackDirty(bool on);
    void MarkDirty(float x0, float y0, float x1, float y1);
    void RestoreDirty(const uint8_t* picture);

    // Eight pixels at a time where the processor can (the default); off, four at a time.
    void UseWideVectors(bool on);

    // A span: pixels x0 to x1 (not included) of row y, within the picture.
    struct Row {
        int y, x0, x1;
        int unused = 0;  // a row is one 16-byte register (PolygonRows stores four at a time)
    };

private:
    struct Paint;
    // A shape is first cut into its spans, clipped to the picture, and then filled in one go,
    // with what differs between kinds of paint decided once a shape instead of once a span.
    // Room for `count` more rows after the ones kept; Keep(end) keeps those up to `end`.
    Row* MoreRows(int count) {
        if (rows.size() < rowCount + static_cast<std::size_t>(count)) rows.resize(rowCount + static_cast<std::size_t>(count) + 64);
        return rows.data() + rowCount;
    }
    void KeepRows(const Row* end) { rowCount = static_cast<std::size_t>(end - rows.data()); }
    // Adds the row unless it is empty once clipped to the picture; the next free row.
    Row* PutRow(Row* at, int y, int x0, int x1) const {
        at->y = y;
        at->x0 = std::max(x0, 0);
        at->x1 = std::min(x1, w);
        return at + (at->x0 < at->x1 ? 1 : 0);
    }
    void TriangleRows(Vec2 a, Vec2 b, Vec2 c);
    template <class Point>
    void PolygonRows(const Point* points, int count);
    void FillRows(const Paint& paint);
    void MarkRow(int y, int x0, int x1) {  // x0 < x1, both on the row
        uint64_t* row = dirty.data() + static_cast<std::ptrdiff_t>(y) * wordsPerRow;
        const unsigned first = static_cast<unsigned>(x0) / kPieceW, last = static_cast<unsigned>(x1 - 1) / kPieceW;
        if (first / 64 == last / 64) {
            row[first / 64] |= (~0ull >> (63 - last % 64)) & (~0ull << (first % 64));
            return;
        }
        for (unsigned i = first; i <= last; ++i) row[i / 64] |= 1ull << (i % 64);
    }
    void MarkRect(int y0, int y1, int x0, int x1);
    void SpanBehind(uint32_t* row, const uint16_t* depths, int n, const uint8_t rgba[4]) const;

    uint8_t* px;
    int w, h, pitch;
    uint16_t* cover = nullptr;
    Cover coverMode = Cover::off;
    uint16_t coverDepth = 0;
    bool tracking = false;
    bool wide = false;  // the processor fills eight pixels at a time (SoftRasterWide)
    int wordsPerRow = 0;
    std::vector<uint64_t> dirty;  // a bit a piece, wordsPerRow words a row
    std::vector<float> sideXs;    // a polygon's sides' x at every row centre
    std::vector<Row> rows;        // the spans of the shape being filled: the first rowCount
    std::size_t rowCount = 0;
};

}  // namespace tf
