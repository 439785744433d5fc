/*
 * Owns the game objects and drives both their lifecycle and the frame. Changes of activity go
 * through RefreshHierarchy and RefreshComponent, which wake, enable or disable at once, or queue
 * the object while a build scope is open. A component enabled for the first time waits in
 * pendingStart_ until RunStarts starts it and enters it in the tick lists. Destruction has two
 * phases: callbacks and unlinking come first, and the memory of removed objects is released
 * afterwards, so raw pointers held during a pass outlive the callbacks.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/core/log.h"

namespace engine {

World* World::current_ = nullptr;

namespace {
// With the default step of 0.02 s, a frame simulates at most 0.16 s.
constexpr int kMaxFixedStepsPerFrame = 8;

// One faulty component must not take the frame down with it.
template <class Fn>
void Guarded(Component& c, const char* hook, Fn&& fn) {
  // Catches only what derives from std::exception; anything else leaves the frame.
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of a component on '" + c.Name() + "' threw: " + e.what());
  }
}
}  // namespace

World::World() : scenes_(*this) {
  current_ = this;
  Time::live_ = &clock_;
  scenes_.CreateUntitledScene();
}

World::~World() {
  // OnDestroy may create new objects, so this repeats until no root is left.
  while (!objects_.empty()) {
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
      if (!go->transform().Parent() && !go->removed_) roots.push_back(go.get());
    if (roots.empty()) break;
    for (GameObject* root : roots) DestroyNow(*root);
    RemoveDestroyedObjects();
  }
  // Objects go before systems, so component destructors run while the systems still exist.
  objects_.clear();
  systems_.clear();
  // A world created later may have taken over, and its pointers must stay.
  if (current_ == this) {
    current_ = nullptr;
    Time::live_ = nullptr;
  }
}

World& World::Get() {
  if (!current_) {
    std::fputs("engine: no live World\n", stderr);
    std::abort();
  }
  return *current_;
}

World* World::Current() { return current_; }

template <class Hook>
void World::ForEachSystem(Hook&& hook) {
  // The size is read again at each step, so a system appended by a hook runs in the same pass.
  for (std::size_t i = 0; i < systems_.size(); ++i) hook(*systems_[i]);
}

void World::Tick(float dt) {
  clock_.unscaledDeltaTime = dt;
  // The time scale is applied once here; a change during the frame counts from the next one.
  clock_.deltaTime = dt * clock_.timeScale;
  clock_.unscaledTime += dt;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;

  ForEachSystem([](WorldSystem& s) { s.BeginFrame(); });
  if (timeFixedSteps_) {
    auto start = std::chrono::steady_clock::now();
    RunFixedSteps();
    lastFixedStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  } else {
    RunFixedSteps();
  }
  // Starts follow the fixed steps: a component started now gets its first Update in this frame,
  // but its first FixedUpdate in a later one.
  RunStarts();
  RunTickList(kTickUpdate);
  routines_.RunFrameWaits(clock_.time, clock_.unscaledTime, clock_.frameCount);
  ForEachSystem([this](WorldSystem& s) { s.AnimationStep(clock_.deltaTime); });
  RunTickList(kTickLateUpdate);
  // Pending destroys finish before scenes load; the second call handles those that loading itself
  // requests.
  ProcessDestroys();
  scenes_.ProcessPendingLoads();
  ProcessDestroys();
  ForEachSystem([](WorldSystem& s) { s.EndFrame(); });
  CompactTickLists();
}

void World::RunFixedSteps() {
  fixedAccumulator_ += clock_.deltaTime;
  int steps = 0;
  float step = clock_.fixedDeltaTime;
  // The small tolerance keeps rounding from delaying a due step. At step 0.02, a delta of 0.05
  // runs two steps and carries 0.01 over; a delta of 0.5 runs eight and cuts the remaining 0.34 to
  // 0.02.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    clock_.fixedTime += step;
    // While this is set, Time reports the fixed step and fixed time.
    clock_.inFixedStep = true;
    RunTickList(kTickFixedUpdate);
    ForEachSystem([step](WorldSystem& s) { s.FixedStep(step); });
    routines_.RunFixedStepWaits();
    clock_.inFixedStep = false;
  }
  // A long frame drops the steps it could not run instead of spiralling.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
}

void World::RunStarts() {
  // Start may enable further components; they are appended and started in this same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    // The flag is cleared by disabling. A component disabled and enabled again has two entries,
    // and the first one reached uses up the flag.
    if (!c || !c->pendingStart_) continue;
    c->pendingStart_ = false;
    if (!c->enabledState_ || c->started_) continue;
    c->started_ = true;
    Guarded(*c, "Start", [c] { c->Start(); });
    // Start may have disabled its own component; it then joins the tick lists when next enabled.
    if (c->enabledState_) RegisterTicks(*c);
  }
  pendingStart_.clear();
}

void World::RunTickList(TickKind kind) {
  auto& items = ticks_[kind].items;
  // The count is fixed up front, so components registered during the pass wait for the next one.
  // Indexing is needed because registering may reallocate the vector.
  for (std::size_t i = 0, n = items.size(); i < n; ++i) {
    Component* c = items[i];
    if (!c) continue;
    try {
      switch (kind) {
        case kTickUpdate: c->Update(); break;
        case kTickLateUpdate: c->LateUpdate(); break;
        case kTickFixedUpdate: c->FixedUpdate(); break;
      }
    } catch (const std::exception& e) {
      Log::Error("tick of a component on '" + c->Name() + "' threw: " + e.what());
    }
  }
}

void World::RegisterTicks(Component& c) {
  for (unsigned kind = 0; kind < 3; ++kind) {
    // Bit k of the mask asks for list k, so a mask of 5 means lists 0 and 2. A slot of 0 or more
    // means already registered.
    if (!(c.tickMask_ & (1u << kind)) || c.tickSlots_[kind] >= 0) continue;
    c.tickSlots_[kind] = static_cast<int>(ticks_[kind].items.size());
    ticks_[kind].items.push_back(&c);
  }
}

void World::UnregisterTicks(Component& c) {
  for (unsigned kind = 0; kind < 3; ++kind) {
    int slot = c.tickSlots_[kind];
    if (slot < 0) continue;
    // Leaves a hole instead of erasing, so a running pass and the slots of other components stay
    // correct until CompactTickLists.
    ticks_[kind].items[static_cast<std::size_t>(slot)] = nullptr;
    ++ticks_[kind].holes;
    c.tickSlots_[kind] = -1;
  }
}

void World::CompactTickLists() {
  for (auto& list : ticks_) {
    if (list.holes == 0) continue;
    std::erase(list.items, nullptr);
    list.holes = 0;
    int kind = static_cast<int>(&list - ticks_);
    // Erasing shifted the items, so the stored slots must be written again.
    for (std::size_t i = 0; i < list.items.size(); ++i)
      list.items[i]->tickSlots_[kind] = static_cast<int>(i);
  }
}

void World::RefreshComponent(Component& c) {
  if (c.destroyed_) return;
  GameObject& go = c.gameObject();
  // During a build the whole object is queued, once, and its components are refreshed when the
  // build ends.
  if (buildDepth_ > 0) {
    if (!go.lifecycleQueued_) {
      go.lifecycleQueued_ = true;
      buildQueue_.emplace_back(&go);
    }
    return;
  }
  // Awake depends on the object being active, not on the component being enabled.
  if (!c.awoken_ && go.ActiveInHierarchy()) {
    c.awoken_ = true;
    Guarded(c, "Awake", [&c] { c.Awake(); });
  }
  // Evaluated after Awake, which may have disabled or destroyed the component.
  bool wanted = !c.destroyed_ && c.enabled_ && go.ActiveInHierarchy();
  if (wanted && !c.enabledState_) {
    // Set before the callbacks, so a nested refresh does not enable it twice.
    c.enabledState_ = true;
    // Start runs once in a lifetime; a component enabled again goes straight back to ticking.
    if (c.started_) {
      RegisterTicks(c);
    } else if (!c.pendingStart_) {
      c.pendingStart_ = true;
      pendingStart_.emplace_back(&c);
    }
    Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
  } else if (!wanted && c.enabledState_) {
    Disable(c);
  }
}

void World::Disable(Component& c) {
  // The state changes before OnDisable, so a refresh from that callback does not disable it again.
  c.enabledState_ = false;
  c.pendingStart_ = false;
  UnregisterTicks(c);
  c.StopAllRoutines();
  Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
}

void World::RefreshHierarchy(GameObject& object) {
  if (buildDepth_ > 0) {
    if (!object.lifecycleQueued_) {
      object.lifecycleQueued_ = true;
      buildQueue_.emplace_back(&object);
    }
    return;
  }
  // Callbacks below may destroy this object, so it is checked again before its children are
  // visited.
  Ref<GameObject> alive(&object);
  std::vector<Component*> components;
  for (auto& c : object.components_) components.push_back(c.get());
  for (Component* c : components)
    if (alive && !c->destroyed_) RefreshComponent(*c);
  if (!alive) return;
  // A copy, because waking a child may change the list.
  std::vector<Transform*> children = object.transform().Children();
  for (Transform* child : children) RefreshHierarchy(child->gameObject());
}

void World::OnHierarchyChanged(GameObject& object) { RefreshHierarchy(object); }

// Changes scene pointers only; the caller must keep the roots_ lists in step.
void World::MoveToScene(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (Transform* child : object.transform().Children()) MoveToScene(child->gameObject(), scene);
}

World::BuildScope::BuildScope(World& world, Scene* scene)
    : world_(world), previousScene_(world.buildScene_) {
  ++world_.buildDepth_;
  // Without a scene, the one of the enclosing scope stays in force.
  if (scene) world_.buildScene_ = scene;
}

World::BuildScope::~BuildScope() {
  // Restored before EndBuild, so objects created by waking components no longer land in the
  // finished scope's scene.
  world_.buildScene_ = previousScene_;
  if (--world_.buildDepth_ == 0) world_.EndBuild();
}

void World::EndBuild() {
  // Objects wake in creation order; one woken earlier may queue more.
  for (std::size_t i = 0; i < buildQueue_.size(); ++i) {
    GameObject* go = buildQueue_[i].Get();
    if (!go) continue;
    // Cleared first, so a change made while waking can queue the object again.
    go->lifecycleQueued_ = false;
    RefreshHierarchy(*go);
  }
  buildQueue_.clear();
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& go = *owned;
  objects_.push_back(std::move(owned));
  // The parent's scene comes first, then the scene being built, then the active one.
  Scene* scene = parent ? parent->gameObject().GetScene()
                        : (buildScene_ ? buildScene_ : scenes_.ActiveScene());
  go.scene_ = scene;
  Transform& t = go.transform();
  // Linked directly rather than through SetParent: a new object has no world pose to preserve.
  t.parent_ = parent;
  (parent ? parent->children_ : scene->roots_).push_back(&t);
  RefreshHierarchy(go);
  return go;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  // No component wakes until the builder is done. The scope closes on return, so the root comes
  // back awake unless an outer scope is open.
  BuildScope scope(*this);
  GameObject& root = CreateGameObject(prefab.name, parent);
  if (prefab.build) prefab.build(root);
  return root;
}

GameObject& World::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  BuildScope scope(*this);
  GameObject& root = CreateGameObject(prefab.name, parent);
  // The pose is in world space even under a parent, and is set before the builder and Awake can
  // read it.
  root.transform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(root);
  return root;
}

// Only marks and queues. Until ProcessDestroys runs, the object keeps ticking and can still be
// found.
void World::Destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (&component == &component.gameObject().transform()) {
    Log::Error("a transform cannot be destroyed on its own ('" + component.Name() + "')");
    return;
  }
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  pendingDestroyComponents_.emplace_back(&component);
}

// The reference is dangling after this call when the object belongs to this world.
void World::DestroyImmediate(GameObject& object) {
  DestroyNow(object);
  RemoveDestroyedObjects();
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The whole tree is kept, not just the given object, because scenes list roots only.
  Transform& root = object.transform().Root();
  Scene& kept = scenes_.DontDestroyOnLoadScene();
  if (root.gameObject().GetScene() == &kept) return;
  // Must come before MoveToScene, which overwrites the scene pointer used to find the old list.
  std::erase(root.gameObject().GetScene()->roots_, &root);
  kept.roots_.push_back(&root);
  MoveToScene(root.gameObject(), kept);
}

void World::ProcessDestroys() {
  // OnDisable and OnDestroy may queue more, so this runs until both lists stay empty.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* go = ref.Get()) DestroyNow(*go);
  }
  RemoveDestroyedObjects();
}

void World::DestroyNow(GameObject& root) {
  std::vector<GameObject*> subtree;
  root.VisitHierarchy(true, [&](const GameObject& go) {
    subtree.push_back(const_cast<GameObject*>(&go));
    return false;
  });
  // The whole subtree is marked and disabled before the first OnDestroy. The destroyed_ mark stops
  // RefreshComponent from enabling anything again from a callback.
  for (GameObject* go : subtree) {
    go->destroyPending_ = true;
    for (auto& c : go->components_) {
      c->destroyed_ = true;
      if (c->enabledState_) Disable(*c);
    }
  }
  // A component that never woke gets no OnDestroy.
  for (GameObject* go : subtree)
    for (auto& c : go->components_)
      if (c->awoken_) Guarded(*c, "OnDestroy", [&c] { c->OnDestroy(); });
  Transform& t = root.transform();
  // Only the top is unlinked; links inside the subtree remain until its objects are freed.
  std::erase(t.parent_ ? t.parent_->children_ : root.scene_->roots_, &t);
  t.parent_ = nullptr;
  GameObject::HierarchyChanged();
  // From here searches skip these objects; RemoveDestroyedObjects frees them, so several trees can
  // share one sweep.
  for (GameObject* go : subtree) go->removed_ = true;
  objectsRemoved_ = true;
}

void World::DestroyComponentNow(Component& c) {
  c.destroyed_ = true;
  if (c.enabledState_) Disable(c);
  if (c.awoken_) Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
  auto& list = c.gameObject().components_;
  // Frees the component, so c must not be used after this.
  std::erase_if(list, [&c](const auto& owned) { return owned.get() == &c; });
}

void World::RemoveDestroyedObjects() {
  if (!objectsRemoved_) return;
  objectsRemoved_ = false;
  std::erase_if(objects_, [](const auto& go) { return go->removed_; });
}

void World::DestroySceneObjects(Scene& scene) {
  // A copy, because DestroyNow erases each root from scene.roots_.
  std::vector<Transform*> roots = scene.roots_;
  for (Transform* root : roots) DestroyNow(root->gameObject());
  RemoveDestroyedObjects();
}

bool World::Findable(const GameObject& go, bool includeInactive) {
  if (go.removed_) return false;
  return includeInactive || go.ActiveInHierarchy();
}

// Scans in creation order, so the oldest active match wins, at a cost that grows with the number
// of objects.
GameObject* World::FindGameObjectWithTag(std::string_view tag) const {
  for (const auto& go : objects_)
    if (Findable(*go, false) && go->CompareTag(tag)) return go.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& go : objects_)
    if (Findable(*go, false) && go->CompareTag(tag)) found.push_back(go.get());
  return found;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& go : objects_)
    if (Findable(*go, false) && go->Name() == name) return go.get();
  return nullptr;
}

}  // namespace engine
