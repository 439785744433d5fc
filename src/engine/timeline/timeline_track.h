// Tracks of a timeline. Each track has a stream name (how game code finds it
// to bind it: "Player", "Camera", ...) and is evaluated at the play head
// against the object it is bound to. The kinds: an animation track (keyed
// local position and rotation of a bound transform), an activation track (a
// bound object active inside its clips), a signal track (named signals sent to
// a bound SignalReceiver when the play head passes them), a camera track
// (shots shown by the bound camera director) and a clip track (clip
// behaviours mixed every frame).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/timeline/timeline_clip.h"

namespace engine {

class VirtualCamera;

// How the play head moved since the last evaluation.
struct TimelineStep {
  double from = 0;
  double to = 0;
  bool jumped = false;  // set by SetTime or the first evaluation: no signals in between
};

class TimelineTrack {
 public:
  explicit TimelineTrack(std::string streamName) : streamName_(std::move(streamName)) {}
  virtual ~TimelineTrack() = default;

  const std::string& StreamName() const { return streamName_; }
  // The last moment the track does anything.
  virtual double Duration() const = 0;
  // Whether `binding` is an object this kind of track can drive.
  virtual bool Accepts(Object* binding) const = 0;
  virtual const char* Kind() const = 0;

  // Per play: the graph starts (false refuses the timeline), the play head
  // moves, the graph stops.
  virtual bool Start(Object* /*binding*/, std::string& /*error*/) { return true; }
  virtual void Evaluate(const TimelineStep& step, Object* binding) = 0;
  virtual void Stop(Object* /*binding*/) {}

 private:
  std::string streamName_;
};

struct TransformKey {
  double time = 0;
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
};

// Keys of a bound transform's local pose, linear in position and spherical in
// rotation between keys, held before the first and after the last.
class AnimationTrack final : public TimelineTrack {
 public:
  using TimelineTrack::TimelineTrack;
  std::vector<TransformKey> keys;  // sorted by time
  bool animatePosition = true;
  bool animateRotation = true;

  TransformKey Sample(double time) const;
  double Duration() const override { return keys.empty() ? 0 : keys.back().time; }
  bool Accepts(Object* binding) const override;
  const char* Kind() const override { return "animation"; }
  void Evaluate(const TimelineStep& step, Object* binding) override;
};

struct ActivationSpan {
  double start = 0;
  double end = 0;
};

// What an activation track leaves behind when the timeline stops.
enum class PostPlayback { Revert, Active, Inactive, LeaveAsIs };

class ActivationTrack final : public TimelineTrack {
 public:
  using TimelineTrack::TimelineTrack;
  std::vector<ActivationSpan> spans;
  PostPlayback postPlayback = PostPlayback::Revert;

  double Duration() const override;
  bool Accepts(Object* binding) const override;
  const char* Kind() const override { return "activation"; }
  bool Start(Object* binding, std::string& error) override;
  void Evaluate(const TimelineStep& step, Object* binding) override;
  void Stop(Object* binding) override;

 private:
  bool wasActive_ = false;
};

struct SignalMarker {
  double time = 0;
  std::string signal;
};

class SignalTrack final : public TimelineTrack {
 public:
  using TimelineTrack::TimelineTrack;
  std::vector<SignalMarker> markers;

  double Duration() const override;
  bool Accepts(Object* binding) const override;
  const char* Kind() const override { return "signal"; }
  void Evaluate(const TimelineStep& step, Object* binding) override;
};

struct CameraShot {
  double start = 0;
  double end = 0;
  Ref<VirtualCamera> camera;
};

// Shows each shot through the bound camera director: while the play head is
// inside a shot its camera is live at `shotPriority`; outside it is off.
class CameraTrack final : public TimelineTrack {
 public:
  using TimelineTrack::TimelineTrack;
  std::vector<CameraShot> shots;
  int shotPriority = 100;

  double Duration() const override;
  bool Accepts(Object* binding) const override;
  const char* Kind() const override { return "camera"; }
  void Evaluate(const TimelineStep& step, Object* binding) override;
  void Stop(Object* binding) override;
};

// Clips with behaviours; the graph start creates one behaviour per clip.
class ClipTrack final : public TimelineTrack {
 public:
  using TimelineTrack::TimelineTrack;
  std::vector<TimelineClip> clips;  // sorted by start

  double Duration() const override;
  bool Accepts(Object* /*binding*/) const override { return true; }
  const char* Kind() const override { return "clip"; }
  bool Start(Object* binding, std::string& error) override;
  void Evaluate(const TimelineStep& step, Object* binding) override;
  void Stop(Object* binding) override;
  // The behaviour the running graph made for clip `index` (null when stopped).
  ClipBehaviour* Behaviour(std::size_t index) const;

 private:
  std::vector<std::unique_ptr<ClipBehaviour>> behaviours_;
  std::vector<char> inside_;
};

}  // namespace engine
