// Feeds arbitrary bytes to the zoo file reader. It must refuse with one line
// that names the file, or return a zoo whose indices all point into its lists.
#include <cstdlib>
#include <string_view>

#include "content/zoo/zoo_spec_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = content::zoo::ReadZooSpec(text, "fuzz.json");
  if (!read.spec) {
    if (read.error.rfind("fuzz.json: ", 0) != 0 || read.error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const auto& zoo = *read.spec;
  if (zoo.enclosures.empty() || zoo.story.chapters.empty() || zoo.places.size() < zoo.story.chapters.size())
    std::abort();
  for (const auto& chapter : zoo.story.chapters)
    if (chapter.enclosure < 0 || static_cast<std::size_t>(chapter.enclosure) >= zoo.enclosures.size()) std::abort();
  for (const auto& place : zoo.places)
    if (place.gate >= static_cast<int>(zoo.enclosures.size())) std::abort();
  return 0;
}
