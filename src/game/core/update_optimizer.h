// The contract of a component that is ticked by the scene's GameManager instead
// of by the engine: it adds its TickUpdate to a GameManager list and removes it
// again. Registration looks the manager up each time and does nothing without
// one (a scene being torn down).
#pragma once

namespace game {

class IUpdateOptimizer {
 public:
  virtual ~IUpdateOptimizer() = default;
  virtual void AddUpdate() = 0;
  virtual void RemoveUpdate() = 0;
  virtual void TickUpdate() = 0;
};

class IFixedUpdateOptimizer {
 public:
  virtual ~IFixedUpdateOptimizer() = default;
  virtual void AddFixedUpdate() = 0;
  virtual void RemoveFixedUpdate() = 0;
  virtual void FixedTickUpdate() = 0;
};

}  // namespace game
