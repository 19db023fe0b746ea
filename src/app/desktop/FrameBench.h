#pragma once
#include <string>

namespace tf {

// `tenfold --bench-frames N`: a 10-against-10 campaign battle drawn offscreen with the
// software renderer at width x height; prints the mean and the 99th-percentile CPU
// milliseconds of a frame (rules, display list and rasterising). With `screenshot` the last
// frame is written there as PNG (to compare the pictures of two builds). The exit code.
int RunFrameBench(int frames, int width, int height, const std::string& screenshot = {});

}  // namespace tf
