#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Widgets.h"

namespace tf {

// What one frame shows, as simple primitives in screen pixels (origin top left, y down),
// back to front. The engine builds it from the shown scene; a backend only rasterises it.
struct DrawItem {
    enum class Kind { rect, circle, polygon, image, text };
    Kind kind = Kind::rect;
    Color color = Color::White();

    // rect / image / text box: centre, size, rotation (degrees, clockwise on screen)
    Vec2 center{};
    Vec2 size{};
    float rotation = 0;
    float cornerRadius = 0;            // rect
    float fillAmount = 1;              // rect and image
    FillMethod fill = FillMethod::none;
    float radius = 0;                  // circle (centre above)
    std::vector<Vec2> points;          // polygon, screen pixels
    std::string image;                 // image: resource path
    std::string text;                  // text: UTF-8, tags already resolved into runs
    float fontSize = 16;
    bool bold = false;
    TextAlign align = TextAlign::center;
    // Rich text comes split into runs of one colour; a plain text has one run.
    struct Run {
        std::string text;
        Color color;
    };
    std::vector<Run> runs;
};

struct DisplayList {
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    int width = 0, height = 0;
    std::vector<DrawItem> items;
    void Clear() { items.clear(); }
};

}  // namespace tf
