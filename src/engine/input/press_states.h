// PressStates<K>: held / pressed-this-frame / released-this-frame for a set of
// buttons or keys. A press and a release between two frames both show in the
// next frame; EndFrame clears the "this frame" flags.
#pragma once

#include <map>

namespace engine {

template <class K, class Less = std::less<>>
class PressStates {
 public:
  void Press(const K& key) {
    State& s = states_[key];
    if (s.held) return;
    s.held = true;
    s.down = true;
  }
  void Release(const K& key) {
    auto it = states_.find(key);
    if (it == states_.end() || !it->second.held) return;
    it->second.held = false;
    it->second.up = true;
  }
  template <class Q>
  bool Held(const Q& key) const { return Get(key).held; }
  template <class Q>
  bool Down(const Q& key) const { return Get(key).down; }
  template <class Q>
  bool Up(const Q& key) const { return Get(key).up; }
  void EndFrame() {
    for (auto& [key, s] : states_) s.down = s.up = false;
  }
  void ReleaseAll() {
    for (auto& [key, s] : states_)
      if (s.held) s.held = false, s.up = true;
  }

 private:
  struct State {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  template <class Q>
  const State& Get(const Q& key) const {
    static const State none;
    auto it = states_.find(key);
    return it == states_.end() ? none : it->second;
  }
  std::map<K, State, Less> states_;
};

}  // namespace engine
