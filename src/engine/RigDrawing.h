#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct Animator;
struct Camera;
struct DisplayList;
struct Screen;
struct SpriteRenderer;
struct SpriteRig;

// World-space drawing of figures and sprites. Figures are procedural: a body with head,
// arms and legs (local units: feet at the origin, about 1.9 tall, facing +x), posed by the
// animator's state and tinted by the rig material's "_Color" (alpha 0 leaves the colours,
// higher alpha blends toward the colour).

// How the camera shows the world: world point -> display-list pixels (y down).
struct WorldView {
    Vec2 cameraAt{};
    float pixelsPerUnit = 72;
    float width = 1280, height = 720;
    Vec2 ToScreen(Vec3 world) const {
        return {(world.x - cameraAt.x) * pixelsPerUnit + width * 0.5f,
                height - ((world.y - cameraAt.y) * pixelsPerUnit + height * 0.5f)};
    }
};
WorldView MakeWorldView(const Camera& camera, const Screen& screen);

struct RigColors {
    Color skin{0.93f, 0.78f, 0.64f, 1};
    Color primary{0.6f, 0.6f, 0.65f, 1};     // armour / robe / tunic
    Color secondary{0.35f, 0.25f, 0.2f, 1};  // trim, belt, boots, hair
    Color weapon{0.8f, 0.8f, 0.85f, 1};
    int trim = 0;  // 0 common, 1 rare, 2 epic: how much gold the figure wears
};
// Colours for a figure known only by its look ("warrior", "archer", "wizard", other).
RigColors DefaultRigColors(std::string_view look);

// The outline of a ShapeSprite name (or "shadow"/"selection": an ellipse) in a unit box
// (-0.5..0.5, y up), at most `max` points; 0 when the name is not a shape.
int UnitShape(std::string_view name, Vec2* out, int max);
inline constexpr int kMaxShapePoints = 40;

// The figure of one rig; `animator` may be null (standing pose). `toWorld` is the rig
// object's world matrix.
void DrawRig(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
             const WorldView& view, DisplayList& out);

// A world sprite: the shapes "shadow", "selection", "weapon_warrior", "weapon_archer",
// "weapon_wizard" and the ShapeSprite names are drawn; an empty sprite is a plain
// rectangle; any other name is a picture path (a placeholder when it cannot be read).
void DrawWorldSprite(const SpriteRenderer& sprite, const Mat4& toWorld, const WorldView& view, DisplayList& out);

}  // namespace tf
