#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/DisplayList.h"
#include "engine/Pen.h"
#include "engine/WorldView.h"

namespace tf {

struct Animator;
class SceneObject;
struct SpriteRenderer;
struct SpriteRig;

// A world sprite to paint: the sprite, a pen in its object's space and one whose unit box
// (-0.5..0.5) spans the sprite's size.
struct SpritePaint {
    const SpriteRenderer& sprite;
    const draw::Pen& pen;
    const draw::Pen& sized;
};
using SpritePainter = std::function<void(const SpritePaint&)>;

// A figure to paint: a SpriteRig on its object, posed by the object's animator (null: a
// standing pose), in world space through the camera or inside an interface.
struct FigurePaint {
    const SceneObject& object;
    const SpriteRig& rig;
    const Animator* animator;
    const Mat4& toWorld;
    const WorldView& view;
    DisplayList& out;
};
using FigurePainter = std::function<void(const FigurePaint&)>;

// An interface picture drawn procedurally rather than read from a file: centre and size in
// display-list pixels, the game time in seconds for anything that moves. False leaves the
// picture to be an image.
using PicturePainter =
    std::function<bool(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out)>;

// What the game paints, registered by name with the display-list builder. The engine draws
// only its own shapes (ShapeSprite names), plain rectangles and images; a figure whose look
// has no painter is not drawn.
class Painters {
public:
    // A name registered twice keeps its first painter and is listed in Refused().
    void AddSprite(std::string name, SpritePainter painter);
    // Every sprite whose name starts with `prefix` and has no painter of its own.
    void AddSpriteFamily(std::string prefix, SpritePainter painter);
    void AddFigure(std::string look, FigurePainter painter);
    // Looks with no painter of their own.
    void SetDefaultFigure(FigurePainter painter);
    // Tried in the order added, for interface pictures that are not shapes.
    void AddPictures(PicturePainter painter);

    const SpritePainter* SpriteFor(std::string_view name) const;
    const FigurePainter* FigureFor(std::string_view look) const;
    bool DrawPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out) const;

    const std::vector<std::string>& Refused() const { return refused; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class F>
    using ByName = std::unordered_map<std::string, F, NameHash, std::equal_to<>>;

    ByName<SpritePainter> sprites;
    std::vector<std::pair<std::string, SpritePainter>> families;
    ByName<FigurePainter> figures;
    FigurePainter defaultFigure;
    std::vector<PicturePainter> pictures;
    std::vector<std::string> refused;
};

}  // namespace tf
