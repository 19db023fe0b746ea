#pragma once
#include <ostream>

#include "engine/Screen.h"

namespace tf {

// Screens print as their size in test names and messages.
inline void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

}  // namespace tf
