#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/SdlText.h"
#include "app/desktop/SoftRaster.h"
#include "app/desktop/Tessellate.h"
#include "engine/DisplayList.h"
#include "engine/StillScenery.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace tf {

class Log;
class Resources;

// Rasterises a display list with an SDL_Renderer: shapes as triangles (SDL_RenderGeometry,
// untextured ones batched), pictures as textured triangles (decoded with SDL2_image from
// the bytes Resources holds; a picture that cannot be read shows a placeholder), text
// through SdlText.
class SdlRenderer {
public:
    // With `target` (the RGBA32 surface a software renderer draws into) shapes are filled
    // by SoftRaster straight into its pixels; text and pictures still go through SDL.
    SdlRenderer(SDL_Renderer* renderer, Resources& resources, Log& log, SDL_Surface* target = nullptr);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Opens DejaVuSans.ttf and DejaVuSans-Bold.ttf in `fontDirectory`.
    bool Open(const std::string& fontDirectory);
    // Clears to the list's colour and draws every item; does not present.
    void Draw(const DisplayList& list);

private:
    void DrawItemOf(const DisplayList& list, const DrawItem& item);
    // Software drawing: the list's still items from the kept picture (painted again when
    // they changed), then their live ones over it. The index of the first item left to draw.
    std::size_t DrawStill(const DisplayList& list);
    void Flush(SDL_Texture* texture);
    void AddMesh(const Color& color);
    void QueueSdl(Mesh& from, const Color& color);
    void SyncSdl();  // SDL's queued drawing reaches the pixels before SoftRaster draws over it
    void DrawImage(const DisplayList& list, const DrawItem& item);
    bool FillPlainRect(const DrawItem& item);
    SDL_Texture* Picture(std::string_view path);

    SDL_Renderer* renderer;
    Resources& resources;
    Log& log;
    SdlText text;
    Tessellator tessellator;
    Mesh mesh;         // shapes: outlines when SoftRaster fills them, else triangles
    Mesh pictureMesh;  // textured triangles of pictures
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::unordered_map<std::string, SDL_Texture*> pictures;  // null: could not be read
    std::string pictureKey;
    std::unique_ptr<SoftRaster> soft;
    SDL_Surface* target = nullptr;
    StillScenery still;
    std::vector<uint8_t> stillPixels;   // the still items as last painted, row after row
    std::vector<uint16_t> stillCover;   // which still item last covered each pixel opaquely (+1)
    bool showsStill = false;            // the pixels hold the kept picture and what was drawn over it
    bool sdlPending = false;
};

}  // namespace tf
