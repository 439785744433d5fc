// World: the running game. It owns the scenes and their objects, the clock,
// the tick lists, the routine scheduler and the engine's systems, and runs one
// frame per Tick(dt):
//   fixed steps while the accumulator holds a 0.02 s step (FixedUpdate, physics,
//   fixed-step routines) -> Start of new components -> Update -> routines ->
//   animation -> LateUpdate -> deferred destroys and scene loads -> end of frame.
// One world is live at a time; World::Get() reaches it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world_system.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Get();
  static World* Current();

  void Tick(float dt);

  // Asks the program running this world to stop after the current frame and
  // exit with `exitCode` (scenes that check themselves use it).
  void RequestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
  }
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }

  // Benchmarks split a frame's cost: with timing on, the wall seconds the
  // last Tick spent in fixed steps (FixedUpdate, physics, fixed-step waits).
  void TimeFixedSteps(bool on) { timeFixedSteps_ = on; }
  double LastFixedStepSeconds() const { return lastFixedStepSeconds_; }

  Clock& GetClock() { return clock_; }
  SceneManager& Scenes() { return scenes_; }
  RoutineScheduler& Routines() { return routines_; }

  template <class T>
  T& System() {
    auto it = systemIndex_.find(typeid(T));
    if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
    systemIndex_[typeid(T)] = systems_.size();
    systems_.push_back(std::make_unique<T>());
    return static_cast<T&>(*systems_.back());
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
  }

  // A new object in the scene being built, else the active scene.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  // Deferred to the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DontDestroyOnLoad(GameObject& object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (!Findable(*go, includeInactive)) continue;
      if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& go : objects_)
      if (Findable(*go, includeInactive))
        for (T* t : go->GetComponents<T>()) found.push_back(t);
    return found;
  }
  GameObject* FindGameObjectWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The first active object with this name.
  GameObject* Find(std::string_view name) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // While one of these lives, new objects and components wait to be woken
  // until it ends, so a builder can set their fields first.
  class BuildScope {
   public:
    explicit BuildScope(World& world, Scene* scene = nullptr);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
    Scene* previousScene_;
  };

  // Engine internals, called by objects and components.
  void RefreshComponent(Component& component);
  void RefreshHierarchy(GameObject& object);
  void OnHierarchyChanged(GameObject& object);
  void MoveToScene(GameObject& object, Scene& scene);
  void DestroySceneObjects(Scene& scene);

 private:
  struct TickList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };

  static bool Findable(const GameObject& go, bool includeInactive);
  void RunFixedSteps();
  void RunStarts();
  void RunTickList(TickKind kind);
  void RegisterTicks(Component& c);
  void UnregisterTicks(Component& c);
  void Disable(Component& c);
  void ProcessDestroys();
  void DestroyNow(GameObject& root);
  void DestroyComponentNow(Component& c);
  void RemoveDestroyedObjects();
  void CompactTickLists();
  void EndBuild();
  template <class Hook>
  void ForEachSystem(Hook&& hook);

  static World* current_;

  Clock clock_;
  double fixedAccumulator_ = 0;
  SceneManager scenes_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  TickList ticks_[3];
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::vector<Ref<GameObject>> buildQueue_;
  int buildDepth_ = 0;
  Scene* buildScene_ = nullptr;
  bool objectsRemoved_ = false;
  bool timeFixedSteps_ = false;
  double lastFixedStepSeconds_ = 0;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, std::size_t> systemIndex_;
};

// Shorthands for game code, on the live world.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Get().FindObjectsOfType<T>(includeInactive);
}
inline GameObject* FindGameObjectWithTag(std::string_view tag) {
  return World::Get().FindGameObjectWithTag(tag);
}
inline void Destroy(GameObject& object) { World::Get().Destroy(object); }
inline void Destroy(Component& component) { World::Get().Destroy(component); }
inline GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
  return World::Get().Instantiate(prefab, parent);
}

}  // namespace engine
