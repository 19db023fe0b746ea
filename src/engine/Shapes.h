#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

// The outline of a ShapeSprite name in a unit box (-0.5..0.5, y up), at most `max`
// points; 0 when the name is not a shape.
int UnitShape(std::string_view name, Vec2* out, int max);
inline constexpr int kMaxShapePoints = 40;

}  // namespace tf
