#pragma once

namespace tf {

// `tenfold --bench-frames N`: a 10-against-10 campaign battle drawn offscreen with the
// software renderer at width x height; prints the mean and the 99th-percentile CPU
// milliseconds of a frame (rules, display list and rasterising). The process exit code.
int RunFrameBench(int frames, int width, int height);

}  // namespace tf
