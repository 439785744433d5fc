// LevelSelection: the older level list. Buttons up to the stored "UnlockLevel"
// (capped at the last) are unlocked: interactable, child 0 (the open look)
// shown and child 1 (the lock) hidden. Playing a level stores it under
// "Activity" and loads the zoo with the progress bar.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
class AsyncOperation;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelSelection : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::Image> loadingSlider;
  std::vector<engine::Ref<engine::Button>> levels;
  int unlockLevelNum = 0;
  std::shared_ptr<engine::AsyncOperation> asynLoading;
  engine::AudioClipPtr ButtonSound;
  std::string RateUsLink;

  void Start() override;
  void PressButton();
  void BackButton();
  void PlayLevel(int levelnumber);
  void ShowAds() {}
  void ShowRewarded() {}
  void RateUsWithLink() {}

 private:
  void Unlock(engine::Button& button);
};

}  // namespace game
