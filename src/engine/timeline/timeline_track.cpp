/*
 * Each track here turns a play head step into changes on one bound object. A playing timeline
 * calls Start, then Evaluate for each move of the head, then Stop. Poses, activation, shots and
 * clips depend on where the head is now (`step.to`), so they come out right after a jump, while
 * signals depend on the stretch just crossed. Activation and clip tracks keep state between those
 * calls: Start records or builds it, and Stop uses it to restore the object or close open clips.
 */
#include "engine/timeline/timeline_track.h"

#include <algorithm>

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/timeline/signal_receiver.h"

namespace engine {

namespace {

// Both ends count, unlike the half-open tests for activation spans and camera shots, so a clip is
// still processed when the head rests exactly on its end.
bool Inside(double t, double start, double end) { return t >= start && t <= end; }

// The latest moment anything of `items` happens.
template <class List, class End>
double LatestEnd(const List& items, End end) {
  double latest = 0;
  for (const auto& item : items) latest = std::max(latest, static_cast<double>(end(item)));
  return latest;
}

// A component stands for the object that owns it. A null binding fails both casts and gives null.
GameObject* AsObject(Object* binding) {
  if (auto* go = dynamic_cast<GameObject*>(binding)) return go;
  if (auto* c = dynamic_cast<Component*>(binding)) return &c->gameObject();
  return nullptr;
}

}  // namespace

TransformKey AnimationTrack::Sample(double time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  // Finds the first key strictly later than `time`. The two returns above guarantee that it exists
  // and has a key before it, and that the divisor below is positive. With keys at 1 and 3, time
  // 1.5 gives f = 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](double t, const TransformKey& k) { return t < k.time; });
  const TransformKey& b = *next;
  const TransformKey& a = *(next - 1);
  const float f = static_cast<float>((time - a.time) / (b.time - a.time));
  return {time, a.position + (b.position - a.position) * f, glm::slerp(a.rotation, b.rotation, f)};
}

bool AnimationTrack::Accepts(Object* binding) const {
  return dynamic_cast<Transform*>(binding) || dynamic_cast<GameObject*>(binding);
}

void AnimationTrack::Evaluate(const TimelineStep& step, Object* binding) {
  GameObject* go = AsObject(binding);
  // Without keys Sample returns a default pose, which would move the object to its local origin,
  // so the object is left alone instead.
  if (!go || keys.empty()) return;
  const TransformKey pose = Sample(step.to);
  if (animatePosition) go->transform().SetLocalPosition(pose.position);
  if (animateRotation) go->transform().SetLocalRotation(pose.rotation);
}

double ActivationTrack::Duration() const {
  return LatestEnd(spans, [](const ActivationSpan& s) { return s.end; });
}

bool ActivationTrack::Accepts(Object* binding) const { return dynamic_cast<GameObject*>(binding); }

// Has to run before the first Evaluate changes the object, because Stop restores this state under
// Revert.
bool ActivationTrack::Start(Object* binding, std::string& /*error*/) {
  if (auto* go = dynamic_cast<GameObject*>(binding)) wasActive_ = go->ActiveSelf();
  return true;
}

void ActivationTrack::Evaluate(const TimelineStep& step, Object* binding) {
  auto* go = dynamic_cast<GameObject*>(binding);
  if (!go) return;
  // A span includes its start but not its end: spans 0..2 and 2..4 keep the object active at 2 and
  // switch it off at 4.
  bool on = std::any_of(spans.begin(), spans.end(),
                        [&](const ActivationSpan& s) { return step.to >= s.start && step.to < s.end; });
  if (go->ActiveSelf() != on) go->SetActive(on);
}

void ActivationTrack::Stop(Object* binding) {
  auto* go = dynamic_cast<GameObject*>(binding);
  if (!go) return;
  switch (postPlayback) {
    case PostPlayback::Revert: go->SetActive(wasActive_); break;
    case PostPlayback::Active: go->SetActive(true); break;
    case PostPlayback::Inactive: go->SetActive(false); break;
    case PostPlayback::LeaveAsIs: break;
  }
}

double SignalTrack::Duration() const {
  return LatestEnd(markers, [](const SignalMarker& m) { return m.time; });
}

bool SignalTrack::Accepts(Object* binding) const {
  GameObject* go = AsObject(binding);
  return go && go->GetComponent<SignalReceiver>();
}

void SignalTrack::Evaluate(const TimelineStep& step, Object* binding) {
  // A jump, such as SetTime, sends none of the signals it skips over.
  if (step.jumped) return;
  GameObject* go = AsObject(binding);
  auto* receiver = go ? go->GetComponent<SignalReceiver>() : nullptr;
  if (!receiver) return;
  // A handler may destroy the receiver, so the reference is tested again before each marker.
  Ref<SignalReceiver> alive(receiver);
  // A marker fires once, when the play head passes it.
  for (const SignalMarker& m : markers)
    if (m.time > step.from && m.time <= step.to && alive) alive->Receive(m.signal);
}

double CameraTrack::Duration() const {
  return LatestEnd(shots, [](const CameraShot& s) { return s.end; });
}

bool CameraTrack::Accepts(Object* binding) const {
  GameObject* go = AsObject(binding);
  return go && go->GetComponent<CameraDirector>();
}

// The binding is just a switch here; the shots' own cameras are what gets changed.
void CameraTrack::Evaluate(const TimelineStep& step, Object* binding) {
  if (!binding) return;  // unbound: the cut-scene's shots are not shown
  for (const CameraShot& s : shots) {
    if (!s.camera) continue;
    const bool live = step.to >= s.start && step.to < s.end;
    // The priority is set before the camera is activated, so it comes on already ranked.
    if (live) s.camera->priority = shotPriority;
    if (s.camera->gameObject().ActiveSelf() != live) s.camera->gameObject().SetActive(live);
  }
}

// Runs whatever the binding, so no shot camera stays on after the timeline ends.
void CameraTrack::Stop(Object* /*binding*/) {
  for (const CameraShot& s : shots)
    if (s.camera) s.camera->gameObject().SetActive(false);
}

double ClipTrack::Duration() const {
  return LatestEnd(clips, [](const TimelineClip& c) { return c.End(); });
}

bool ClipTrack::Start(Object* /*binding*/, std::string& error) {
  behaviours_.clear();
  inside_.assign(clips.size(), 0);
  for (const TimelineClip& clip : clips) {
    auto behaviour = clip.asset ? clip.asset->CreateBehaviour() : nullptr;
    // One refusal fails the whole track: behaviours already made are dropped and `error` goes back
    // to the caller.
    if (behaviour && !behaviour->OnGraphStart(clip, error)) {
      behaviours_.clear();
      return false;
    }
    // A clip without a behaviour still gets a null entry, because `behaviours_`, `inside_` and
    // `clips` share one index. Changing `clips` between Start and Stop would break that match.
    behaviours_.push_back(std::move(behaviour));
  }
  return true;
}

void ClipTrack::Evaluate(const TimelineStep& step, Object* binding) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    ClipBehaviour* b = behaviours_[i].get();
    if (!b) continue;
    const TimelineClip& clip = clips[i];
    const bool in = Inside(step.to, clip.start, clip.End());
    if (in) {
      // Behaviours see time from their clip's start: a clip starting at 2 gets 1.5 when the head
      // is at 3.5.
      const double local = step.to - clip.start;
      b->ProcessFrame({local, clip.duration, clip.WeightAt(local), binding});
    } else if (inside_[i]) {
      // Runs once, on the first evaluation after the head leaves the clip in either direction.
      b->OnClipExit(binding);
    }
    inside_[i] = in;
  }
}

// Clips the head is still inside get their exit call here, before their behaviours are destroyed.
void ClipTrack::Stop(Object* binding) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i)
    if (behaviours_[i] && inside_[i]) behaviours_[i]->OnClipExit(binding);
  behaviours_.clear();
  inside_.clear();
}

ClipBehaviour* ClipTrack::Behaviour(std::size_t index) const {
  return index < behaviours_.size() ? behaviours_[index].get() : nullptr;
}

}  // namespace engine
