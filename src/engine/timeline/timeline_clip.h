// Clips of a timeline: a span of a track with the behaviour that acts while
// the play head is inside it. A ClipAsset is the clip's data; when the graph
// starts each clip gets its own behaviour from it, which may refuse to start.
// Every frame the track hands each clip under the play head to its behaviour
// (the mixing step) with the clip's local time and weight.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;
struct TimelineClip;

// What a clip kind can do (values as the authoring tools store them).
enum ClipCaps : unsigned {
  kClipCapsNone = 0,
  kClipCapsLooping = 1,
  kClipCapsExtrapolation = 2,
  kClipCapsClipIn = 4,
  kClipCapsSpeedMultiplier = 8,
  kClipCapsBlending = 16,
};

struct ClipFrame {
  double localTime = 0;  // seconds since the clip began
  double duration = 0;
  float weight = 1;      // 0..1; below 1 only while blending in or out
  Object* binding = nullptr;  // the object the track is bound to (may be null)
};

class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;
  // Called once when the graph starts; returning false refuses the whole
  // timeline, and `error` says why.
  virtual bool OnGraphStart(const TimelineClip& /*clip*/, std::string& /*error*/) { return true; }
  // The mixing step, every evaluation while the clip is under the play head.
  virtual void ProcessFrame(const ClipFrame& frame) = 0;
  // The play head left the clip (or the timeline stopped inside it).
  virtual void OnClipExit(Object* /*binding*/) {}
};

class ClipAsset {
 public:
  virtual ~ClipAsset() = default;
  virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;
  virtual unsigned Caps() const { return kClipCapsNone; }
};

struct TimelineClip {
  std::string displayName;
  double start = 0;
  double duration = 1;
  double easeIn = 0;   // blend-in seconds, used when the asset can blend
  double easeOut = 0;
  std::shared_ptr<ClipAsset> asset;

  double End() const { return start + duration; }
  // The clip's weight at `localTime`; 1 unless its kind blends.
  float WeightAt(double localTime) const;
};

}  // namespace engine
