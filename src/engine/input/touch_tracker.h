// TouchTracker: the live touches and their phases. Begin/Move/End arrive
// between frames; every phase is seen for at least one frame (a finger that
// begins and ends before a frame reports Began, then Ended in the next).
#pragma once

#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
 public:
  void Begin(int fingerId, Vector2 position);
  void Move(int fingerId, Vector2 position);
  void End(int fingerId, bool canceled);
  void EndFrame();

  int Count() const { return static_cast<int>(touches_.size()); }
  const Touch& Get(int index) const { return touches_.at(static_cast<std::size_t>(index)).touch; }

 private:
  struct Entry {
    Touch touch;
    bool endPending = false;
    bool canceled = false;
  };
  Entry* Find(int fingerId);

  std::vector<Entry> touches_;
};

}  // namespace engine
