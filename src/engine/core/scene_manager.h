// SceneManager: scenes registered by name with builder functions, loaded single
// (everything not kept across loads is destroyed) or additive, at the end of the
// frame or asynchronously over frames with progress. The registration order is
// the build order; development scenes load by name but stay out of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_event.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct SceneOptions {
  // Frames an asynchronous load takes; 0 loads within the call.
  int loadFrames = 2;
};

class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  SceneEvent<> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  int framesLeft_ = 0;
  std::string name_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(&world) {}

  void Register(std::string name, SceneBuilder builder, SceneOptions options = {});
  // Loadable by name, never the first scene and without a build index.
  void RegisterDevelopment(std::string name, SceneBuilder builder, SceneOptions options = {});
  bool IsRegistered(std::string_view name) const;
  const std::vector<std::string>& BuildOrder() const { return buildOrder_; }
  const std::vector<std::string>& DevelopmentScenes() const { return developmentScenes_; }
  int BuildIndexOf(std::string_view name) const;

  // Queued to the end of this frame. An unknown name logs an error, unloads
  // nothing and returns false.
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null for an unknown name (logged, nothing unloaded). A request for a scene
  // that is already loading the same way returns the running operation.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  bool UnloadScene(std::string_view name);

  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(std::string_view name) const;
  int SceneCount() const;
  Scene* GetSceneAt(int index) const;

  // Called by the world at the end of every frame.
  void ProcessPendingLoads();

  // Used by the world.
  Scene& DontDestroyOnLoadScene();
  Scene& CreateUntitledScene();
  const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
    SceneOptions options;
  };
  const Entry* Find(std::string_view name) const;
  void Add(std::vector<std::string>& list, std::string name, SceneBuilder builder, SceneOptions options);
  void Activate(const Entry& entry, LoadSceneMode mode);
  void UnloadAllButKept();
  void Unload(Scene& scene);

  World* world_;
  std::vector<Entry> entries_;
  std::vector<std::string> buildOrder_;
  std::vector<std::string> developmentScenes_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keptScene_;
  Scene* active_ = nullptr;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
};

}  // namespace engine
