// GraphicsSettingsManager: the quality buttons of the settings panel. The
// stored level (default 1, clamped to the levels there are) is applied on the
// first frame; a press stores and applies another and shows FakeLoading.
// SceneTemp: a plain scene loader for buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

class GraphicsSettingsManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> FakeLoading;
  // One per quality level; child 0 of each marks the selected one.
  std::vector<engine::Ref<engine::Button>> SettingButtons;

  void Start() override;
  void SaveGraphicsSettings(int index);
  static int StoredLevel();

 private:
  void ApplyAndShow();
};

class SceneTemp : public engine::Component {
 public:
  void LoadScene(const std::string& str);
};

}  // namespace game
