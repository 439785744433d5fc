// EnabledList<T>: the components of one kind that are enabled on active
// objects, kept by their own OnEnable and OnDisable, so drawing or stepping
// them needs no search of the scene. Each member keeps its slot (-1 when out);
// removal moves the last member into the gap, so the order is not kept.
// EnabledIn<T>(world) is the world's list of T, made on first use.
#pragma once

#include <vector>

#include "engine/core/world.h"

namespace engine {

template <class T>
class EnabledList {
 public:
  const std::vector<T*>& Items() const { return items_; }

  void Add(T& item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(&item);
    slots_.push_back(&slot);
  }
  void Remove(int& slot) {
    if (slot < 0) return;
    const auto gap = static_cast<std::size_t>(slot);
    items_[gap] = items_.back();
    slots_[gap] = slots_.back();
    *slots_[gap] = slot;
    items_.pop_back();
    slots_.pop_back();
    slot = -1;
  }

 private:
  std::vector<T*> items_;
  std::vector<int*> slots_;
};

template <class T>
struct EnabledListSystem : WorldSystem {
  EnabledList<T> list;
};

template <class T>
EnabledList<T>& EnabledIn(World& world) {
  return world.System<EnabledListSystem<T>>().list;
}

}  // namespace engine
