// Filling the polygons of a drawn battle frame in software: about 1,270 small shapes (the
// figures' parts and their dark outlines), drawn over a kept picture whose touched pieces are
// put back afterwards, as `tenfold --bench-frames` does every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "app/desktop/SoftRaster.h"

namespace {

using namespace tf;

// Half of them quads (limbs), the rest of 4 to 15 corners, 6 to 28 rows and 6 to 40 pixels wide.
std::vector<std::vector<Vec2>> FramePolygons() {
    std::mt19937 random(3);
    auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<std::vector<Vec2>> polygons;
    for (int i = 0; i < 1270; ++i) {
        const int corners = i % 2 ? 4 : 4 + static_cast<int>(random() % 12);
        const Vec2 centre{any(100, 1180), any(100, 620)};
        const float rx = any(3, 20), ry = any(3, 14), turn = any(0, 6.3f);
        std::vector<Vec2> points;
        for (int k = 0; k < corners; ++k) {
            const float a = turn + 6.2831853f * k / corners;
            points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
        }
        polygons.push_back(points);
    }
    return polygons;
}

void BM_FramePolygons(benchmark::State& state) {
    const float alpha = state.range(0) ? 0.6f : 1.f;
    constexpr int kW = 1280, kH = 720;
    std::vector<uint8_t> pixels(kW * kH * 4, 40), kept(pixels);
    SoftRaster raster(pixels.data(), kW, kH, kW * 4);
    raster.TrackDirty(true);
    const auto polygons = FramePolygons();
    for (auto _ : state) {
        for (const auto& p : polygons) raster.Fill(std::span<const Vec2>(p), Color{0.55f, 0.35f, 0.2f, alpha});
        raster.RestoreDirty(kept.data());
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["time_per_polygon"] = benchmark::Counter(static_cast<double>(state.iterations()) * polygons.size(),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePolygons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
