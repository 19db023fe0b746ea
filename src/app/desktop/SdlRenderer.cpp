/*
 * Paints a display list in order, by one of two routes. Without a raster, shapes become triangles
 * gathered in `vertices` and `indices`, which are flushed before a picture, a text or a plain
 * rectangle and at the end of the list. With a raster, shapes go straight into the surface's
 * pixels while SDL may still hold queued drawing; `sdlPending` remembers that, and SyncSdl empties
 * the queue before the next shape is filled. The raster route also keeps a copy of the still
 * items, so unchanged scenery is restored instead of painted again.
 */
#include "app/desktop/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace tf {
namespace {

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, Resources& res, Log& l, SDL_Surface* surface)
    : renderer(r), resources(res), log(l), text(r, l) {
    // The raster writes red, green, blue, alpha bytes through a pointer it keeps, so a surface of
    // another format, or one that must be locked, leaves `soft` null and all drawing to SDL.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface)) {
        target = surface;
        soft = std::make_unique<SoftRaster>(static_cast<uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
        text.UseRaster(soft.get());
    }
    mesh.outlines = soft != nullptr;
}

// SDL may batch its commands. Left queued, an older picture would land on top of a shape filled
// after it; the flag spares the flush between shapes that follow each other.
void SdlRenderer::SyncSdl() {
    if (!sdlPending) return;
    SDL_RenderFlush(renderer);
    sdlPending = false;
}

// SDL_DestroyRenderer frees the renderer's textures itself, so this object has to go before the
// renderer does.
SdlRenderer::~SdlRenderer() {
    for (auto& [path, tex] : pictures)
        if (tex) SDL_DestroyTexture(tex);
}

bool SdlRenderer::Open(const std::string& dir) {
    return text.Open(dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf");
}

void SdlRenderer::AddMesh(const Color& color) {
    if (soft) {
        SyncSdl();
        soft->Fill(mesh, color);
        mesh.Clear();
        return;
    }
    QueueSdl(mesh, color);
}

// Indices are shifted past the vertices already queued: with 4 there, a triangle 0, 1, 2 becomes
// 4, 5, 6. Colour sits in each vertex, so shapes of different colours can share one draw call.
void SdlRenderer::QueueSdl(Mesh& from, const Color& color) {
    const SDL_Color c = ToSdl(color);
    const int base = static_cast<int>(vertices.size());
    for (const Mesh::Vertex& v : from.vertices) vertices.push_back({{v.pos.x, v.pos.y}, c, {v.uv.x, v.uv.y}});
    for (int i : from.indices) indices.push_back(base + i);
    from.Clear();
}

void SdlRenderer::Flush(SDL_Texture* texture) {
    if (!indices.empty())
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

SDL_Texture* SdlRenderer::Picture(std::string_view path) {
    pictureKey.assign(path);
    // A null entry is a hit too: a picture that failed once is neither loaded nor logged again.
    if (auto it = pictures.find(pictureKey); it != pictures.end()) return it->second;
    std::string key = pictureKey;
    SDL_Texture* tex = nullptr;
    if (auto pic = resources.LoadPicture(key); pic && !pic->encoded.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(pic->encoded.data(), static_cast<int>(pic->encoded.size()));
        tex = IMG_LoadTexture_RW(renderer, rw, 1);
        if (!tex) log.Warning("Picture " + key + " cannot be decoded: " + IMG_GetError());
    }
    pictures.emplace(std::move(key), tex);
    return tex;
}

void SdlRenderer::DrawImage(const DisplayList& list, const DrawItem& it) {
    if (SDL_Texture* tex = Picture(list.ImagePath(it))) {
        tessellator.Append(list, it, pictureMesh);
        // SDL paints the picture, so the raster does not learn which pixels change. Marking the
        // box around its corners lets RestoreDirty wipe it in the next frame.
        if (soft && !pictureMesh.vertices.empty()) {
            Vec2 lo = pictureMesh.vertices[0].pos, hi = lo;
            for (const Mesh::Vertex& v : pictureMesh.vertices) {
                lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
                hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
            }
            soft->MarkDirty(lo.x, lo.y, hi.x, hi.y);
        }
        QueueSdl(pictureMesh, it.color);
        Flush(tex);
        sdlPending = true;
        return;
    }
    // Placeholder: a grey panel with a frame and a cross, tinted like the picture.
    const Color tint{it.color.r, it.color.g, it.color.b, it.color.a};
    DrawItem panel = it;
    panel.kind = DrawItem::Kind::rect;
    panel.color = {0.45f * tint.r, 0.45f * tint.g, 0.5f * tint.b, 0.85f * tint.a};
    tessellator.Append(list, panel, mesh);
    AddMesh(panel.color);
    DrawItem frame = panel;
    frame.fill = FillMethod::none;
    // 4% of the shorter side but at least 1.5: a 200 by 100 picture gets a frame of 4, a 20 by 20
    // one 1.5.
    frame.lineWidth = std::max(1.5f, std::min(it.size.x, it.size.y) * 0.04f);
    frame.color = {0.8f * tint.r, 0.8f * tint.g, 0.85f * tint.b, tint.a};
    tessellator.Append(list, frame, mesh);
    AddMesh(frame.color);
    DrawItem bar = frame;
    bar.lineWidth = 0;
    bar.cornerRadius = 0;
    // Each bar is 90% of the diagonal long and turned to follow it: for 300 by 400 that is 450 at
    // about 53 degrees, once each way.
    const float d = std::hypot(it.size.x, it.size.y) * 0.9f;
    const float angle = std::atan2(it.size.y, it.size.x) * 180.f / 3.14159265f;
    bar.size = {d, frame.lineWidth};
    for (float a : {angle, -angle}) {
        bar.rotation = it.rotation + a;
        tessellator.Append(list, bar, mesh);
        AddMesh(bar.color);
    }
}

// An opaque, upright, square-cornered rectangle: the software renderer fills these as
// plain spans many times faster than as triangles (the field's bands, the floor tiles).
bool SdlRenderer::FillPlainRect(const DrawItem& it) {
    // Alpha of 0.999 or more rounds to 255, so such a rectangle can be written without blending.
    // On false nothing was drawn and the caller must paint the item.
    if (soft || it.kind != DrawItem::Kind::rect || it.rotation != 0 || it.cornerRadius > 0.5f || it.lineWidth > 0 ||
        it.color.a < 0.999f || (it.fill != FillMethod::none && it.fillAmount < 1))
        return false;
    Flush(nullptr);
    const SDL_Color c = ToSdl(it.color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    const SDL_FRect r{it.center.x - it.size.x * 0.5f, it.center.y - it.size.y * 0.5f, it.size.x, it.size.y};
    SDL_RenderFillRectF(renderer, &r);
    // SDL_RenderGeometry without a texture uses this mode, so later translucent shapes need it
    // back.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::DrawItemOf(const DisplayList& list, const DrawItem& it) {
    switch (it.kind) {
        case DrawItem::Kind::polygon:
            if (soft && it.lineWidth <= 0) {  // filled from the list's own points
                SyncSdl();
                soft->Fill(list.Points(it), it.color);
                break;
            }
            tessellator.Append(list, it, mesh);
            AddMesh(it.color);
            break;
        case DrawItem::Kind::rect:
            if (FillPlainRect(it)) break;
            [[fallthrough]];
        case DrawItem::Kind::circle:
            if (soft) {
                if (const auto shape = tessellator.FilledShape(it); !shape.empty()) {
                    SyncSdl();
                    soft->Fill(shape, it.color);
                    break;
                }
            }
            tessellator.Append(list, it, mesh);
            AddMesh(it.color);
            break;
        case DrawItem::Kind::image:
            Flush(nullptr);
            DrawImage(list, it);
            break;
        case DrawItem::Kind::text:
            Flush(nullptr);
            SyncSdl();  // most words are blended straight into the pixels
            text.Draw(list, it);
            if (soft) {
                sdlPending = true;
                float x0, y0, x1, y1;
                if (text.TakeDrawnBox(x0, y0, x1, y1)) soft->MarkDirty(x0, y0, x1, y1);
            }
            break;
    }
}

// Needs a raster, since `target` is set only together with it. Returning 0 makes Draw paint the
// whole list; otherwise Draw goes on after the still block.
std::size_t SdlRenderer::DrawStill(const DisplayList& list) {
    const std::size_t n = list.stillItems;
    const std::size_t pixels = static_cast<std::size_t>(target->w) * target->h;
    const std::size_t rowBytes = static_cast<std::size_t>(target->w) * 4;
    auto* surface = static_cast<uint8_t*>(target->pixels);
    if (n == 0 || n >= 0xFFFF || n > list.items.size()) {  // depths are 16 bits
        still.Forget();
        soft->TrackDirty(false);
        showsStill = false;
        soft->Clear(list.clearColor);
        return 0;
    }
    if (!still.Matches(list) || stillPixels.size() != pixels * 4) {
        soft->TrackDirty(false);
        soft->Clear(list.clearColor);
        stillCover.assign(pixels, 0);
        for (std::size_t i = 0; i < n; ++i) {
            if (list.items[i].live) continue;
            // Cover values are the index plus one, leaving 0 for pixels no still item filled
            // opaquely.
            soft->SetCover(stillCover.data(), SoftRaster::Cover::mark, static_cast<uint16_t>(i + 1));
            DrawItemOf(list, list.items[i]);
        }
        Flush(nullptr);
        // Queued pictures and turned words must reach the pixels before these are copied, or the
        // kept picture would lack them.
        SyncSdl();
        soft->SetCover(nullptr, SoftRaster::Cover::off, 0);
        stillPixels.resize(pixels * 4);
        for (int y = 0; y < target->h; ++y)
            std::memcpy(stillPixels.data() + y * rowBytes, surface + static_cast<std::ptrdiff_t>(y) * target->pitch, rowBytes);
    } else if (showsStill) {  // only what was drawn over it last time
        soft->RestoreDirty(stillPixels.data());
    } else {
        for (int y = 0; y < target->h; ++y)
            std::memcpy(surface + static_cast<std::ptrdiff_t>(y) * target->pitch, stillPixels.data() + y * rowBytes, rowBytes);
    }
    showsStill = true;
    // Tracking starts once the still picture is in place, so the marks cover just what is drawn
    // over it, which the next RestoreDirty has to undo.
    soft->TrackDirty(true);
    for (std::size_t i = 0; i < n; ++i) {
        // A live item at index 2 has depth 3: it leaves pixels marked 5 by the still item at index
        // 4 alone, but paints over those marked 2.
        const DrawItem& it = list.items[i];
        if (!it.live) continue;
        // Only shapes hide behind still ones; live text and pictures go on top.
        soft->SetCover(stillCover.data(), SoftRaster::Cover::behind, static_cast<uint16_t>(i + 1));
        DrawItemOf(list, it);
    }
    // Later items lie above the whole still block, and Clear obeys the cover mode too, so it must
    // be off again.
    soft->SetCover(nullptr, SoftRaster::Cover::off, 0);
    return n;
}

void SdlRenderer::Draw(const DisplayList& list) {
    const SDL_Color clear = ToSdl(list.clearColor);
    std::size_t first = 0;
    if (soft) {
        first = DrawStill(list);
    } else {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t i = first; i < list.items.size(); ++i) DrawItemOf(list, list.items[i]);
    Flush(nullptr);
    // May erase cached words, so it waits until the last text is drawn.
    text.EndFrame();
}

}  // namespace tf
