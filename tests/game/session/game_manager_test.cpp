// GameManager's tick lists and initialisation list, and the two instance forms.
#include "game/session/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/singleton.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

// Each enable adds an entry and each disable removes one. The removal builds a new callback, which
// works because callbacks compare by object and method.
struct Ticker : engine::Component {
  int ticks = 0;
  void OnEnable() override { FrameDispatch::AddTick(engine::Callback<void()>(this, &Ticker::TickUpdate)); }
  void OnDisable() override { FrameDispatch::RemoveTick(engine::Callback<void()>(this, &Ticker::TickUpdate)); }
  void TickUpdate() { ++ticks; }
};

struct Manager : engine::Component {
  bool InitFromGameManager = true;
  int inits = 0;
  // The flag is read here and again in Start, so it has to have its final value before the
  // component wakes. Changed in between, Init could run twice or not at all.
  void Awake() override {
    if (InitFromGameManager) FrameDispatch::AddInit(engine::Callback<void()>(this, &Manager::Init));
  }
  void Start() override {
    if (!InitFromGameManager) Init();
  }
  void Init() { ++inits; }
};

class GameManagerTest : public testing_support::GameTest {
 protected:
  // Created outside a build scope, so it wakes at once and is the instance before the test body
  // begins. The reference is valid only until a test destroys the object.
  GameManager& gm = *Create("GM").AddComponent<GameManager>();
};

TEST_F(GameManagerTest, EnabledTwiceIsTickedTwiceUntilDisabledTwice) {
  auto* ticker = Create("t").AddComponent<Ticker>();
  ticker->OnEnable();  // a second registration without a disable between
  world.Tick(kStep);
  EXPECT_EQ(ticker->ticks, 2);
  // Takes away one of the two entries, so the next tick adds 1 to the 2 already counted.
  // SetEnabled(false) below removes the last one and the count stays at 3.
  ticker->OnDisable();
  world.Tick(kStep);
  EXPECT_EQ(ticker->ticks, 3);
  ticker->SetEnabled(false);
  world.Tick(kStep);
  EXPECT_EQ(ticker->ticks, 3);
  EXPECT_TRUE(gm.m_TickUpdate.Empty());
}

TEST_F(GameManagerTest, InitListRunsOnceOnTheFirstFrameAndOnlyForFlaggedManagers) {
  Manager* viaList;
  Manager* own;
  {
    engine::World::BuildScope scope(world);
    viaList = Create("a").AddComponent<Manager>();
    own = Create("b").AddComponent<Manager>();
    // Must happen inside the scope: once it closes, Awake would have put this manager on the init
    // list too.
    own->InitFromGameManager = false;
  }
  // More than one frame, so a list that ran again would show as a count above 1.
  RunFrames(3);
  EXPECT_EQ(viaList->inits, 1);
  EXPECT_EQ(own->inits, 1);
}

TEST_F(GameManagerTest, TimeScaleZeroStillTicksTheLists) {
  auto* ticker = Create("t").AddComponent<Ticker>();
  world.Tick(kStep);  // the first frame sets the time scale to 1
  gm.TimeScale(0);
  RunFrames(2);
  // One tick from the first frame and two at time scale 0: the lists do not depend on scaled time.
  EXPECT_EQ(ticker->ticks, 3);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(GameManagerTest, NoGameManagerMakesRegistrationANoOp) {
  world.Destroy(gm.gameObject());
  // The destruction takes effect during this tick. After it gm refers to a destroyed object and
  // must not be used.
  world.Tick(kStep);
  auto* ticker = Create("t").AddComponent<Ticker>();
  // Covers the removal too: disabling without a manager must pass as quietly as enabling did.
  ticker->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(ticker->ticks, 0);
}

TEST_F(GameManagerTest, TheFirstManagerCreatedStaysTheInstance) {
  auto* second = Create("GM2").AddComponent<GameManager>();
  // Creating a second manager does not replace the first. Only after gm is gone does the lookup
  // move on.
  EXPECT_EQ(GameManager::Instance(), &gm);
  world.Destroy(gm.gameObject());
  world.Tick(kStep);
  EXPECT_EQ(GameManager::Instance(), second);  // the lookup finds the survivor
}

struct Audio : Singleton<Audio> {};

TEST_F(GameManagerTest, SingletonIsCreatedOnceThenNeverAfterDestruction) {
  // The singleton's state is static and outlives a test, so it is reset here and again at the end.
  // Otherwise the result would depend on the order of the tests.
  Audio::ResetForTests();
  engine::LogCapture capture;
  Audio* first = Audio::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().Name(), "~Audio");
  EXPECT_EQ(Audio::Instance(), first);
  EXPECT_TRUE(capture.Contains("[Singleton] An instance of Audio is needed in the scene"));
  world.Destroy(first->gameObject());
  world.Tick(kStep);
  EXPECT_EQ(Audio::Instance(), nullptr);
  EXPECT_EQ(Audio::Instance(), nullptr);
  // Both calls after the destruction return null and log it, so a caller has to be ready for null
  // every time.
  EXPECT_EQ(capture.Count("already destroyed on application quit"), 2);
  Audio::ResetForTests();
}

}  // namespace
