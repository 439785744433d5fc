/*
 * Searches the track list for the first track with a given name, and derives a length that is 0
 * without tracks unless `fixedDuration` is positive.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>

namespace engine {

TimelineTrack* TimelineAsset::FindTrack(const std::string& streamName) const {
  for (const auto& t : tracks_)
    if (t->StreamName() == streamName) return t.get();
  return nullptr;
}

double TimelineAsset::Duration() const {
  if (fixedDuration > 0) return fixedDuration;
  double d = 0;
  for (const auto& t : tracks_) d = std::max(d, t->Duration());
  return d;
}

}  // namespace engine
