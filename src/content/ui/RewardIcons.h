#pragma once
#include <string_view>

#include "engine/Math.h"

namespace tf {

struct DisplayList;

// The currency and reward icons of the window kit, painted procedurally by sprite name:
// "Icons/Gold" (a coin), "Icons/Crystal", "Icons/SpinToken", "Icons/Chest",
// "Icons/HeroCard", "Icons/Item". `center` and `size` in display-list pixels. False for
// other names.
bool DrawRewardIcon(std::string_view sprite, Vec2 center, Vec2 size, Color color, DisplayList& out);

}  // namespace tf
