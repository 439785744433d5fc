/*
 * Drives a timeline's tracks through three states: stopped, playing and paused. Play starts the
 * tracks, raises `played` and evaluates the first pose; from the next frame on, Update advances
 * `time_` and calls EvaluateTo, which hands each track the step since the last evaluation.
 * Listeners and signals can call back into the director, so the state is set before `played` and
 * `stopped` are raised and is checked again where playing would go on.
 */
#include "engine/timeline/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {

std::string AssetName(const TimelineAssetPtr& asset) { return asset ? asset->name : "(none)"; }

}  // namespace

bool PlayableDirector::Play() {
  if (state_ == PlayState::Playing) return true;
  if (state_ == PlayState::Paused) {
    Resume();
    return true;
  }
  if (!playableAsset) {
    Log::Error("PlayableDirector '" + Name() + "': no timeline to play");
    return false;
  }
  for (const auto& track : playableAsset->Tracks()) {
    std::string error;
    if (!track->Start(GetGenericBinding(*track), error)) {
      Log::Error("Timeline '" + AssetName(playableAsset) + "' track '" + track->StreamName() +
                 "': " + error);
      // Undoes a partial start: if the third track refuses, the first two are stopped and the
      // director stays Stopped.
      for (const auto& started : playableAsset->Tracks()) {
        if (started == track) break;
        started->Stop(GetGenericBinding(*started));
      }
      return false;
    }
  }
  state_ = PlayState::Playing;
  playFrame_ = Time::FrameCount();
  jumpPending_ = true;
  firstStep_ = true;
  played.Invoke();
  if (state_ == PlayState::Playing) EvaluateTo(time_);
  return true;
}

void PlayableDirector::Pause() {
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
  if (state_ == PlayState::Stopped) return;
  StopGraph();
  time_ = 0;
  stopped.Invoke();
}

void PlayableDirector::StopGraph() {
  // Set first, so a Stop called while the tracks shut down returns at once instead of stopping
  // them again.
  state_ = PlayState::Stopped;
  if (!playableAsset) return;
  for (const auto& track : playableAsset->Tracks()) track->Stop(GetGenericBinding(*track));
}

void PlayableDirector::SetTime(double time) {
  // The inner max keeps clamp's bounds in order. Without an asset the duration is 0, so the play
  // head goes to 0.
  time_ = std::clamp(time, 0.0, std::max(0.0, Duration()));
  jumpPending_ = true;
}

void PlayableDirector::Evaluate() {
  if (state_ != PlayState::Stopped) EvaluateTo(time_);
}

void PlayableDirector::EvaluateTo(double time) {
  // After an evaluation at 1.00 the next step runs from 1.00 to, say, 1.02; after SetTime(5) it
  // starts and ends at 5 and is marked as a jump.
  TimelineStep step{jumpPending_ ? time : evaluatedAt_, time, jumpPending_};
  // The first evaluation of a play fires the markers right at the play head.
  if (firstStep_) step = {time - 1e-9, time, false};
  // The flags are cleared before the tracks run, so a SetTime made during their evaluation still
  // marks the next step as a jump.
  firstStep_ = false;
  jumpPending_ = false;
  evaluatedAt_ = time;
  for (const auto& track : playableAsset->Tracks()) track->Evaluate(step, GetGenericBinding(*track));
}

void PlayableDirector::Start() {
  if (playOnAwake) Play();
}

void PlayableDirector::Update() {
  if (state_ != PlayState::Playing || timeUpdateMode == DirectorUpdateMode::Manual) return;
  // The frame that started the play shows its first pose only.
  if (playFrame_ == Time::FrameCount()) return;
  const float dt = timeUpdateMode == DirectorUpdateMode::GameTime ? Time::DeltaTime()
                                                                  : Time::UnscaledDeltaTime();
  const double duration = Duration();
  double next = time_ + dt;
  if (next < duration) {
    time_ = next;
    return EvaluateTo(time_);
  }
  switch (extrapolationMode) {
    case DirectorWrapMode::Loop:
      // With a duration of 4, a head at 4.5 wraps to 0.5. A duration of 0 is kept away from fmod,
      // which would return NaN.
      time_ = duration > 0 ? std::fmod(next, duration) : 0;
      jumpPending_ = true;
      return EvaluateTo(time_);
    case DirectorWrapMode::Hold:
      // The state stays Playing, so later updates evaluate the last pose again.
      time_ = duration;
      return EvaluateTo(time_);
    case DirectorWrapMode::None:
      time_ = duration;
      EvaluateTo(time_);
      if (state_ != PlayState::Playing) return;  // a signal at the end stopped it
      // Comes before the object is switched off, so OnDisable finds the director stopped and does
      // not raise `stopped` a second time.
      Stop();
      // After the object is off, so what follows the cut-scene sees it over.
      if (deactivateOnEnd) gameObject().SetActive(false);
      reachedEnd.Invoke();
      return;
  }
}

void PlayableDirector::OnDisable() {
  if (state_ == PlayState::Stopped) return;
  Stop();
}

std::vector<TimelineOutput> PlayableDirector::Outputs() const {
  std::vector<TimelineOutput> outputs;
  if (!playableAsset) return outputs;
  for (const auto& track : playableAsset->Tracks())
    outputs.push_back({&track->StreamName(), track.get(), GetGenericBinding(*track)});
  return outputs;
}

void PlayableDirector::SetGenericBinding(const TimelineTrack& track, Object* binding) {
  if (binding && !track.Accepts(binding))
    Log::Warning("PlayableDirector '" + Name() + "': " + track.Kind() + " track '" +
                 track.StreamName() + "' cannot drive the object bound to it");
  // An unfit object is stored despite the warning. The key is the track's address, so bindings do
  // not carry over to another asset.
  bindings_[&track] = Ref<Object>(binding);
}

Object* PlayableDirector::GetGenericBinding(const TimelineTrack& track) const {
  auto it = bindings_.find(&track);
  return it == bindings_.end() ? nullptr : it->second.Get();
}

bool PlayableDirector::Bind(const std::string& streamName, Object* binding) {
  TimelineTrack* track = playableAsset ? playableAsset->FindTrack(streamName) : nullptr;
  if (track) SetGenericBinding(*track, binding);
  return track != nullptr;
}

}  // namespace engine
