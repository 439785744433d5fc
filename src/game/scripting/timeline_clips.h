// The game's clip kinds for timelines. TransformTweenBehaviour moves and turns
// the bound transform from a start to an end location along one of four curves;
// SubtitleBehaviour shows a line of text (colour, size, background) on the
// bound subtitle panel while its clip plays; StandardMaterialEmissionBehaviour
// lights a material of the bound renderer. Each *Clip is the data a timeline
// file holds; the graph start makes one behaviour per clip from it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/timeline/timeline_clip.h"
#include "engine/tween/animation_curve.h"

namespace engine {
class Transform;
}

namespace game {

class TransformTweenBehaviour : public engine::ClipBehaviour {
 public:
  enum class TweenType { Linear = 0, Deceleration = 1, Harmonic = 2, Custom = 3 };

  engine::Ref<engine::Transform> startLocation;
  engine::Ref<engine::Transform> endLocation;
  bool tweenPosition = true;
  bool tweenRotation = true;
  TweenType tweenType = TweenType::Linear;
  float customStartingSpeed = 0;
  float customEndingSpeed = 0;
  float inverseDuration = 0;
  engine::Vector3 startingPosition{0, 0, 0};
  engine::Quaternion startingRotation{1, 0, 0, 0};
  engine::AnimationCurve currentCurve;
  engine::AnimationCurve m_LinearCurve{{{0, 0, 0, 1}, {1, 1, 1, 0}}};
  engine::AnimationCurve m_DecelerationCurve{{{0, 0, 0, kHalfPi}, {1, 1, 0, 0}}};
  engine::AnimationCurve m_HarmonicCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
  engine::AnimationCurve m_CustomCurve;

  static constexpr float kHalfPi = 1.5707964f;

  bool OnGraphStart(const engine::TimelineClip& clip, std::string& error) override;
  void ProcessFrame(const engine::ClipFrame& frame) override;

 private:
  bool haveStart_ = false;
};

class SubtitleBehaviour : public engine::ClipBehaviour {
 public:
  engine::Color color{1, 1, 1, 1};
  int fontSize = 14;
  std::string text;
  std::string Background;

  void ProcessFrame(const engine::ClipFrame& frame) override;
  void OnClipExit(engine::Object* binding) override;
};

class StandardMaterialEmissionBehaviour : public engine::ClipBehaviour {
 public:
  int materialIndex = 0;
  engine::Color color{1, 1, 1, 1};
  bool materialIndicesMatch = true;

  void ProcessFrame(const engine::ClipFrame& frame) override;
  void OnClipExit(engine::Object* binding) override;
};

// A clip asset that hands each clip a copy of its template behaviour.
template <class Behaviour, unsigned ClipCapsValue = engine::kClipCapsNone>
class TemplateClip : public engine::ClipAsset {
 public:
  Behaviour Template;
  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() const override {
    return std::make_unique<Behaviour>(Template);
  }
  unsigned Caps() const override { return ClipCapsValue; }
};

using TransformTweenClip = TemplateClip<TransformTweenBehaviour>;
using SubtitleClip = TemplateClip<SubtitleBehaviour, engine::kClipCapsBlending>;
using StandardMaterialEmissionClip = TemplateClip<StandardMaterialEmissionBehaviour>;

}  // namespace game
