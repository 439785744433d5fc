/*
 * Keeps scene builders by name and turns load requests into pending operations, which
 * ProcessPendingLoads activates at the end of a frame; an asynchronous load of zero frames
 * activates within the call. Activation for a single load first destroys the objects of the scenes
 * in scenes_, then runs the builder and the data check in one build scope. The kept scene is
 * stored outside scenes_, so unloading, counting and lookup by name pass it by. active_ points
 * into scenes_ and is reset when its scene goes.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Every component of a built scene, inactive ones too, checks its own data.
void ValidateSceneData(Scene& scene) {
  for (GameObject* root : scene.RootObjects())
    for (Component* component : root->GetComponentsInChildren<Component>(true))
      component->ValidateSceneData(scene);
}

}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder, SceneOptions options) {
  Add(buildOrder_, std::move(name), std::move(builder), options);
}

void SceneManager::RegisterDevelopment(std::string name, SceneBuilder builder, SceneOptions options) {
  Add(developmentScenes_, std::move(name), std::move(builder), options);
}

void SceneManager::Add(std::vector<std::string>& list, std::string name, SceneBuilder builder,
                       SceneOptions options) {
  // Both lists share entries_, so a development scene and a build scene cannot have the same name
  // either.
  if (Find(name)) {
    Log::Error("scene '" + name + "' is registered twice; the first stays");
    return;
  }
  list.push_back(name);
  entries_.push_back({std::move(name), std::move(builder), options});
}

bool SceneManager::IsRegistered(std::string_view name) const { return Find(name) != nullptr; }

int SceneManager::BuildIndexOf(std::string_view name) const {
  auto it = std::find(buildOrder_.begin(), buildOrder_.end(), name);
  return it == buildOrder_.end() ? -1 : static_cast<int>(it - buildOrder_.begin());
}

// The result points into entries_ and holds only until the next registration, which may reallocate
// the vector.
const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const Entry* entry = Find(name);
  if (!entry) {
    Log::Error("scene '" + std::string(name) + "' cannot be loaded: it is not registered");
    return false;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->name_ = entry->name;
  op->mode_ = mode;
  // With no frames left, the next ProcessPendingLoads activates it. Repeated calls queue repeated
  // loads; the duplicate check is in LoadSceneAsync.
  op->framesLeft_ = 0;
  pending_.push_back(std::move(op));
  return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) {
    Log::Error("scene with build index " + std::to_string(buildIndex) +
               " cannot be loaded: there is none");
    return false;
  }
  return LoadScene(buildOrder_[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  const Entry* entry = Find(name);
  if (!entry) {
    Log::Error("scene '" + std::string(name) + "' cannot be loaded: it is not registered");
    return nullptr;
  }
  // A second press of the same button must not load the scene twice.
  for (const auto& loading : pending_)
    if (loading->name_ == entry->name && loading->mode_ == mode) {
      Log::Info("scene '" + entry->name + "' is already loading");
      return loading;
    }
  auto op = std::make_shared<AsyncOperation>();
  op->name_ = entry->name;
  op->mode_ = mode;
  op->framesLeft_ = entry->options.loadFrames;
  // completed fires here before the caller holds the operation, so a caller must check IsDone()
  // before relying on a listener.
  if (op->framesLeft_ <= 0) {
    Activate(*entry, mode);
    op->progress_ = 1;
    op->done_ = true;
    op->completed.Invoke();
    return op;
  }
  pending_.push_back(op);
  return op;
}

void SceneManager::ProcessPendingLoads() {
  if (pending_.empty()) return;
  std::vector<std::shared_ptr<AsyncOperation>> waiting;
  // Taking the list out first lets builders and listeners request loads during the loop; those
  // land in pending_ and wait for the next call.
  auto due = std::move(pending_);
  pending_.clear();
  for (auto& op : due) {
    if (op->framesLeft_ > 1) {
      --op->framesLeft_;
      // With loadFrames 3, progress reads 0.9/3 = 0.3 after the first call and 0.3 + 0.9/2 = 0.75
      // after the second; the third activates and sets 1.
      op->progress_ = std::min(0.9f, op->progress_ + 0.9f / static_cast<float>(op->framesLeft_ + 1));
      waiting.push_back(op);
      continue;
    }
    // Not null: operations are created for registered names only, and entries are not removed.
    const Entry* entry = Find(op->name_);
    Activate(*entry, op->mode_);
    op->progress_ = 1;
    op->done_ = true;
    op->completed.Invoke();
  }
  // Unfinished loads go behind requests made during this pass.
  for (auto& op : waiting) pending_.push_back(op);
}

void SceneManager::Activate(const Entry& entry, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) UnloadAllButKept();
  int index = BuildIndexOf(entry.name);
  scenes_.push_back(std::make_unique<Scene>(*world_, entry.name, index));
  Scene& scene = *scenes_.back();
  // An additive scene becomes active only when no other scene is.
  if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
  {
    // The scope holds back Awake, so the builder can finish wiring and the data check can run
    // before new components wake.
    World::BuildScope scope(*world_, &scene);
    entry.builder(scene);
    ValidateSceneData(scene);
  }
  scene.loaded_ = true;
  Log::Info("scene '" + entry.name + "' loaded" +
            (mode == LoadSceneMode::Additive ? " (additive)" : ""));
}

void SceneManager::UnloadAllButKept() {
  // The local vector keeps the Scene objects alive while their game objects are destroyed, since
  // those still point to them. Callbacks meanwhile see no loaded and no active scene.
  auto scenes = std::move(scenes_);
  scenes_.clear();
  active_ = nullptr;
  for (auto& scene : scenes) world_->DestroySceneObjects(*scene);
}

bool SceneManager::UnloadScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  // The last loaded scene cannot be unloaded this way.
  if (!scene || scenes_.size() <= 1) return false;
  Unload(*scene);
  return true;
}

void SceneManager::Unload(Scene& scene) {
  // Objects go before the Scene is freed because they hold raw pointers to it. If it was active,
  // the oldest remaining scene takes over.
  world_->DestroySceneObjects(scene);
  bool wasActive = active_ == &scene;
  std::erase_if(scenes_, [&scene](const auto& s) { return s.get() == &scene; });
  if (wasActive) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// The pointer is compared but not dereferenced, so null or the kept scene just returns false.
bool SceneManager::SetActiveScene(Scene* scene) {
  for (auto& s : scenes_)
    if (s.get() == scene) {
      active_ = scene;
      return true;
    }
  return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

int SceneManager::SceneCount() const { return static_cast<int>(scenes_.size()); }

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= SceneCount()) return nullptr;
  return scenes_[static_cast<std::size_t>(index)].get();
}

// Made on first use, so a world that keeps nothing across loads has no such scene.
Scene& SceneManager::DontDestroyOnLoadScene() {
  if (!keptScene_) {
    keptScene_ = std::make_unique<Scene>(*world_, "DontDestroyOnLoad", -1);
    keptScene_->loaded_ = true;
  }
  return *keptScene_;
}

Scene& SceneManager::CreateUntitledScene() {
  scenes_.push_back(std::make_unique<Scene>(*world_, "Untitled", -1));
  scenes_.back()->loaded_ = true;
  active_ = scenes_.back().get();
  return *active_;
}

}  // namespace engine
