/*
 * Owns the single process-wide store and swaps it under one mutex. The lock covers only the slot,
 * not the reference handed out, so after a swap or Reset callers must fetch the store again
 * instead of using an old reference.
 */
#include <mutex>

#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

struct CurrentSlot {
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
};

// Built on first use; destroyed at exit, which commits the store.
CurrentSlot& Slot() {
  static CurrentSlot slot;
  return slot;
}

PreferenceStore& Replace(std::unique_ptr<PreferenceStore> (*open)(const std::filesystem::path&),
                         const std::filesystem::path& path) {
  CurrentSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.store.reset();  // commit and close first: the new one may be the same file
  slot.store = open(path);
  return *slot.store;
}

std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& path) {
  return std::make_unique<PreferenceStore>(path);
}

std::unique_ptr<PreferenceStore> OpenMemory(const std::filesystem::path&) {
  return std::make_unique<PreferenceStore>();
}

}  // namespace

PreferenceStore& PreferenceStore::Current() {
  CurrentSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (slot.store == nullptr) {
    // Opened with the lock held, so two threads asking first cannot both open the file.
    slot.store = OpenFile(DefaultPath());
  }
  return *slot.store;
}

PreferenceStore& PreferenceStore::OpenAt(const std::filesystem::path& path) {
  return Replace(OpenFile, path);
}

PreferenceStore& PreferenceStore::OpenInMemory() { return Replace(OpenMemory, {}); }

PreferenceStore& PreferenceStore::DetachToMemory() {
  CurrentSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (slot.store == nullptr) slot.store = OpenFile(DefaultPath());
  // The copy must exist before the assignment below destroys the old store. That destructor
  // commits what is pending, so changes made up to this call still go to the file.
  std::unique_ptr<PreferenceStore> copy = slot.store->CopyInMemory();
  slot.store = std::move(copy);
  return *slot.store;
}

void PreferenceStore::Reset() {
  CurrentSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.store.reset();
}

}  // namespace engine
