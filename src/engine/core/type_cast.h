// TypeCast<T>(p): dynamic_cast for searches over every component. Whether a
// dynamic type converts to T is remembered by the address of its type_info
// (one address is one type), so a miss costs a table probe instead of a walk
// over type names; a hit still casts.
#pragma once

#include <cstdint>
#include <typeinfo>

namespace engine {

template <class T, class From>
T* TypeCast(From* p) {
  if (!p) return nullptr;
  struct Slot {
    const std::type_info* type = nullptr;
    bool converts = false;
  };
  thread_local Slot slots[64];
  const std::type_info* type = &typeid(*p);
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
  if (slot.type != type) slot = {type, dynamic_cast<T*>(p) != nullptr};
  return slot.converts ? dynamic_cast<T*>(p) : nullptr;
}

}  // namespace engine
