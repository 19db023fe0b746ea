#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// The menu's own pictures, painted by sprite name: the language flags "Flags/English",
// "Flags/German", "Flags/Russian". False for other names.
bool DrawMenuIcon(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out);

}  // namespace tf
