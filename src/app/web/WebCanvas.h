#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/DisplayList.h"

namespace tf {

class Resources;

// Draws display lists on the page's Canvas 2D (lib/canvas.js). A frame goes over as
// flat float records; each distinct text and picture goes over once and is then named by
// number, so a steady scene sends no strings at all.
class WebCanvas {
public:
    explicit WebCanvas(Resources& resources);
    // The canvas's drawing size in device pixels and device pixels per CSS pixel.
    struct Size {
        int width = 1, height = 1;
        float pixelRatio = 1;
    };
    Size Measure();
    void Draw(const DisplayList& list);

    static constexpr int kItemFloats = 20;
    static constexpr int kRunFloats = 5;

private:
    int StringId(std::string_view text);
    int ImageId(std::string_view path);

    Resources& resources;
    std::vector<float> items, runs, points;
    std::unordered_map<std::string, int> strings;
    std::unordered_map<std::string, int> images;
    std::string key;
};

}  // namespace tf
