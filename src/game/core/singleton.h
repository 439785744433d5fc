// Singleton<T>: a component that must exist exactly once and outlive scene
// loads. Instance() finds it among the loaded objects or creates it on an
// object kept across loads; once one has been destroyed (the game is quitting)
// it is never created again and Instance() returns nothing.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (applicationIsQuitting_) {
      engine::Log::Warning("[Singleton] Instance '" + TypeName() +
                           "' already destroyed on application quit. Won't create again - "
                           "returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(lock_);
    if (instance_) return instance_.Get();
    engine::World& world = engine::World::Get();
    instance_ = world.FindObjectOfType<T>();
    if (world.FindObjectsOfType<T>().size() > 1) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 "
          "singleton! Reopenning the scene might fix it.");
      return instance_.Get();
    }
    if (!instance_) {
      engine::GameObject& holder = world.CreateGameObject("~" + TypeName());
      instance_ = holder.AddComponent<T>();
      world.DontDestroyOnLoad(holder);
      engine::Log::Info("[Singleton] An instance of " + TypeName() +
                        " is needed in the scene, so '" + holder.Name() +
                        "' was created with DontDestroyOnLoad.");
    } else {
      engine::Log::Info("[Singleton] Using instance already created: " +
                        instance_->gameObject().Name());
    }
    return instance_.Get();
  }

  void OnDestroy() override { applicationIsQuitting_ = true; }

  // Tests start each world afresh.
  static void ResetForTests() { applicationIsQuitting_ = false; }

 private:
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(T).name();
    std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
  }

  static inline engine::Ref<T> instance_;
  static inline std::mutex lock_;
  static inline bool applicationIsQuitting_ = false;
};

}  // namespace game
