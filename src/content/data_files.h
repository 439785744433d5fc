// Where the game's data files (zoos, catalogues) are found, from any working
// directory: a data/ folder beside the executable (a copied or packaged game)
// first, else the folder baked in when the build was configured (ZK_DATA_DIR,
// the source tree's src/content/data unless a packager points it elsewhere).
#pragma once

#include <filesystem>
#include <string_view>

namespace content {

// The path of `relative` (e.g. "zoos/ordinary.json") in the first folder that
// has it; the baked folder's path when none has, so the error names it.
std::filesystem::path DataFile(std::string_view relative);

}  // namespace content
