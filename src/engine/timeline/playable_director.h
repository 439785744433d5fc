// PlayableDirector: plays a timeline on its object. Play() starts the graph
// (every track and clip may refuse; a refused graph logs one error and does
// not play), then each frame the play head moves by the frame time (scaled, or
// real time when `updateMode` says so) and every track is evaluated against
// the object bound to it. At the end the director stops (or holds, or loops);
// `deactivateOnEnd` switches its object off then, as cut-scene objects are.
#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

enum class DirectorWrapMode { None, Hold, Loop };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Stopped, Playing, Paused };

// One output of the timeline as game code sees it when binding.
struct TimelineOutput {
  const std::string* streamName;
  TimelineTrack* track;
  Object* sourceObject;  // the current binding (may be null)
};

class PlayableDirector : public Component {
 public:
  TimelineAssetPtr playableAsset;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  bool playOnAwake = false;
  bool deactivateOnEnd = false;
  SceneEvent<> played;
  SceneEvent<> stopped;
  // Only when the play head reached the end (not when stopped or switched
  // off early, as a scene being torn down does).
  SceneEvent<> reachedEnd;

  // False when the graph refused to start (the reason is logged).
  bool Play();
  void Pause();
  void Resume();
  void Stop();
  PlayState State() const { return state_; }
  bool IsPlaying() const { return state_ != PlayState::Stopped; }

  double Duration() const { return playableAsset ? playableAsset->Duration() : 0; }
  double Time() const { return time_; }
  // Moves the play head, kept in [0, duration]; signals in between are skipped.
  void SetTime(double time);
  // Evaluates now at the play head (manual mode and tests).
  void Evaluate();

  std::vector<TimelineOutput> Outputs() const;
  void SetGenericBinding(const TimelineTrack& track, Object* binding);
  Object* GetGenericBinding(const TimelineTrack& track) const;
  // Binds the track with this stream name; false when there is none.
  bool Bind(const std::string& streamName, Object* binding);

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EvaluateTo(double time);
  void StopGraph();

  std::map<const TimelineTrack*, Ref<Object>> bindings_;
  PlayState state_ = PlayState::Stopped;
  double time_ = 0;
  double evaluatedAt_ = 0;
  long playFrame_ = -1;
  bool jumpPending_ = true;
  bool firstStep_ = false;
};

}  // namespace engine
