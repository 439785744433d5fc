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
  void RemoveAllListeners() { list_.Clear(); }
  void Invoke(Args... args) const { list_.Invoke(args...); }
  std::size_t ListenerCount() const { return list_.Size(); }

 private:
  CallbackList<void(Args...)> list_;
};

}  // namespace engine
