#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// The unit card's pictures painted procedurally, by sprite name: the type icons
// "Icons/Bow", "Icons/Sword", "Icons/Staff" and the stars "Icons/StarFull",
// "Icons/StarEmpty" (item pictures and portraits: content/ItemIcons.h). `center` and
// `size` in display-list pixels. False for other names.
bool DrawIconPicture(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out);

}  // namespace tf
