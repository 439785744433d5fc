// The per-cut-scene components. TimelineController launches a timeline
// (binding the "Player" and "Camera" tracks first); TimelineEvents hands the
// player, its cameras and NPCs to the timeline while its object is enabled and
// back when disabled; IntroEvents does the same for the intro's cameras;
// TimelinePlayerSet aims a cut-scene camera at the current character.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class PlayableDirector;
class VirtualCamera;
}  // namespace engine

namespace game {

class TimelineHandler;

class TimelineController : public engine::Component {
 public:
  bool SetPlayer = true;
  engine::Ref<engine::PlayableDirector> playableDirector;

  void Play();
  void PlayerSet();
};

class TimelineEvents : public engine::Component {
 public:
  bool SkipAble = false;
  engine::Ref<engine::GameObject> Cameras;
  std::vector<engine::Ref<TimelineHandler>> OtherCharacters;
  engine::SceneEvent<> OnTimelineStart;
  engine::SceneEvent<> OnTimelineEnd;
  bool ActivePlayer = false;
  bool UsePlayer = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void ShowPlayerBody(bool show);
};

class IntroEvents : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Cameras;
  engine::SceneEvent<> OnTimelineStart;
  engine::SceneEvent<> OnTimelineEnd;

  void OnEnable() override;
  void OnDisable() override;
};

class TimelinePlayerSet : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> Camera;
  std::vector<engine::Ref<engine::Transform>> Targets;
  bool LookAt = false;
  bool Follow = false;

  void Start() override;
};

// Marks the animals a timeline drives; it has no behaviour of its own.
class AnimalTimelinesHandler : public engine::Component {};

}  // namespace game
