// AnimalEscapeUIController: the mode's own controls: sound on and off (kept
// under "Sound"), the pause panel, the time scale, and leaving for another
// scene behind a loading bar.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"

namespace game::puzzle {

class AnimalEscapeUIController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PausePanel;
  engine::Ref<engine::GameObject> soundOn, soundOff;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::Image> LoadingSlider;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::GameObject> Initializer;

  void Start() override;
  void SceneLoadSimple(const std::string& scene);
  void SetAudio(bool state);
  void PauseGame();
  void SetTimeScale(float time);

 private:
  engine::Routine FollowLoad();
};

}  // namespace game::puzzle
