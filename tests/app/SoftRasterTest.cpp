#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/desktop/SoftRaster.h"

namespace {

using tf::Mesh;
using tf::SoftRaster;
using tf::Vec2;

constexpr int kW = 64, kH = 48;

struct Canvas {
    std::vector<uint8_t> px = std::vector<uint8_t>(kW * kH * 4, 0);
    SoftRaster raster{px.data(), kW, kH, kW * 4};
};

std::vector<Mesh::Vertex> Vertices(const std::vector<Vec2>& points) {
    std::vector<Mesh::Vertex> v;
    for (Vec2 p : points) v.push_back({p, {}});
    return v;
}

// The polygon as the triangles of its fan around the average, the way shapes used to be drawn.
void FanOf(SoftRaster& r, const std::vector<Vec2>& pts, const uint8_t rgba[4]) {
    Vec2 c{};
    for (Vec2 p : pts) c = c + p;
    c = c * (1.f / pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) r.Triangle(pts[i], pts[(i + 1) % pts.size()], c, rgba);
}

std::vector<Vec2> Regular(int n, Vec2 c, float radius, float turn) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = turn + 6.2831853f * i / n;
        pts.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> Star(Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + 3.14159265f * i / 5, r = i % 2 ? inner : outer;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

TEST(SoftRasterTest, PolygonsCoverTheSamePixelsAsTheirFansAndBlendOnce) {
    const struct {
        const char* name;
        std::vector<Vec2> points;
    } shapes[] = {
        {"square", {{10.2f, 5.7f}, {40.6f, 5.7f}, {40.6f, 30.1f}, {10.2f, 30.1f}}},
        {"turned hexagon", Regular(6, {30, 24}, 17.3f, 0.3f)},
        {"circle of 40 sides", Regular(40, {31.5f, 22.5f}, 20.2f, 0)},
        {"sliver", {{2, 3}, {60, 40.5f}, {59, 41}}},
        {"off the edges", Regular(7, {5, 44}, 30, 0.1f)},
        {"star", Star({32, 24}, 22, 9)},
    };
    const uint8_t opaque[4] = {200, 40, 90, 255}, glass[4] = {255, 255, 255, 100};
    for (const auto& shape : shapes) {
        for (const uint8_t* colour : {opaque, glass}) {
            Canvas whole, fan;
            const auto v = Vertices(shape.points);
            whole.raster.Polygon(v.data(), static_cast<int>(v.size()), colour);
            FanOf(fan.raster, shape.points, colour);
            EXPECT_EQ(whole.px, fan.px) << shape.name << " alpha " << int(colour[3]);
        }
    }
    // Turned and squashed polygons of every height from one row to the whole picture, so that
    // rows worked out four at a time meet every count of rows left over, and every size of edge.
    std::mt19937 random(7);
    auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int i = 0; i < 300; ++i) {
        const int sides = 3 + i % 9;
        const float height = 0.6f + (i % 50) * 1.1f, turn = any(0, 6.3f);
        const Vec2 centre{any(-5, kW + 5), any(-5, kH + 5)};
        std::vector<Vec2> pts;
        for (int k = 0; k < sides; ++k) {
            const float a = turn + 6.2831853f * k / sides;
            pts.push_back({centre.x + height * 0.9f * std::cos(a), centre.y + height * 0.5f * std::sin(a)});
        }
        Canvas whole, fan;
        const auto v = Vertices(pts);
        whole.raster.Polygon(v.data(), static_cast<int>(v.size()), glass);
        FanOf(fan.raster, pts, glass);
        EXPECT_EQ(whole.px, fan.px) << "polygon " << i;
    }
}

TEST(SoftRasterTest, NeighboursSharingAnEdgeNeitherOverlapNorLeaveAGap) {
    // A ridge of columns: each a polygon, the next starts on the last one's right edge.
    Canvas pieces;
    const uint8_t glass[4] = {255, 0, 0, 128};
    const float xs[] = {3.3f, 11.9f, 20.05f, 33.7f, 47.2f, 60.5f};
    for (int i = 0; i + 1 < 6; ++i) {
        const auto v = Vertices({{xs[i], 4.4f + i * 3.1f}, {xs[i + 1], 4.4f + (i + 1) * 3.1f}, {xs[i + 1], 43.6f},
                                 {xs[i], 43.6f}});
        pieces.raster.Polygon(v.data(), 4, glass);
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint8_t red = pieces.px[(y * kW + x) * 4];
            EXPECT_TRUE(red == 0 || red == 128) << x << "," << y << " blended " << int(red);
        }
    // Every row inside the ridge's bottom band is one unbroken run.
    for (int y = 38; y < 43; ++y)
        for (int x = 4; x < 60; ++x) EXPECT_EQ(pieces.px[(y * kW + x) * 4], 128) << x << "," << y;
}

TEST(SoftRasterTest, TranslucentSpansBlendEveryPixelAlikeAndKeepTheTargetsAlpha) {
    // Long runs go through the wide path and their ends through the plain one: both must agree.
    const struct {
        uint8_t src[4];
        uint8_t dst[4];
        uint8_t want[4];
    } cases[] = {
        {{255, 255, 255, 128}, {0, 0, 0, 255}, {128, 128, 128, 255}},
        {{0, 0, 0, 64}, {200, 100, 50, 255}, {150, 75, 37, 255}},
        {{10, 250, 30, 1}, {240, 0, 120, 77}, {239, 0, 119, 77}},
        {{90, 30, 200, 254}, {0, 255, 0, 0}, {89, 30, 199, 0}},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        for (std::size_t i = 0; i < canvas.px.size(); i += 4)
            for (int k = 0; k < 4; ++k) canvas.px[i + k] = c.dst[k];
        const auto v = Vertices({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}});
        canvas.raster.Polygon(v.data(), 4, c.src);
        for (int x : {0, 1, 5, 17, 62, 63})
            for (int k = 0; k < 4; ++k) EXPECT_EQ(canvas.px[(10 * kW + x) * 4 + k], c.want[k]) << "x " << x << " channel " << k;
    }
}

TEST(SoftRasterTest, EightPixelsAtATimeGiveTheBytesOfFourAtATime) {
    // Spans of every length up to a few registers, at every start within one, over a target
    // of varied bytes: each length has its own mix of whole registers and overlapping ends.
    const uint8_t colours[][4] = {{200, 40, 90, 255}, {255, 255, 255, 100}, {10, 250, 30, 1}, {90, 30, 200, 254}};
    for (const uint8_t* colour : colours) {
        Canvas wide, narrow;
        narrow.raster.UseWideVectors(false);
        for (std::size_t i = 0; i < wide.px.size(); ++i) wide.px[i] = narrow.px[i] = static_cast<uint8_t>(i * 37 + i / 7);
        for (int y = 0; y < kH; ++y) {
            const float x0 = static_cast<float>(y % 9), x1 = x0 + static_cast<float>(y + 1);
            const auto v = Vertices({{x0, y + 0.f}, {x1, y + 0.f}, {x1, y + 1.f}, {x0, y + 1.f}});
            wide.raster.Polygon(v.data(), 4, colour);
            narrow.raster.Polygon(v.data(), 4, colour);
        }
        EXPECT_EQ(wide.px, narrow.px) << "alpha " << int(colour[3]);
    }
    // Words' coverage, plain white and tinted, with empty, partial and full runs, at a width
    // that leaves pixels over after the groups of eight.
    std::vector<uint8_t> coverage(37 * 20);
    for (std::size_t i = 0; i < coverage.size(); ++i) coverage[i] = i % 11 < 3 ? 0 : i % 11 < 5 ? 255 : static_cast<uint8_t>(i * 53);
    const uint8_t tints[][4] = {{255, 255, 255, 255}, {250, 200, 40, 180}, {0, 0, 0, 255}};
    for (const uint8_t* tint : tints) {
        Canvas wide, narrow;
        narrow.raster.UseWideVectors(false);
        for (std::size_t i = 0; i < wide.px.size(); ++i) wide.px[i] = narrow.px[i] = static_cast<uint8_t>(i * 29 + i / 5);
        wide.raster.Coverage(3, 5, coverage.data(), 37, 20, 37, tint);
        narrow.raster.Coverage(3, 5, coverage.data(), 37, 20, 37, tint);
        EXPECT_EQ(wide.px, narrow.px) << "tint " << int(tint[0]) << "," << int(tint[3]);
    }
}

}  // namespace
