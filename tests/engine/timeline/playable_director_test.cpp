// The timeline player: play, pause, resume, jumps and the end of a timeline,
// with every kind of track driving the object bound to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/signal_receiver.h"
#include "support/world_fixture.h"

namespace {

using engine::PlayableDirector;

// A clip kind that records what the mixing step saw.
struct Recorder : engine::ClipBehaviour {
  // Borrowed from the fixture, which must outlive every behaviour that writes here.
  std::vector<double>* seen;
  bool refuse = false;
  explicit Recorder(std::vector<double>* s, bool r) : seen(s), refuse(r) {}
  // Returning false vetoes the whole play, and the text left in error ends up in the director's
  // log line.
  bool OnGraphStart(const engine::TimelineClip&, std::string& error) override {
    if (refuse) error = "refused";
    return !refuse;
  }
  void ProcessFrame(const engine::ClipFrame& f) override { seen->push_back(f.localTime); }
};
struct RecorderClip : engine::ClipAsset {
  std::vector<double>* seen;
  bool refuse = false;
  // The flag is copied when the behaviour is made, so a test has to set refuse before calling
  // Play.
  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour() const override {
    return std::make_unique<Recorder>(seen, refuse);
  }
};

// Builds a one-second timeline with one track of each kind and binds all but the clip track to
// objects in the world. Signals and clip times are collected in vectors, so a test can compare
// what happened with the times set up here.
class PlayableDirectorTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    asset = std::make_shared<engine::TimelineAsset>();
    asset->name = "Test";
    auto& anim = asset->AddTrack<engine::AnimationTrack>("Player");
    // Ten units in one second, so x is ten times the play head: 5 at 0.5 s.
    anim.keys = {{0, {0, 0, 0}, {1, 0, 0, 0}}, {1, {10, 0, 0}, {1, 0, 0, 0}}};
    auto& act = asset->AddTrack<engine::ActivationTrack>("Prop");
    act.spans = {{0.5, 1.0}};
    auto& sig = asset->AddTrack<engine::SignalTrack>("Signals");
    // The marker at 0 is raised by Play itself, before any frame has run; the other two need the
    // play head to pass them.
    sig.markers = {{0, "begin"}, {0.25, "quarter"}, {0.75, "late"}};
    auto& clips = asset->AddTrack<engine::ClipTrack>("Clips");
    auto clip = std::make_shared<RecorderClip>();
    clip->seen = &seen;
    // Starts at 0.1 s and lasts 0.2 s, so the behaviour sees local times from 0 to 0.2 while the
    // timeline goes from 0.1 to 0.3.
    clips.clips = {{"c", 0.1, 0.2, 0, 0, clip}};
    // A plain pointer is enough, because the clip is kept alive by the shared pointer in the
    // track.
    recorder = clip.get();

    director = Create("Cutscene").AddComponent<PlayableDirector>();
    director->playableAsset = asset;
    actor = &Create("Actor");
    prop = &Create("Prop");
    receiver = Create("Receiver").AddComponent<engine::SignalReceiver>();
    // The lambda copies the pointer, not the text; that works because string literals live as long
    // as the program.
    for (const char* name : {"begin", "quarter", "late"})
      receiver->On(name).AddListener([this, name] { signals.push_back(name); });
    director->Bind("Player", actor);
    director->Bind("Prop", prop);
    director->Bind("Signals", &receiver->gameObject());
  }

  std::shared_ptr<engine::TimelineAsset> asset;
  PlayableDirector* director = nullptr;
  engine::GameObject* actor = nullptr;
  engine::GameObject* prop = nullptr;
  engine::SignalReceiver* receiver = nullptr;
  RecorderClip* recorder = nullptr;
  std::vector<std::string> signals;
  std::vector<double> seen;
};

TEST_F(PlayableDirectorTest, PlaysEveryTrackToTheEndAndStops) {
  int stops = 0;
  director->stopped.AddListener([&] { ++stops; });
  // The last key and the end of the activation span both lie at 1 s, and nothing reaches further.
  EXPECT_DOUBLE_EQ(director->Duration(), 1.0);
  ASSERT_TRUE(director->Play());
  EXPECT_EQ(signals, std::vector<std::string>{"begin"});
  RunFrames(30);  // 0.5 s
  EXPECT_NEAR(actor->transform().LocalPosition().x, 5, 1e-3);
  EXPECT_TRUE(prop->ActiveSelf());
  EXPECT_EQ(signals, (std::vector<std::string>{"begin", "quarter"}));
  EXPECT_FALSE(seen.empty());
  // The clip saw local times from 0 to its end, a frame at a time.
  EXPECT_NEAR(seen.front(), 0, 1.0 / 60);
  EXPECT_NEAR(seen.back(), 0.2, 1.0 / 60);
  // Makes 70 frames in all, about 1.17 s, which is safely past the end.
  RunFrames(40);
  EXPECT_EQ(director->State(), engine::PlayState::Stopped);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(signals, (std::vector<std::string>{"begin", "quarter", "late"}));
  EXPECT_NEAR(actor->transform().LocalPosition().x, 10, 1e-4);
  EXPECT_TRUE(prop->ActiveSelf()) << "the activation track reverts to the state before the play";
}

TEST_F(PlayableDirectorTest, PauseHoldsTheTimeAndResumeGoesOn) {
  director->Play();
  RunFrames(12);
  director->Pause();
  const double held = director->Time();
  RunFrames(30);
  EXPECT_DOUBLE_EQ(director->Time(), held);
  director->Resume();
  RunFrames(6);
  // Six frames at 60 per second are 0.1 s; the 30 paused frames must add nothing.
  EXPECT_NEAR(director->Time(), held + 0.1, 1e-4);
}

TEST_F(PlayableDirectorTest, JumpingSkipsTheSignalsInBetween) {
  // Switched off first, so that finding it active later can only be the work of the activation
  // track, whose span covers 0.9.
  prop->SetActive(false);
  director->Play();
  director->SetTime(0.9);
  // One frame takes the play head to about 0.917, where no marker lies, so any further signal
  // would have to come from the jump.
  RunFrames(1);
  EXPECT_EQ(signals, std::vector<std::string>{"begin"});
  EXPECT_TRUE(prop->ActiveSelf());
  director->SetTime(5);
  EXPECT_DOUBLE_EQ(director->Time(), 1.0) << "the play head stays inside the timeline";
  director->SetTime(-2);
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
}

TEST_F(PlayableDirectorTest, ARefusingClipStopsTheGraphWithOneError) {
  recorder->refuse = true;
  engine::LogCapture log;
  EXPECT_FALSE(director->Play());
  EXPECT_EQ(director->State(), engine::PlayState::Stopped);
  EXPECT_EQ(log.Count("Timeline 'Test' track 'Clips': refused"), 1);
  // The frames give a graph that was wrongly left running the chance to call ProcessFrame, which
  // would fill seen.
  RunFrames(5);
  EXPECT_TRUE(seen.empty());
}

TEST_F(PlayableDirectorTest, DeactivatesItsObjectAtTheEndWhenAsked) {
  director->deactivateOnEnd = true;
  director->Play();
  RunFrames(70);
  EXPECT_FALSE(director->gameObject().ActiveSelf());
}

TEST_F(PlayableDirectorTest, OutputsNameTheirStreamsAndBindings) {
  auto outputs = director->Outputs();
  // Outputs come in the order the tracks were added, so index 0 is Player and index 3 is Clips,
  // which SetUp leaves unbound.
  ASSERT_EQ(outputs.size(), 4u);
  EXPECT_EQ(*outputs[0].streamName, "Player");
  EXPECT_EQ(outputs[0].sourceObject, actor);
  EXPECT_EQ(outputs[3].sourceObject, nullptr);
  // Binding goes by track name, and a name without a track is reported by returning false.
  EXPECT_FALSE(director->Bind("Nobody", actor));
}

}  // namespace
