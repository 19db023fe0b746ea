#include "app/desktop/Tessellate.h"

#include <algorithm>
#include <cmath>

#include "engine/Pen.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265358979f;

// Keeps the part of a convex polygon where dot(n, p) <= d.
void ClipHalfPlane(const std::vector<Vec2>& in, Vec2 n, float d, std::vector<Vec2>& out) {
    out.clear();
    const std::size_t count = in.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % count];
        const float da = n.x * a.x + n.y * a.y - d, db = n.x * b.x + n.y * b.y - d;
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

int Segments(float radiusPx, int lo, int hi) { return std::clamp(static_cast<int>(radiusPx * 0.6f), lo, hi); }

// Sides enough that the outline strays at most about a third of a pixel from the circle.
int CircleSides(float radiusPx) {
    if (radiusPx <= 1.f) return 6;
    const float step = std::acos(std::max(-1.f, 1.f - 0.3f / radiusPx));
    return std::clamp(static_cast<int>(std::ceil(kPi / step)), 6, 96);
}

}  // namespace

void Tessellator::Outline(const DrawItem& it) {
    // Local box coordinates: centre at the origin, y down.
    outline.clear();
    if (it.kind == DrawItem::Kind::circle) {
        for (Vec2 d : Turn(CircleSides(it.radius))) outline.push_back(d * it.radius);
        return;
    }
    const float hw = it.size.x * 0.5f, hh = it.size.y * 0.5f;
    const float r = std::min({it.cornerRadius, hw, hh});
    if (r < 0.5f) {
        outline.insert(outline.end(), {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}});
        return;
    }
    const int n = Segments(r, 3, 16);
    const Vec2 corners[4] = {{hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    const std::vector<Vec2>& turn = Turn(4 * n);  // corner c runs from a quarter turn back of c quarters
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i) outline.push_back(corners[c] + turn[static_cast<std::size_t>((c * n + i + 3 * n) % (4 * n))] * r);
}

const std::vector<Vec2>& Tessellator::Turn(int n) {
    if (turns.size() <= static_cast<std::size_t>(n)) turns.resize(static_cast<std::size_t>(n) + 1);
    std::vector<Vec2>& t = turns[static_cast<std::size_t>(n)];
    if (t.empty())
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * i / n;
            t.push_back({std::cos(a), std::sin(a)});
        }
    return t;
}

void Tessellator::Fan(const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, Mesh& mesh) {
    if (pts.size() < 3) return;
    if (mesh.outlines) {  // filled by a backend that has no use for uv
        mesh.polygons.push_back({static_cast<int>(mesh.vertices.size()), static_cast<int>(pts.size())});
        for (Vec2 p : pts) mesh.vertices.push_back({p, {}});
        return;
    }
    Vec2 c{}, cuv{};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        c = c + pts[i];
        cuv = cuv + uvs[i];
    }
    const float k = 1.f / pts.size();
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back({c * k, cuv * k});
    for (std::size_t i = 0; i < pts.size(); ++i) mesh.vertices.push_back({pts[i], uvs[i]});
    const int n = static_cast<int>(pts.size());
    // The centre goes last: SDL's software renderer takes two triangles that start with the
    // same two corners in turn for a rectangle, which a fan with the centre first can look like.
    for (int i = 0; i < n; ++i) {
        mesh.indices.push_back(base + 1 + i);
        mesh.indices.push_back(base + 1 + (i + 1) % n);
        mesh.indices.push_back(base);
    }
}

void Tessellator::Stroke(const std::vector<Vec2>& pts, float width, Mesh& mesh) {
    const std::size_t n = pts.size();
    if (n < 2) return;
    const float h = width * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % n];
        const Vec2 d = b - a;
        const float len = draw::Length(d);
        if (len <= 0) continue;
        // Extended by half the width so that neighbouring edges overlap at the corners.
        const Vec2 t = d * (h / len), nrm{-t.y, t.x};
        const int base = static_cast<int>(mesh.vertices.size());
        for (Vec2 p : {a - t + nrm, b + t + nrm, b + t - nrm, a - t - nrm}) mesh.vertices.push_back({p, {0, 0}});
        if (mesh.outlines)
            mesh.polygons.push_back({base, 4});
        else
            for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + k);
    }
}

void Tessellator::ToScreen(const DrawItem& it, const std::vector<Vec2>& local) {
    const float a = it.rotation * kPi / 180.f, c = std::cos(a), s = std::sin(a);
    screen.clear();
    for (Vec2 p : local) screen.push_back(it.center + Vec2{p.x * c - p.y * s, p.x * s + p.y * c});
}

std::span<const Vec2> Tessellator::FilledShape(const DrawItem& it) {
    if ((it.kind != DrawItem::Kind::rect && it.kind != DrawItem::Kind::circle) || it.lineWidth > 0) return {};
    if (it.fill != FillMethod::none && !(std::clamp(it.fillAmount, 0.f, 1.f) >= 1.f)) return {};
    Outline(it);
    if (outline.size() < 3) return {};
    ToScreen(it, outline);
    return screen;
}

void Tessellator::Emit(const DrawItem& it, const std::vector<Vec2>& local, Mesh& mesh) {
    if (local.size() < 3) return;
    ToScreen(it, local);
    uv.clear();
    const Vec2 size = it.kind == DrawItem::Kind::circle ? Vec2{it.radius * 2, it.radius * 2} : it.size;
    if (!mesh.outlines)
        for (Vec2 p : local) uv.push_back({size.x > 0 ? p.x / size.x + 0.5f : 0.f, size.y > 0 ? p.y / size.y + 0.5f : 0.f});
    if (it.lineWidth > 0)
        Stroke(screen, it.lineWidth, mesh);
    else
        Fan(screen, uv, mesh);
}

void Tessellator::Append(const DisplayList& list, const DrawItem& it, Mesh& mesh) {
    if (it.kind == DrawItem::Kind::text) return;
    if (it.kind == DrawItem::Kind::polygon) {
        const auto pts = list.Points(it);
        screen.assign(pts.begin(), pts.end());
        if (it.lineWidth > 0) {
            Stroke(screen, it.lineWidth, mesh);
        } else {
            if (!mesh.outlines) uv.assign(screen.size(), Vec2{});
            Fan(screen, uv, mesh);
        }
        return;
    }
    Outline(it);
    const float f = std::clamp(it.fillAmount, 0.f, 1.f);
    if (it.fill == FillMethod::none || f >= 1.f || it.lineWidth > 0) {
        Emit(it, outline, mesh);
        return;
    }
    if (f <= 0) return;
    const Vec2 size = it.kind == DrawItem::Kind::circle ? Vec2{it.radius * 2, it.radius * 2} : it.size;
    switch (it.fill) {
        case FillMethod::horizontal:  // from the left
            ClipHalfPlane(outline, {1, 0}, -size.x * 0.5f + size.x * f, piece);
            Emit(it, piece, mesh);
            break;
        case FillMethod::vertical:  // from the bottom (y is down here)
            ClipHalfPlane(outline, {0, -1}, -(size.y * 0.5f - size.y * f), piece);
            Emit(it, piece, mesh);
            break;
        case FillMethod::radial: {
            // Clockwise from the top, in wedges of at most a quarter turn so each stays convex.
            const float sweep = 2 * kPi * f;
            for (float from = 0; from < sweep - 1e-5f; from += kPi / 2) {
                const float to = std::min(sweep, from + kPi / 2);
                const Vec2 d0{std::sin(from), -std::cos(from)}, d1{std::sin(to), -std::cos(to)};
                // Keep cross(d0, p) >= 0 and cross(p, d1) >= 0.
                ClipHalfPlane(outline, {d0.y, -d0.x}, 0, work);
                ClipHalfPlane(work, {-d1.y, d1.x}, 0, piece);
                Emit(it, piece, mesh);
            }
            break;
        }
        case FillMethod::none: break;
    }
}

}  // namespace tf
