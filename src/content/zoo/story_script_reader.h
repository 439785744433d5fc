// Reads the story part of a zoo file ("guide", "conversations", "guideEvents",
// "timelines", all optional) into a StoryScriptSpec, checked field by field:
// a fault refuses the file through the same node as the rest of the reader.
#pragma once

#include "content/zoo/spec_node.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

// The top-level fields this reader owns.
inline constexpr std::string_view kStoryScriptFields[] = {"guide", "conversations", "guideEvents", "timelines"};

// Reads them from the zoo file's root; `zoo` supplies the enclosures and
// checkpoints the story refers to.
StoryScriptSpec ReadStoryScript(const spec::Node& root, const ZooSpec& zoo);

}  // namespace content::zoo
