// The enclosure progress tracker: ProgressData rates one enclosure by five
// milestones (bought, first adoption, feeding station, fed once, all adopted);
// EnclosureProgressBarHandler pops up a bar with that rating when the player
// reaches an enclosure, polls it once a second while shown, and fills the
// larger progress panel with its two travel buttons (set a path, teleport).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace engine {
class Button;
class TweenAnimation;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AnimalEnlosureObjects;

struct ProgressData {
  std::string name;
  engine::Ref<AnimalEnlosureObjects> enclosureData;
  float progressSteps = 5;
  bool useCustomUI = false;
  engine::Ref<engine::Slider> sliderUI;
  engine::Ref<engine::Text> progressText;
  bool enclosureUnlocked = false;
  bool firstAdoption = false;
  bool feedingStationUnlocked = false;
  bool animalFedOnce = false;
  bool allAnimalsAdopted = false;
  float currentProgress = 0;

  void CheckCurrentProgress();
  // The five milestones in check-mark order.
  std::vector<bool> Milestones() const;
};

class EnclosureProgressBarHandler : public engine::Component {
 public:
  static constexpr int kMilestones = 5;
  static constexpr int kTeleportFee = 100;

  std::vector<ProgressData> allEnclosureProgressData;
  std::vector<engine::Ref<engine::GameObject>> checkboxesProgressPanel;
  engine::Ref<engine::GameObject> objAndQuestPanel;
  engine::Ref<engine::GameObject> progressPanel_UI;
  engine::Ref<engine::Image> animalImageProgressPanel;
  engine::Ref<engine::Slider> sliderProgressPanel;
  engine::Ref<engine::Text> enclosureNameProgressPanelText;
  engine::Ref<engine::Text> progressPanelText;
  engine::Ref<engine::Text> teleportLocationText;
  engine::Ref<engine::Text> pathSetAlertText;
  engine::Ref<engine::Button> setPathButton;
  engine::Ref<engine::Button> teleportButton;
  ProgressData enclosureProgressData;
  engine::Ref<engine::GameObject> progressBarUI;
  engine::Ref<engine::Image> animalImage;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Text> enclosureNameText;
  engine::Ref<engine::Text> progressPercentageText;
  std::vector<engine::Ref<engine::GameObject>> checkboxes;
  engine::Ref<engine::TweenAnimation> progressBarAnim;
  engine::Ref<engine::TweenAnimation> dropdownDetailsAnim;
  engine::Ref<engine::TweenAnimation> buttonAnim;

  void Start() override;

  void InitializeProgressBar(AnimalEnlosureObjects* enclosure_data);
  void InitializeProgressSelected(int index);
  void InitializeProgressPanel();
  void ShowDetails();
  void ShowProgressBar(bool state);

  bool IsShowingProgressBar() const { return showingProgressBar; }
  bool IsShowingDropdown() const { return showingDropdown; }
  int CheckBinary() const { return checkBinary; }

  // Reports check-mark lists without five entries; true when sound.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  void ClearDisplay();
  void ShowCurrentRecord();
  int RefreshCheckMarks();
  void TeleportTo(int index);
  engine::Routine AnimateSlider();
  engine::Routine Poll();
  engine::Routine CloseLater();
  void PlayBarAnimation(bool forwards);
  void PlayDetailsAnimation(bool forwards);

  int checkBinary = 0;
  bool showingDropdown = false;
  bool showingProgressBar = false;
  engine::RoutineHandle closeTimer_;
  engine::RoutineHandle poll_;
  engine::RoutineHandle sliderAnimation_;
};

}  // namespace game
