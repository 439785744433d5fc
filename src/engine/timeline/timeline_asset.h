// TimelineAsset: the tracks of one cut-scene and its length. It is data (built
// from a scene's data file or in code) and keeps the running graph's per-clip
// state, so one asset plays on one director at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/timeline_track.h"

namespace engine {

class TimelineAsset {
 public:
  std::string name;
  // 0: as long as the longest track.
  double fixedDuration = 0;

  template <class T>
  T& AddTrack(std::string streamName) {
    auto track = std::make_unique<T>(std::move(streamName));
    T& raw = *track;
    tracks_.push_back(std::move(track));
    return raw;
  }
  const std::vector<std::unique_ptr<TimelineTrack>>& Tracks() const { return tracks_; }
  TimelineTrack* FindTrack(const std::string& streamName) const;
  double Duration() const;

 private:
  std::vector<std::unique_ptr<TimelineTrack>> tracks_;
};

using TimelineAssetPtr = std::shared_ptr<TimelineAsset>;

}  // namespace engine
