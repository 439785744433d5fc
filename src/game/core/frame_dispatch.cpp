/*
 * Forwards static registration calls to the callback lists of a single cached dispatcher. A call
 * made when none can be found drops its entry rather than queueing it, so it has to be repeated
 * once a dispatcher exists.
 */
#include "game/core/frame_dispatch.h"

#include "engine/core/world.h"

namespace game {

FrameDispatch* FrameDispatch::Current() {
  // The object search runs only while the cached reference is empty, and its result is kept for
  // later calls.
  if (!current_ && engine::World::Current())
    current_ = engine::World::Get().FindObjectOfType<FrameDispatch>();
  return current_.Get();
}

void FrameDispatch::ClaimDispatch(FrameDispatch* self) {
  // The first claim wins, and a dispatcher already found by lookup also keeps the slot.
  if (!current_) current_ = self;
}

void FrameDispatch::AddTick(Entry entry) {
  if (FrameDispatch* d = Current()) d->m_TickUpdate.Add(std::move(entry));
}
void FrameDispatch::RemoveTick(const Entry& entry) {
  if (FrameDispatch* d = Current()) d->m_TickUpdate.Remove(entry);
}
void FrameDispatch::AddFixedTick(Entry entry) {
  if (FrameDispatch* d = Current()) d->m_FixedTickUpdate.Add(std::move(entry));
}
void FrameDispatch::RemoveFixedTick(const Entry& entry) {
  if (FrameDispatch* d = Current()) d->m_FixedTickUpdate.Remove(entry);
}
void FrameDispatch::AddInit(Entry entry) {
  if (FrameDispatch* d = Current()) d->m_InitAllBehavior.Add(std::move(entry));
}

}  // namespace game
