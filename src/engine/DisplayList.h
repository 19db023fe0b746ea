#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

// A run of text of one colour; its characters live in DisplayList::chars.
struct TextRun {
    uint32_t begin = 0, length = 0;
    Color color;
};

// What one frame shows, as simple primitives in screen pixels (origin top left, y down),
// back to front. The engine builds it from the shown scene; a backend only rasterises it.
// Items hold no memory of their own (points, runs and characters sit in the list's pools),
// so rebuilding the list every frame allocates nothing once the pools have grown.
struct DrawItem {
    enum class Kind { rect, circle, polygon, image, text };
    Kind kind = Kind::rect;
    Color color = Color::White();

    // rect / image / text box: centre, size, rotation (degrees, clockwise on screen)
    Vec2 center{};
    Vec2 size{};
    float rotation = 0;
    float cornerRadius = 0;  // rect and image
    float fillAmount = 1;    // rect, image and circle
    FillMethod fill = FillMethod::none;
    float radius = 0;     // circle (centre above)
    float lineWidth = 0;  // rect, circle, polygon: 0 filled, else only an outline this wide
    // polygon: points (screen pixels, star-shaped around their average: convex shapes,
    // stars); text: runs; image: characters of the picture path.
    uint32_t first = 0, count = 0;
    float fontSize = 16;  // pixels
    // text: a dark edge of this many pixels around every letter, drawn under it (0: none).
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    bool bold = false;
    TextAlign align = TextAlign::center;
    // Among the still items: one that moves from frame to frame (a drifting cloud, a
    // flame), drawn afresh over the kept picture where no still item in front hides it.
    bool live = false;
};

// A widget that takes pointer input, with the rectangle it was drawn in (screen pixels,
// y down), in drawing order: the last one containing a point is on top.
struct HitTarget {
    ObjectRef object;
    Vec2 center{};
    Vec2 size{};
    float rotation = 0;  // clockwise degrees, as DrawItem
    bool Contains(Vec2 screenPointYDown) const;
};

// Working space of BuildDisplayList, kept with the list so steady frames allocate nothing.
struct DisplayListScratch {
    struct WorldThing {
        const SceneObject* object = nullptr;
        const Component* drawable = nullptr;
        bool rig = false;
        int order = 0;
        float z = 0;
        uint64_t serial = 0;
        Mat4 toWorld;
    };
    struct CanvasRoot {
        const SceneObject* object = nullptr;
        const Canvas* canvas = nullptr;
        int order = 0;
        float z = 0;
        uint64_t serial = 0;
    };
    std::vector<WorldThing> world;
    std::vector<CanvasRoot> canvases;
    // What each type of component is to the builder, found once a type rather than by a
    // chain of casts for every component of every frame.
    std::unordered_map<const std::type_info*, uint8_t> roles;
};

struct DisplayList {
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
    int width = 0, height = 0;
    std::vector<DrawItem> items;
    std::vector<Vec2> points;
    std::vector<TextRun> runs;
    std::string chars;
    std::vector<HitTarget> hitTargets;
    // The first stillItems items are scenery that looks the same from frame to frame but
    // for its live items (a backdrop behind the action): a backend may keep them as a picture
    // and paint them again only when they change (or the screen's size does).
    uint32_t stillItems = 0;
    DisplayListScratch scratch;

    void Clear() {
        stillItems = 0;
        items.clear();
        points.clear();
        runs.clear();
        chars.clear();
        hitTargets.clear();
    }

    DrawItem& Add(DrawItem::Kind kind, Color color) {
        DrawItem& it = items.emplace_back();
        it.kind = kind;
        it.color = color;
        return it;
    }
    DrawItem& AddRect(Vec2 center, Vec2 size, Color color, float rotation = 0, float cornerRadius = 0) {
        DrawItem& it = Add(DrawItem::Kind::rect, color);
        it.center = center;
        it.size = size;
        it.rotation = rotation;
        it.cornerRadius = cornerRadius;
        return it;
    }
    DrawItem& AddCircle(Vec2 center, float radius, Color color) {
        DrawItem& it = Add(DrawItem::Kind::circle, color);
        it.center = center;
        it.radius = radius;
        it.size = {radius * 2, radius * 2};
        return it;
    }
    // Add the points with AddPoint right after.
    DrawItem& BeginPolygon(Color color) {
        DrawItem& it = Add(DrawItem::Kind::polygon, color);
        it.first = static_cast<uint32_t>(points.size());
        return it;
    }
    void AddPoint(Vec2 p) {
        points.push_back(p);
        ++items.back().count;
    }
    DrawItem& AddImage(std::string_view path, Vec2 center, Vec2 size, Color color, float rotation = 0) {
        DrawItem& it = Add(DrawItem::Kind::image, color);
        it.center = center;
        it.size = size;
        it.rotation = rotation;
        it.first = static_cast<uint32_t>(chars.size());
        it.count = static_cast<uint32_t>(path.size());
        chars.append(path);
        return it;
    }
    // Add the runs with AddRun right after.
    DrawItem& BeginText(Vec2 center, Vec2 box, float fontSize, Color color) {
        DrawItem& it = Add(DrawItem::Kind::text, color);
        it.center = center;
        it.size = box;
        it.fontSize = fontSize;
        it.first = static_cast<uint32_t>(runs.size());
        return it;
    }
    // Joins a neighbour of the same colour.
    void AddRun(std::string_view text, Color color) {
        if (text.empty()) return;
        DrawItem& it = items.back();
        if (it.count > 0 && runs.back().color == color && runs.back().begin + runs.back().length == chars.size()) {
            runs.back().length += static_cast<uint32_t>(text.size());
        } else {
            runs.push_back({static_cast<uint32_t>(chars.size()), static_cast<uint32_t>(text.size()), color});
            ++it.count;
        }
        chars.append(text);
    }

    // Marks the items from `first` on as live.
    void MarkLive(std::size_t first) {
        for (std::size_t i = first; i < items.size(); ++i) items[i].live = true;
    }

    std::span<const Vec2> Points(const DrawItem& it) const { return {points.data() + it.first, it.count}; }
    std::span<const TextRun> Runs(const DrawItem& it) const { return {runs.data() + it.first, it.count}; }
    std::string_view Chars(const TextRun& r) const { return std::string_view(chars).substr(r.begin, r.length); }
    std::string_view ImagePath(const DrawItem& it) const { return std::string_view(chars).substr(it.first, it.count); }
    // The whole text of a text item (for tests and logs).
    std::string TextOf(const DrawItem& it) const {
        std::string s;
        for (const TextRun& r : Runs(it)) s += Chars(r);
        return s;
    }
};

}  // namespace tf
