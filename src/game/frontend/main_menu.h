// MainMenu: the menu after the splash: sound on/off, rating, more games, the
// privacy policy, the first-time pointer to Play and the scene buttons (their
// targets are scene data), loading with a progress bar. The developer cash,
// gems and time handlers do something only in a development build.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace game {

class MainMenu : public engine::Component {
 public:
  std::string PrivacyPolicyLink;
  engine::Ref<engine::Image> LoadingSlider;
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> soundOn;
  engine::Ref<engine::GameObject> soundOff;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::AudioClipPtr ButtonSound;
  int unlockLevelNum = 0;
  engine::Ref<engine::GameObject> Inhouse;
  engine::Ref<engine::GameObject> settingPanel;
  engine::Ref<engine::GameObject> TutorialPlay;

  void Start() override;

  void SceneLoad(const std::string& scene);
  void SceneLoadSimple(const std::string& scene);
  void Sound(float value);
  void MoreGames();
  void ShowAdds();
  void DeviceChecker() {}
  void GoogleAnalytic(const std::string& Msg);
  void SelectCharacter(int index);
  void PressButton();
  void AddCash(int amount);
  void AddGems(int amount);
  void RateUs();
  void TimeSet(float value);
  void Open_PrivacyPolicy();

 private:
  void ShowSoundButtons(bool on);
};

}  // namespace game
