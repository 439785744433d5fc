// SceneEvent: the callbacks a scene's data wires to an event ("on click", "on
// enter", "on complete"). Invoked in order; code may add a listener or remove
// them all. Listeners added during an invocation run from the next one on.
#pragma once

#include <functional>

#include "engine/core/callback_list.h"

namespace engine {

template <class... Args>
class SceneEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    list_.Add(Callback<void(Args...)>(&list_, std::move(listener)));
  }
  // A listener its owner can take back alone: `owner` names it.
  void AddListener(const void* owner, Listener listener) {
    list_.Add(Callback<void(Args...)>(owner, std::move(listener)));
  }
  // Removes the last listener added under `owner`.
  void RemoveListener(const void* owner) { list_.Remove(Callback<void(Args...)>(owner, nullptr)); }
  void RemoveAllListeners() { list_.Clear(); }
  void Invoke(Args... args) const { list_.Invoke(args...); }
  std::size_t ListenerCount() const { return list_.Size(); }

 private:
  CallbackList<void(Args...)> list_;
};

}  // namespace engine
