/*
 * Plays a controller's states: one is current and at most one more is fading in. A step first
 * applies the pending request, advances both states, gathers the events they passed and blends
 * their root velocities into the deltas that callers read afterwards. Transitions are tested at
 * the end of a step, and only when no fade is running. Parameters feed the playback speed, the
 * root motion and the transition conditions.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace engine {

namespace {
const std::string kNoState;
}

// Validation problems are logged but do not stop the controller from being used. current_ and
// next_ point into the controller's states, so they are dropped along with the old one. Parameters
// are reset before the default state is entered, because entering may write bools that a later
// reset would wipe.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller)
    for (const std::string& problem : controller->Validate()) Log::Error("Animator on '" + Name() + "': " + problem);
  controller_ = std::move(controller);
  parameters_.Reset(controller_.get(), Name());
  current_ = {};
  next_.reset();
  request_.reset();
  deltaPosition_ = Vectors::zero;
  deltaRotation_ = Rotations::identity;
  velocity_ = Vectors::zero;
  if (!controller_) return;
  if (const AnimatorState* first = controller_->DefaultState()) {
    current_.state = first;
    Enter(*first);
  }
}

void Animator::Play(std::string_view state, float normalizedTime) { Queue(state, 0, normalizedTime); }

// The fraction is turned into seconds at the time of the call: 0.25 during a 2 s state queues a
// 0.5 s fade. With no current state the length is 0, which makes it a jump.
void Animator::CrossFade(std::string_view state, float normalizedDuration) {
  float length = current_.state ? current_.state->length : 0;
  Queue(state, std::max(0.0f, normalizedDuration) * length, 0);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
  Queue(state, std::max(0.0f, seconds), 0);
}

// Only one request is held, so a second call before the next step replaces the first. An unknown
// state is logged and leaves an earlier request in place.
void Animator::Queue(std::string_view state, float seconds, float normalizedTime) {
  if (!controller_ || !controller_->FindState(state)) {
    Log::Error("Animator on '" + Name() + "': no state '" + std::string(state) + "' in controller '" +
               (controller_ ? controller_->name : std::string("none")) + "'");
    return;
  }
  request_ = Request{std::string(state), seconds, normalizedTime};
}

const std::string& Animator::GetCurrentStateName() const {
  return current_.state ? current_.state->name : kNoState;
}

const std::string& Animator::GetNextStateName() const {
  return next_ && next_->state ? next_->state->name : kNoState;
}

float Animator::CurrentNormalizedTime() const { return Normalized(current_); }

// Not wrapped for looping states: 5 s into a 2 s loop gives 2.5, whose whole part is the number of
// finished loops. The event and exit time checks depend on that.
float Animator::Normalized(const Playing& p) const { return p.state ? p.time / p.state->length : 0.0f; }

// A speed parameter that has no value reads as 0, which holds the state still.
float Animator::StateSpeed(const AnimatorState& state) const {
  float s = state.speed;
  if (!state.speedParameter.empty()) s *= parameters_.Number(state.speedParameter);
  return s;
}

void Animator::Enter(const AnimatorState& state) {
  for (const auto& [name, value] : state.setBoolsOnEnter) parameters_.SetBool(name, value);
}

void Animator::StartFade(const AnimatorState& to, float seconds, float normalizedTime) {
  // A fade already heading to this state carries on instead of starting over.
  if (seconds > 0 && next_ && next_->state == &to) return;
  // Interrupting a fade continues from the state that dominates the blend.
  if (next_) {
    // At 0.3 s into a 0.5 s fade, 0.6 >= 0.5 and the incoming state becomes the start of the new
    // fade; at 0.2 s the outgoing one stays.
    if (fadeElapsed_ * 2 >= fadeDuration_) current_ = *next_;
    next_.reset();
  }
  Playing target{&to, normalizedTime * to.length};
  Enter(to);
  // Jumps never set next_, so fadeDuration_ is above zero whenever a fade runs and Step can divide
  // by it.
  if (seconds <= 0) {
    current_ = target;
    return;
  }
  next_ = target;
  fadeDuration_ = seconds;
  fadeElapsed_ = 0;
}

void Animator::ApplyRequest() {
  if (!request_) return;
  Request r = std::move(*request_);
  request_.reset();
  if (const AnimatorState* to = controller_->FindState(r.state)) StartFade(*to, r.duration, r.normalizedTime);
}

void Animator::Advance(Playing& p, float dt) {
  if (!p.state) return;
  float from = p.time;
  p.time += dt * StateSpeed(*p.state);
  // A state that does not loop stops at its end; from then on its time no longer changes and no
  // event fires twice. Looping time keeps growing.
  if (!p.state->loop) p.time = std::clamp(p.time, 0.0f, p.state->length);
  CollectEvents(*p.state, from, p.time);
}

void Animator::CollectEvents(const AnimatorState& state, float fromTime, float toTime) {
  // A state that stands still or plays backwards passes no events.
  if (state.events.empty() || toTime <= fromTime) return;
  // Clip times passed in (from, to], over as many loops as the step covered;
  // an event at 0 fires when the clip starts.
  float from = fromTime / state.length, to = toTime / state.length;
  // With a 2 s loop, a step from 1.8 s to 2.2 s spans 0.9 to 1.1 and visits loops 0 and 1: an
  // event at 0.95 fires in the first, one at 0.05 fires as 1.05 in the second.
  for (float loop = std::floor(from); loop <= std::floor(to); loop += 1) {
    for (const AnimationEvent& e : state.events) {
      float at = loop + e.normalizedTime;
      bool passed = at <= to && (at > from || (fromTime == 0 && at == 0));
      if (passed) passedEvents_.push_back(e);
    }
    if (!state.loop) break;
  }
}

// Walks the descendants with an explicit stack and returns the first name match. The animator's
// own object is not tested.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  std::string_view name = BoneName(bone);
  std::vector<Transform*> pending{&transform()};
  while (!pending.empty()) {
    Transform* t = pending.back();
    pending.pop_back();
    for (Transform* child : t->Children()) {
      if (child->gameObject().Name() == name) return child;
      pending.push_back(child);
    }
  }
  return nullptr;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, float previous) const {
  float now = Normalized(current_);
  // Here the total time counts, so the test stays true once reached. An exit time of 1 or more on
  // a loop therefore means that many loops played.
  if (!current_.state->loop || t.exitTime >= 1) return now >= t.exitTime;
  // A looping state passes its exit time once per loop.
  return std::floor(now - t.exitTime) > std::floor(previous - t.exitTime);
}

// The order of the controller's transitions is their priority: the first that passes every test
// starts, and the rest wait for a later step.
void Animator::FireTransitions(float previousNormalizedTime) {
  if (next_ || !current_.state) return;
  for (const AnimatorTransition& t : controller_->transitions) {
    // An empty source skips the state already playing, while a transition that names its source
    // may lead back to it.
    bool fromHere = t.from.empty() ? t.to != current_.state->name : t.from == current_.state->name;
    if (!fromHere) continue;
    if (t.hasExitTime && !ExitTimeReached(t, previousNormalizedTime)) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [this](const AnimatorCondition& c) { return parameters_.Test(c); }))
      continue;
    const AnimatorState* to = controller_->FindState(t.to);
    if (!to) continue;
    // Triggers are cleared only for the transition that is taken, so one that fails a test leaves
    // them set for later steps.
    parameters_.ConsumeTriggers(t);
    StartFade(*to, t.fixedDuration ? t.duration : t.duration * current_.state->length, 0);
    return;
  }
}

void Animator::RootMotion(const AnimatorState& state, Vector3& velocity, Vector3& angular) const {
  velocity = state.rootVelocity;
  angular = state.rootAngularVelocity;
  for (const RootMotionTerm& term : state.rootMotion) {
    float span = term.to - term.from;
    // A term from 0 to 4 with the parameter at 3 gives t = 0.75. A zero span gives 0, hence
    // minWeight, instead of a division by zero.
    float t = span != 0 ? (parameters_.Number(term.parameter) - term.from) / span : 0.0f;
    float w = LerpUnclamped(term.minWeight, term.maxWeight, std::clamp(t, 0.0f, 1.0f));
    velocity += term.velocity * w;
    angular += term.angularVelocity * w;
  }
  float s = StateSpeed(state);
  velocity *= s;
  angular *= s;
}

void Animator::Step(float dt) {
  deltaPosition_ = Vectors::zero;
  deltaRotation_ = Rotations::identity;
  velocity_ = Vectors::zero;
  passedEvents_.clear();
  if (!controller_ || !current_.state) return;
  ApplyRequest();
  float d = dt * speed;
  // Read after the request is applied, so that exit times are measured from where a jump landed
  // and not from the state it left.
  float previous = Normalized(current_);
  Advance(current_, d);
  float weight = 0;
  if (next_) {
    Advance(*next_, d);
    fadeElapsed_ += d;
    weight = Clamp01(fadeElapsed_ / fadeDuration_);
  }

  Vector3 v, w;
  RootMotion(*current_.state, v, w);
  if (next_) {
    Vector3 nv, nw;
    RootMotion(*next_->state, nv, nw);
    v = Lerp(v, nv, weight);
    w = Lerp(w, nw, weight);
  }
  // Root velocities are in the object's local frame; the rotation at the start of the step turns
  // them into world space.
  Quaternion facing = transform().Rotation();
  velocity_ = facing * v * speed;
  deltaPosition_ = facing * v * d;
  deltaRotation_ = Euler(w * d);

  if (next_ && weight >= 1) {
    // The incoming state keeps its time and plays on without a restart. Its own transitions are
    // first tested on the next step.
    current_ = *next_;
    next_.reset();
  } else {
    FireTransitions(previous);
  }
}

void Animator::OnEnable() { gameObject().world().System<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
  if (auto* system = gameObject().world().FindSystem<AnimationSystem>()) system->Remove(*this);
}

}  // namespace engine
