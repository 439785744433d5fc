// A frame with 20 cut-scenes playing at once, 10 tracks each (animation,
// activation, signal and clip tracks, every one bound): the whole world frame,
// so it includes the engine's own per-frame work.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/signal_receiver.h"

namespace {

// Gives each of 20 directors its own ten-track asset, creates and binds one target object per
// track, starts playback and times World::Tick. Signals come back through listeners that add to
// one shared counter. EmptyWorldFrame ticks a bare world as the baseline: taking its time away
// leaves the cost of the timelines and their objects.
constexpr int kTimelines = 20;

// A clip that nudges its bound object, as a tween does.
struct Nudge : engine::ClipBehaviour {
  void ProcessFrame(const engine::ClipFrame& f) override {
    // A binding that is null or not a game object makes the cast null, and the frame does nothing.
    // The weight scales the offset: localTime 1 at weight 0.5 gives x = 0.5.
    if (auto* go = dynamic_cast<engine::GameObject*>(f.binding))
      go->transform().SetLocalPosition({static_cast<float>(f.localTime) * f.weight, 0, 0});
  }
};
// Holds no playback state: CreateBehaviour hands its caller a new Nudge to own, so one asset can
// serve many clips.
struct NudgeClip : engine::ClipAsset {
  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() const override {
    return std::make_unique<Nudge>();
  }
  unsigned Caps() const override { return engine::kClipCapsBlending; }
};

engine::TimelineAssetPtr MakeAsset() {
  auto asset = std::make_shared<engine::TimelineAsset>();
  for (int i = 0; i < 4; ++i) {
    auto& t = asset->AddTrack<engine::AnimationTrack>("Anim" + std::to_string(i));
    for (int k = 0; k <= 8; ++k)
      t.keys.push_back({k * 1.0, {static_cast<float>(k), 0, static_cast<float>(i)},
                        engine::Euler({0, 10.0f * k, 0})});
  }
  // The gaps before 1 and between 3 and 4 make the target switch during playback instead of
  // staying on.
  for (int i = 0; i < 2; ++i)
    asset->AddTrack<engine::ActivationTrack>("Act" + std::to_string(i)).spans = {{1, 3}, {4, 7}};
  for (int i = 0; i < 2; ++i) {
    auto& s = asset->AddTrack<engine::SignalTrack>("Sig" + std::to_string(i));
    // Beats fall at 0.5, 1.5 and so on to 7.5, midway between the animation keys. The name must
    // match the one the receivers listen for below.
    for (int k = 0; k < 8; ++k) s.markers.push_back({k + 0.5, "beat"});
  }
  auto clip = std::make_shared<NudgeClip>();
  for (int i = 0; i < 2; ++i) {
    auto& c = asset->AddTrack<engine::ClipTrack>("Clip" + std::to_string(i));
    // Starts are 2 apart and a clip lasts 2.5, so neighbours overlap: 0 to 2.5, then 2 to 4.5.
    // Both are live in the shared half second, which exercises blending.
    for (int k = 0; k < 4; ++k) c.clips.push_back({"n", k * 2.0, 2.5, 0.25, 0.25, clip});
  }
  return asset;
}

void TwentyTimelinesOfTenTracks(benchmark::State& state) {
  engine::World world;
  int beats = 0;
  for (int n = 0; n < kTimelines; ++n) {
    auto& go = world.CreateGameObject("Cutscene" + std::to_string(n));
    auto* director = go.AddComponent<engine::PlayableDirector>();
    director->playableAsset = MakeAsset();
    // The content ends after about 8.5 s, some 510 frames at 1/60; without looping, a longer run
    // would time finished timelines.
    director->extrapolationMode = engine::DirectorWrapMode::Loop;
    for (const auto& out : director->Outputs()) {
      auto& target = world.CreateGameObject(*out.streamName);
      if (out.track->Kind() == std::string("signal"))
        target.AddComponent<engine::SignalReceiver>()->On("beat").AddListener([&beats] { ++beats; });
      director->SetGenericBinding(*out.track, &target);
    }
    director->Play();
  }
  world.Tick(1.0f / 60);
  for (auto _ : state) world.Tick(1.0f / 60);
  benchmark::DoNotOptimize(beats);
}
BENCHMARK(TwentyTimelinesOfTenTracks)->Unit(benchmark::kMicrosecond);

void EmptyWorldFrame(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) world.Tick(1.0f / 60);
}
BENCHMARK(EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
