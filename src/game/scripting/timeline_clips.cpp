/*
 * Drives bound scene objects from timeline clips, one ProcessFrame at a time. The frame's binding
 * is resolved to a game object first, and a binding that gives none is skipped. The tween prepares
 * its curve and time scale at graph start and then reads them every frame, while the subtitle and
 * emission clips keep no state and undo their effect in OnClipExit.
 */
#include "game/scripting/timeline_clips.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/fx/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

namespace {

// A binding may be a game object or one of its components; both lead to the same object, and null
// or another kind gives null.
engine::GameObject* BoundObject(engine::Object* binding) {
  if (auto* go = dynamic_cast<engine::GameObject*>(binding)) return go;
  if (auto* c = dynamic_cast<engine::Component*>(binding)) return &c->gameObject();
  return nullptr;
}

// The value is never below a millionth of itself, so the fixed floor of about 9.4e-38 decides: 0
// is caught, 0.001 s is not.
bool ApproximatelyZero(double duration) {
  const double a = std::abs(duration);
  return a < std::max(1e-6 * a, 8.0 * std::numeric_limits<float>::min());
}

}  // namespace

bool TransformTweenBehaviour::OnGraphStart(const engine::TimelineClip& clip, std::string& error) {
  if (ApproximatelyZero(clip.duration)) {
    error = "A TransformTween cannot have a duration of zero.";
    return false;
  }
  // Must follow the zero check. A 2 s clip gives 0.5, so local time 0.5 s becomes progress 0.25.
  inverseDuration = static_cast<float>(1 / clip.duration);
  m_CustomCurve = engine::AnimationCurve(
      {{0, 0, -customStartingSpeed * kHalfPi, customStartingSpeed * kHalfPi},
       {1, 1, customEndingSpeed * kHalfPi, customEndingSpeed * kHalfPi}});
  switch (tweenType) {
    case TweenType::Linear: currentCurve = m_LinearCurve; break;
    case TweenType::Deceleration: currentCurve = m_DecelerationCurve; break;
    case TweenType::Harmonic: currentCurve = m_HarmonicCurve; break;
    case TweenType::Custom: currentCurve = m_CustomCurve; break;
  }
  // Cleared so that a restarted graph captures a new start instead of reusing the last run's.
  haveStart_ = false;
  if (startLocation) {
    startingPosition = startLocation->Position();
    startingRotation = startLocation->Rotation();
    haveStart_ = true;
  }
  return true;
}

void TransformTweenBehaviour::ProcessFrame(const engine::ClipFrame& frame) {
  engine::GameObject* go = BoundObject(frame.binding);
  if (!go || !endLocation) return;
  engine::Transform& t = go->transform();
  // Without a start location the tween starts where the object stands.
  if (!haveStart_) {
    // Captured once, because the object moves from this frame on and reading it again would make
    // the tween chase its own result.
    startingPosition = t.Position();
    startingRotation = t.Rotation();
    haveStart_ = true;
  }
  const float s = std::clamp(static_cast<float>(frame.localTime) * inverseDuration, 0.0f, 1.0f);
  // Clip weight scales progress along the path: a curve value of 0.5 at weight 0.5 puts the object
  // a quarter of the way. The end location is read each frame, so a moving target is followed.
  const float f = currentCurve.Evaluate(s) * frame.weight;
  if (tweenPosition) t.SetPosition(startingPosition + (endLocation->Position() - startingPosition) * f);
  if (tweenRotation) t.SetRotation(glm::slerp(startingRotation, endLocation->Rotation(), f));
}

void SubtitleBehaviour::ProcessFrame(const engine::ClipFrame& frame) {
  engine::GameObject* panel = BoundObject(frame.binding);
  if (!panel) return;
  if (!panel->ActiveSelf()) panel->SetActive(true);
  if (auto* label = panel->GetComponentInChildren<engine::Text>(true)) {
    label->text = text;
    label->color = {color.r, color.g, color.b, color.a * frame.weight};
    label->fontSize = static_cast<float>(fontSize);
  }
  if (auto* background = panel->GetComponent<engine::Image>()) {
    background->sprite = Background;
    // The weight is capped at 1 and the backdrop peaks at 0.75 alpha, so weight 0.5 gives 0.375.
    background->color.a = std::min(1.0f, frame.weight) * 0.75f;
  }
}

void SubtitleBehaviour::OnClipExit(engine::Object* binding) {
  engine::GameObject* panel = BoundObject(binding);
  if (!panel) return;
  if (auto* label = panel->GetComponentInChildren<engine::Text>(true)) label->text.clear();
  panel->SetActive(false);
}

void StandardMaterialEmissionBehaviour::ProcessFrame(const engine::ClipFrame& frame) {
  engine::GameObject* go = BoundObject(frame.binding);
  auto* renderer = go ? go->GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) return;
  const auto& materials = renderer->SharedMaterials();
  // With two materials, index 2 returns here and leaves the renderer untouched.
  if (materialIndicesMatch && (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size())))
    return;
  engine::MaterialPropertyBlock block;
  // Starts from the renderer's present block so that writing it back keeps the other overrides.
  renderer->GetPropertyBlock(block);
  block.SetColor("_EmissionColor", {color.r * frame.weight, color.g * frame.weight,
                                    color.b * frame.weight, color.a});
  renderer->SetPropertyBlock(block);
}

// Sets emission to black; the value from before the clip is not remembered.
void StandardMaterialEmissionBehaviour::OnClipExit(engine::Object* binding) {
  engine::GameObject* go = BoundObject(binding);
  auto* renderer = go ? go->GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) return;
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  block.SetColor("_EmissionColor", {0, 0, 0, 1});
  renderer->SetPropertyBlock(block);
}

}  // namespace game
