/*
 * Enabling or disabling a marker writes the path manager's show flag, provided a manager exists.
 */
#include "game/player/path_target.h"

#include "game/player/path_manager.h"

namespace game {

void PathTarget::OnEnable() {
  if (PathManager* paths = PathManager::Instance()) paths->show = true;
}

void PathTarget::OnDisable() {
  if (PathManager* paths = PathManager::Instance()) paths->show = false;
}

}  // namespace game
