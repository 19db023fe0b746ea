#pragma once
#include <string>

namespace tf {

class World;

// Paints what the world shows now (its display list at the world's screen size) with the
// software renderer and writes it as a PNG. Empty on success, else the reason.
std::string WriteScreenshot(World& world, const std::string& path);

}  // namespace tf
