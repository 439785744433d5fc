/*
 * Creates objects under a build scope aimed at this scene, so a parentless object joins its roots
 * and wakes once the outermost scope closes; data errors are counted and logged.
 */
#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  World::BuildScope scope(*world_, this);
  return world_->CreateGameObject(std::move(name), parent);
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (Transform* t : roots_) roots.push_back(&t->gameObject());
  return roots;
}

void Scene::ReportDataError(const std::string& message) {
  ++dataErrors_;
  Log::Error("scene '" + name_ + "': " + message);
}

}  // namespace engine
