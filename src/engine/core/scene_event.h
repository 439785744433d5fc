// SceneEvent: the callbacks a scene's data wires to an event ("on click", "on
// enter", "on complete"). Invoked in order; code may add a listener or remove
// them all. Listeners added during an invocation run from the next one on.
// Bind an object's method with AddListener(target, &T::Method, bound...): the
// listener drops itself once the target is destroyed. object_actions.h adds
// the stock show / hide / toggle listeners.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/callback_list.h"
#include "engine/core/object.h"

namespace engine {

// A listener tied to one object: it runs only while that object lives.
struct ObjectAction {
  Ref<Object> target;
  std::function<void()> run;
};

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
  // target->method(bound..., event arguments...), or target->method(bound...)
  // when the method takes only the bound values. Named by `target` for
  // RemoveListener; dropped at the first invocation after the target died.
  template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method> && std::is_base_of_v<Object, T>
  void AddListener(const Ref<T>& target, Method method, Bound&&... bound) {
    Ref<Object> guard = target;
    auto call = [target, method, values = std::make_tuple(std::forward<Bound>(bound)...)](
                    Args... args) {
      std::apply(
          [&](const auto&... fixed) {
            if constexpr (std::is_invocable_v<Method, T*, const std::decay_t<Bound>&..., Args...>)
              std::invoke(method, target.Get(), fixed..., args...);
            else
              std::invoke(method, target.Get(), fixed...);
          },
          values);
    };
    list_.Add(Callback<void(Args...)>(target.Get(), std::move(call),
                                      [guard] { return static_cast<bool>(guard); }));
  }
  template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method> && std::is_base_of_v<Object, T>
  void AddListener(T* target, Method method, Bound&&... bound) {
    AddListener(Ref<T>(target), method, std::forward<Bound>(bound)...);
  }
  template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method> && std::is_base_of_v<Object, T>
  void AddListener(T& target, Method method, Bound&&... bound) {
    AddListener(Ref<T>(&target), method, std::forward<Bound>(bound)...);
  }
  void AddListener(ObjectAction action) {
    Ref<Object> guard = action.target;
    list_.Add(Callback<void(Args...)>(
        action.target.Get(), [run = std::move(action.run)](Args...) { run(); },
        [guard] { return static_cast<bool>(guard); }));
  }

  // Removes the last listener added under `owner` (or bound to that target).
  void RemoveListener(const void* owner) { list_.Remove(Callback<void(Args...)>(owner, nullptr)); }
  void RemoveAllListeners() { list_.Clear(); }
  void Invoke(Args... args) const {
    list_.Invoke(args...);
    list_.RemoveDead();
  }
  // Counts listeners whose target is gone until the next invocation drops them.
  std::size_t ListenerCount() const { return list_.Size(); }

 private:
  mutable CallbackList<void(Args...)> list_;
};

}  // namespace engine
