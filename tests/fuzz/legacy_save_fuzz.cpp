// Feeds arbitrary bytes to the legacy save reader. Whatever it accepts must
// write back and read again to the same record; anything else is a bug.
#include <cstdlib>

#include "game/core/legacy_save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = game::ReadLegacySave(std::span(data, size));
  if (!read) {
    if (read.error.empty()) std::abort();
    return 0;
  }
  const auto written = game::WriteLegacySave(*read.value);
  if (!written) std::abort();
  const auto again = game::ReadLegacySave(*written.value);
  if (!again || !(*again.value == *read.value)) std::abort();
  return 0;
}
