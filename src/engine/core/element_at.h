// Lookups by an index that scene data or stored progress supplied: null when
// the index is outside the list, so callers skip instead of reading past it.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class T>
const T* ElementAt(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

template <class T>
T* ElementAt(std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

// The live object a list of references holds at `index`, or null.
template <class T>
T* ObjectAt(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

}  // namespace engine
