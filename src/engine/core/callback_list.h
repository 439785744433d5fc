// CallbackList<Sig>: a multicast list of callbacks. Adding appends (duplicates
// allowed), removing deletes the last equal entry, and a call pass runs on the
// list as it was when the pass began. Snapshots are shared, not copied: a list
// is copied only when it is changed while a pass holds it. A callback may
// carry a liveness test: a pass skips it once dead, RemoveDead drops it.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// Identity of a callback: the target object plus the operation on it.
struct CallbackKey {
  const void* target = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 16> method{};

  friend bool operator==(const CallbackKey& a, const CallbackKey& b) {
    return a.target == b.target && a.method == b.method &&
           (a.type == b.type || (a.type && b.type && *a.type == *b.type));
  }
};

template <class Sig>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  // A member function bound to its object; equal to any other binding of the
  // same object and function.
  template <class C, class M>
  Callback(C* object, M C::*method)
      : function_([object, method](Args... args) -> R {
          return (object->*method)(std::forward<Args>(args)...);
        }) {
    static_assert(sizeof(method) <= sizeof(key_.method));
    key_.target = object;
    key_.type = &typeid(M C::*);
    std::memcpy(key_.method.data(), &method, sizeof(method));
  }
  // A free function or lambda with an explicit identity; `alive`, when given,
  // says whether the callback still has something to act on.
  Callback(const void* identity, std::function<R(Args...)> function,
           std::function<bool()> alive = {})
      : function_(std::move(function)), alive_(std::move(alive)) {
    key_.target = identity;
  }

  R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }
  bool Alive() const { return !alive_ || alive_(); }
  const CallbackKey& Key() const { return key_; }
  explicit operator bool() const { return static_cast<bool>(function_); }

 private:
  std::function<R(Args...)> function_;
  std::function<bool()> alive_;
  CallbackKey key_;
};

template <class Sig>
class CallbackList;

template <class R, class... Args>
class CallbackList<R(Args...)> {
 public:
  using Entry = Callback<R(Args...)>;

  void Add(Entry callback) { Writable().push_back(std::move(callback)); }

  void Remove(const Entry& callback) {
    if (!entries_) return;
    for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
      if (it->Key() == callback.Key()) {
        std::size_t index = entries_->size() - 1 - static_cast<std::size_t>(it - entries_->rbegin());
        auto& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        if (list.empty()) entries_.reset();
        return;
      }
    }
  }

  CallbackList& operator+=(Entry callback) {
    Add(std::move(callback));
    return *this;
  }
  CallbackList& operator-=(const Entry& callback) {
    Remove(callback);
    return *this;
  }

  void Invoke(Args... args) const {
    if (!entries_) return;
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    for (const Entry& entry : *snapshot)
      if (entry.Alive()) entry(args...);
  }
  // Drops the callbacks whose target is gone.
  void RemoveDead() {
    if (!entries_) return;
    bool any = false;
    for (const Entry& e : *entries_) any = any || !e.Alive();
    if (!any) return;
    auto& list = Writable();
    std::erase_if(list, [](const Entry& e) { return !e.Alive(); });
    if (list.empty()) entries_.reset();
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  bool Empty() const { return !entries_; }
  std::size_t Size() const { return entries_ ? entries_->size() : 0; }
  int Count(const Entry& callback) const {
    int n = 0;
    if (entries_)
      for (const Entry& e : *entries_) n += e.Key() == callback.Key();
    return n;
  }
  void Clear() { entries_.reset(); }

 private:
  // The list to change: shared with a running pass, it is copied first.
  std::vector<Entry>& Writable() {
    if (!entries_) {
      entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
      entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    }
    return *entries_;
  }

  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace engine
