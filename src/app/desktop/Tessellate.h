#pragma once
#include <span>
#include <vector>

#include "engine/DisplayList.h"

namespace tf {

// Triangles for the shape items of a display list (rect, rounded rect, circle, polygon,
// image quads, each with fill amount, rotation or outline), for backends that draw
// triangles. Positions are screen pixels; uv spans the item's box 0..1 (images).
// A mesh with `outlines` set gets every piece as its outline instead (a polygon that is
// the same as the fan it would have been), for a backend that fills polygons itself.
struct Mesh {
    struct Vertex {
        Vec2 pos;
        Vec2 uv;
    };
    struct Polygon {
        int first = 0, count = 0;  // into vertices
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Polygon> polygons;
    bool outlines = false;
    void Clear() {
        vertices.clear();
        indices.clear();
        polygons.clear();
    }
};

class Tessellator {
public:
    // Appends the item's triangles; nothing for text items.
    void Append(const DisplayList& list, const DrawItem& item, Mesh& mesh);
    // The screen outline of a whole filled rect or circle (what Append gives a mesh of
    // outlines for it); empty for any other item. Valid until the next call.
    std::span<const Vec2> FilledShape(const DrawItem& item);

private:
    void Outline(const DrawItem& item);
    void ToScreen(const DrawItem& item, const std::vector<Vec2>& localPolygon);  // into `screen`
    void Emit(const DrawItem& item, const std::vector<Vec2>& localPolygon, Mesh& mesh);
    void Stroke(const std::vector<Vec2>& screenPolygon, float width, Mesh& mesh);
    static void Fan(const std::vector<Vec2>& screen, const std::vector<Vec2>& uv, Mesh& mesh);
    // cos and sin of n steps around the circle, made once per n.
    const std::vector<Vec2>& Turn(int n);

    std::vector<Vec2> outline, piece, work, screen, uv;
    std::vector<std::vector<Vec2>> turns;  // by step count
};

}  // namespace tf
