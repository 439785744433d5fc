/*
 * Opening or closing an area only switches its wall objects inactive or active, and empty
 * references are skipped.
 */
#include "game/enclosures/locked_zones_handler.h"

namespace game {

static void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}

void LockedZonesHandler::UnlockWalls() { SetAll(LockedWalls, false); }

void LockedZonesHandler::LockWalls() { SetAll(LockedWalls, true); }

}  // namespace game
