// Conditions: shared configuration that the conditional triggers ask whether
// they may run, and tell once they did. A preference condition holds until its
// key is set; a tracking condition holds once its key reads 1.
#pragma once

#include <string>

namespace game {

class Condition {
 public:
  virtual ~Condition() = default;
  virtual bool CheckCondtion() const { return false; }
  virtual void SetConditionTrue() {}
  virtual void SetCondtionFalse() {}
};

class PrefCondition : public Condition {
 public:
  std::string PrefName;
  bool CheckCondtion() const override;
  void SetConditionTrue() override;
};

class TrackingCondition : public Condition {
 public:
  std::string PrefName;
  bool CheckCondtion() const override;
};

}  // namespace game
