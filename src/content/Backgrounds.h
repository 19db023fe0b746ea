#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// The field's backgrounds, painted procedurally: no picture files. A background picture
// is named "Backgrounds/<Mode>/<Layer>_<k>" with Mode "Level" (campaign), "Arena" or
// "Prison", Layer one of the five field layers ("BackDecor" sky and far scenery,
// "BackLand" the land behind the field, "Battleground" the floor the units stand on,
// "FrontDecor" framing at the edges, "GroundDecor" small things lying about) and k the
// variant: every k gives a look of its own (campaign: meadow, autumn dusk, winter,
// night forest, desert; arena: noon, sunset, torchlit night; prison: grey stone, mossy,
// ember-lit), repeating after the last.
struct BackgroundName {
    enum class Mode { level, arena, prison } mode = Mode::level;
    int layer = 0;  // index into kBackgroundLayers
    int variant = 0;
};
// False when the name is not a background of this form.
bool ParseBackgroundName(std::string_view sprite, BackgroundName& out);
std::string BackgroundSprite(BackgroundName::Mode mode, int layer, int variant);
inline constexpr int kLevelBackgrounds = 5, kArenaBackgrounds = 3, kPrisonBackgrounds = 3;

// Paints a background picture into `out`: `center` and `size` are the picture's rect in
// display-list pixels (y down); the sky and the floor reach on to the screen's edges when
// the screen shows more than the rect (tall screens). `color` tints it (its alpha fades
// it); `time` (seconds) moves clouds and flames. False when the sprite is not a background.
bool DrawBackgroundPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out);

}  // namespace tf
