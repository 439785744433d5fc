/*
 * Runs a coin's flight through flags that gate each stage. Init launches it, and the first floor
 * hit starts PullLater, which after 0.7 s opens both ways to finish: the trigger at the gather
 * point and the timeout in FixedUpdate. Either one closes both and starts Collect, which shrinks
 * the coin and hands it to the panel.
 */
#include "game/puzzle/coin.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/tween/ease.h"
#include "game/puzzle/puzzle_feedback.h"
#include "game/puzzle/puzzle_layers.h"
#include "game/puzzle/puzzle_win_panel.h"

namespace game::puzzle {

using engine::Vector3;

void Coin::Init(Vector3 initialVelocity, Vector3 position, engine::Quaternion rotation) {
  transform().SetPositionAndRotation(position, rotation);
  transform().SetLocalScale(Vector3(1));
  gameObject().SetActive(true);
  forceEnabled = collided = triggerable = collecting_ = false;
  timeAlive = 0;
  if (coinRigidbody) coinRigidbody->SetVelocity(initialVelocity);
  if (coinConstantForce) coinConstantForce->force = Vector3(0);
}

void Coin::ResetCoin() {
  forceEnabled = collided = triggerable = collecting_ = false;
  if (coinConstantForce) coinConstantForce->force = Vector3(0);
  transform().SetLocalScale(Vector3(1));
}

Vector3 Coin::TowardGather() const {
  if (!gatherPoint) return Vector3(0);
  const Vector3 d = gatherPoint->Position() - transform().Position();
  const float length = engine::Magnitude(d);
  return length < 1e-5f ? Vector3(0) : d / length;
}

void Coin::OnCollisionEnter(const engine::Collision& collision) {
  // The collided flag lets only the first floor contact count, so bounces neither repeat the sound
  // nor queue further pulls.
  if (collided || !collision.collider || !collision.collider->gameObject().CompareTag(kFloorTag)) return;
  collided = true;
  PuzzleFeedback::Play(SoundCue::Coin, 0.75f);
  PuzzleFeedback::Vibrate(Haptic::Short);
  StartRoutine(PullLater());
}

engine::Routine Coin::PullLater() {
  co_await engine::WaitForSeconds(0.7f);
  if (coinConstantForce) coinConstantForce->force = TowardGather() * 20.0f;
  timeAlive = 0;
  triggerable = forceEnabled = true;
}

void Coin::FixedUpdate() {
  if (!forceEnabled) return;
  timeAlive += engine::Time::FixedDeltaTime();
  // The force grows from 20 by 15 per second, reaching 50 at the 2 s limit, and its direction is
  // recomputed each step as the coin moves.
  if (coinConstantForce) coinConstantForce->force = TowardGather() * (20 + 15 * timeAlive);
  if (timeAlive > 2) {
    forceEnabled = triggerable = false;
    StartRoutine(Collect());
  }
}

void Coin::OnTriggerEnter(engine::Collider& other) {
  if (!triggerable || !other.gameObject().CompareTag(kCoinsGatherPointTag)) return;
  triggerable = forceEnabled = false;
  StartRoutine(Collect());
}

engine::Routine Coin::Collect() {
  // A second run would report the same coin twice; the flag stays set until Init or ResetCoin
  // clears it.
  if (collecting_) co_return;
  collecting_ = true;
  if (coinConstantForce) coinConstantForce->force = Vector3(0);
  float t = 0;
  while (t < 0.15f) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    // InQuad shrinks slowly at first: halfway through, k is 0.25 and the scale still 0.75.
    const float k = engine::Evaluate(engine::Ease::InQuad, std::min(t / 0.15f, 1.0f));
    transform().SetLocalScale(Vector3(1 - k));
  }
  PuzzleFeedback::Vibrate(Haptic::Short);
  // The panel resets the coin a frame later and counts it; this routine ends here.
  if (panel) panel->CoinArrived(*this);
}

}  // namespace game::puzzle
