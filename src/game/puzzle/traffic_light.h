// TrafficLight: the board's traffic-light prop. Now and then a light
// flickers grey for a second or the prop turns slightly; a tap turns it,
// at most once per 2 s.
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_handler.h"

namespace engine {
class Animator;
}

namespace game::puzzle {

class TrafficLight : public engine::Component, public engine::IPointerHandler {
 public:
  static constexpr const char* slightRotationTriggerId = "Slight Rotation Trigger";
  static constexpr const char* tapRotationTriggerId = "Tap Rotation Trigger";

  engine::Ref<engine::GameObject> topColoredLight, middleColoredLight, bottomColoredLight;
  engine::Ref<engine::GameObject> topGrayLight, middleGrayLight, bottomGrayLight;
  float lastTimeLightFlicked = 0;
  float lastTimeSlightRotation = 0;
  float lastTimeTap = -1000;
  engine::Ref<engine::Animator> animator;
  int TapsTriggered() const { return taps_; }

  void Tap();
  void Update() override;
  void OnPointerClick(const engine::PointerEventData&) override { Tap(); }

 private:
  engine::Routine Flicker(engine::Ref<engine::GameObject> colored, engine::Ref<engine::GameObject> gray);
  void Trigger(const char* name);
  int taps_ = 0;
};

}  // namespace game::puzzle
