// Small scene components whose only job is to read or write one configured
// preference key: show or hide an object by a stored value, run a first-time
// event, store a value, bring the selected character to the front.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/core/checkpoint_data.h"

namespace game {

enum class PrefType { Int = 0, Float = 1 };
enum class PrefCheckParameters {
  GreaterThan = 0,
  LessThan = 1,
  EqualTo = 2,
  GreaterThanEqualTo = 3,
  LessThanEqualTo = 4
};

class CheckPrefForSceneObject : public engine::Component {
 public:
  std::string PrefToCheck;
  float ValueToCheck = 0;
  PrefType Pref_Type = PrefType::Int;
  PrefCheckParameters Condition = PrefCheckParameters::GreaterThan;
  bool DeactivateObject = false;

  void Start() override { Init(); }
  void Init();
};

class PrefConditionCheck : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ObjectToControl;
  std::string Pref;
  bool DeactivateOnPrefset = false;
  bool ActivateOnPrefset = false;  // kept for scene data; not consulted
  bool UseChapterData = false;
  std::shared_ptr<CheckpointScriptableData> ZooCh1Data;

  void Awake() override;
  void PrefSet(bool state);
};

class TutorialPrefCheck : public engine::Component {
 public:
  std::string Pref;
  engine::SceneEvent<> IfFirstTime;

  void Check();
  void ChangeStatus(int status);
};

class SetPRefOfObject : public engine::Component {
 public:
  std::string Pref;
  bool DeactivateSceneObject = false;

  void SetPref(int val);
};

class CharacterPrefCheck : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Characters;

  void Awake() override;
};

}  // namespace game
