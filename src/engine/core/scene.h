// Scene: a loaded set of game objects with a name and a build index. Builders
// create a scene's objects through it; the world owns them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex)
      : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  World& world() const { return *world_; }

  // A new object in this scene, under `parent` when one is given.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  std::vector<GameObject*> RootObjects() const;

  // Scene data that breaks a rule is reported here while the scene is built:
  // one line naming the scene, the object and what is wrong.
  void ReportDataError(const std::string& message);
  int DataErrorCount() const { return dataErrors_; }

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  World* world_;
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  int dataErrors_ = 0;
  std::vector<Transform*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A template of objects: Instantiate creates a root object and lets the builder
// fill it, then the new objects wake up together.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

}  // namespace engine
