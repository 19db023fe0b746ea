#pragma once
#include <cstdint>
#include <string>

namespace tf {

// Writes 8-bit RGBA pixels (rows top to bottom, `pitch` bytes apart) as a PNG file.
// Uncompressed deflate blocks keep it free of any compression library; the files are
// larger than they need be, which does not matter for screenshots.
// Returns an empty text on success, else what went wrong.
std::string WritePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch);

}  // namespace tf
