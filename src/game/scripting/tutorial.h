// Scripted tutorials of a zoo scene. A Tutorial takes the keeper to its start
// marker, remembers where the keeper came from on its return marker and fires
// its start events; ending it brings the keeper back and fires its completion
// events. TutorialManger starts and ends them by index and shows the adoption
// tutorial panel until that tutorial is done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "game/core/instance.h"

namespace engine {
class Scene;
}

namespace game {

class Tutorial : public engine::Component {
 public:
  int Id = 0;
  std::string TutorialName;
  engine::SceneEvent<> On_Tutorial_Start;
  engine::SceneEvent<> On_Tutorial_Complete;
  engine::Ref<engine::Transform> TutorialStart_PlayerPos;  // optional
  engine::Ref<engine::Transform> TutorialEnd_PlayerPos;    // required: the return marker

  void StartTurtorial();
  void EndTutorial();
  void SetStartPlayerPos(engine::Transform* position) { TutorialStart_PlayerPos = position; }
  void TutorialDialogurEndPositionSet();
  void PlayButtonAssignEvents();

  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  engine::Vector3 PlayerCurrentPos{0, 0, 0};
};

class TutorialManger : public engine::Component, public LookupInstance<TutorialManger> {
 public:
  std::vector<engine::Ref<Tutorial>> Tutorials;
  engine::Ref<engine::GameObject> AdoptionTutorialPanel;

  void Awake() override { ClaimInstance(this); }
  void Start() override;

  void StartTuttorial(int Index);
  void EndTutorial(int Index);

 private:
  Tutorial* At(int index) const;
};

}  // namespace game
