#pragma once

namespace tf {

// The drawable area in pixels; the frontend updates it when the window changes.
struct Screen {
    int width = 1280;
    int height = 720;
};

}  // namespace tf
