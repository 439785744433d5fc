// Writes an RGBA image to a PNG file with libpng. Rows come bottom first, as
// glReadPixels gives them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

bool WritePngBottomUp(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace app
