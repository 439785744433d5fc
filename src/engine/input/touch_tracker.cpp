/*
 * Keeps one entry per live finger and steps its phase: feeds change the entry between frames, and
 * EndFrame drops finished fingers and sets the rest to what they report if nothing more arrives.
 * The pending flag delays an end that comes in the same frame as the begin.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

TouchTracker::Entry* TouchTracker::Find(int fingerId) {
  for (Entry& e : touches_)
    if (e.touch.fingerId == fingerId) return &e;
  return nullptr;
}

void TouchTracker::Begin(int fingerId, Vector2 position) {
  if (Find(fingerId)) {
    Log::Warning("Input: finger " + std::to_string(fingerId) + " began twice; the second begin is ignored");
    return;
  }
  touches_.push_back({Touch{fingerId, position, {0, 0}, TouchPhase::Began}});
}

void TouchTracker::Move(int fingerId, Vector2 position) {
  Entry* e = Find(fingerId);
  if (!e || e->endPending || e->touch.phase == TouchPhase::Ended || e->touch.phase == TouchPhase::Canceled)
    return;
  if (e->touch.phase != TouchPhase::Began) {
    // Several moves in one frame add up: 10 to 14 to 20 gives a delta of 10.
    e->touch.deltaPosition += position - e->touch.position;
    e->touch.phase = TouchPhase::Moved;
  }
  e->touch.position = position;
}

void TouchTracker::End(int fingerId, bool canceled) {
  Entry* e = Find(fingerId);
  if (!e || e->endPending) return;
  TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (e->touch.phase == TouchPhase::Began) {
    // Let the frame see the begin first.
    e->endPending = true;
    e->canceled = canceled;
    return;
  }
  e->touch.phase = end;
}

void TouchTracker::EndFrame() {
  // Erasing comes before the pending ends are promoted; the other way round those touches would
  // vanish before a frame had seen them end.
  std::erase_if(touches_, [](const Entry& e) {
    return e.touch.phase == TouchPhase::Ended || e.touch.phase == TouchPhase::Canceled;
  });
  for (Entry& e : touches_) {
    e.touch.deltaPosition = {0, 0};
    if (e.endPending) {
      e.touch.phase = e.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      e.endPending = false;
    } else {
      e.touch.phase = TouchPhase::Stationary;
    }
  }
}

}  // namespace engine
