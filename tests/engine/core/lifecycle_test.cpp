// The order in which the engine calls a component's hooks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/world_fixture.h"

using namespace engine;

namespace {

// Holds the shared log that the tests compare with an expected list of hook calls. Probe
// components append their id and the hook's name, and the tests create, enable, tick and destroy
// objects to provoke those calls. The log is global and outlives each world, so it has to be
// emptied before a test: the fixture does so in SetUp, and the teardown test, which has no
// fixture, does it by hand.
std::vector<std::string> calls;

struct Probe : Component {
  std::string id = "p";
  // Runs inside Update, after the call is logged, so a test can destroy or add things in the
  // middle of a frame.
  std::function<void(Probe&)> onUpdate;
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override {
    calls.push_back(id + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
  void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

struct Quiet : Component {
  void Awake() override { calls.push_back("quiet.Awake"); }
};

using Calls = std::vector<std::string>;

class Lifecycle : public testing_support::WorldTest {
 protected:
  void SetUp() override { calls.clear(); }
  Probe& AddProbe(GameObject& go, std::string id) {
    // Awake logs the id, so the id must be set first. The scope holds the hooks back until this
    // function returns; on an inactive object they wait longer, until it is activated.
    World::BuildScope scope(world);
    Probe& p = *go.AddComponent<Probe>();
    p.id = std::move(id);
    return p;
  }
};

TEST_F(Lifecycle, AddedAtRunTimeAwakesAtOnceStartsBeforeFirstUpdate) {
  GameObject& go = Create("a");
  AddProbe(go, "p");
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable"}));
  calls.clear();
  world.Tick(0.02f);
  EXPECT_EQ(calls, (Calls{"p.Start", "p.Update", "p.LateUpdate"}));
  calls.clear();
  world.Tick(0.02f);
  EXPECT_EQ(calls, (Calls{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentDefersAwakeUntilActivation) {
  GameObject& parent = Create("parent");
  parent.SetActive(false);
  GameObject& child = Create("child", &parent.transform());
  AddProbe(child, "c");
  RunFrames(2);
  EXPECT_TRUE(calls.empty());
  parent.SetActive(true);
  EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(calls.back(), "c.OnDisable");
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  GameObject& go = Create("a");
  {
    // Without the scope the probe would be enabled on being added, and OnEnable would already be
    // in the log before SetEnabled(false).
    World::BuildScope scope(world);
    Probe& p = *go.AddComponent<Probe>();
    p.SetEnabled(false);
  }
  RunFrames(2);
  EXPECT_EQ(calls, (Calls{"p.Awake"}));
  go.GetComponent<Probe>()->SetEnabled(true);
  world.Tick(0.01f);
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, EnableTwiceCallsOnEnableOnce) {
  GameObject& go = Create("a");
  Probe& p = AddProbe(go, "p");
  // Ticks this short keep FixedUpdate out of the log.
  world.Tick(0.001f);
  calls.clear();
  p.SetEnabled(true);
  go.SetActive(true);
  world.Tick(0.001f);
  EXPECT_EQ(calls, (Calls{"p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateFinishesTheFrameThenDisablesAndDestroys) {
  GameObject& go = Create("a");
  Probe& p = AddProbe(go, "p");
  Ref<GameObject> ref(&go);
  p.onUpdate = [](Probe& self) { Destroy(self.gameObject()); };
  world.Tick(0.01f);
  // Destroy only marks the object: LateUpdate still runs, and the disable and destroy hooks follow
  // before Tick returns, which is why the reference reads empty straight after.
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                          "p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject& go = Create("a");
  Probe& p = AddProbe(go, "p");
  p.onUpdate = [](Probe& self) {
    World::BuildScope scope(self.gameObject().world());
    self.gameObject().AddComponent<Probe>()->id = "q";
    // Without this the probe would add another "q" in each later update.
    self.onUpdate = nullptr;
  };
  world.Tick(0.001f);
  // The new probe wakes as soon as the inner scope closes, in the middle of p's Update, but gets
  // no Start, Update or LateUpdate in this frame.
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "q.Awake",
                          "q.OnEnable", "p.LateUpdate"}));
  calls.clear();
  world.Tick(0.001f);
  EXPECT_EQ(calls, (Calls{"q.Start", "p.Update", "q.Update", "p.LateUpdate", "q.LateUpdate"}));
}

TEST_F(Lifecycle, BuildScopeWakesObjectsInCreationOrderAfterFieldsAreSet) {
  {
    World::BuildScope scope(world);
    GameObject& a = Create("a");
    a.AddComponent<Probe>()->id = "a";
    GameObject& b = Create("b");
    b.AddComponent<Probe>()->id = "b";
    EXPECT_TRUE(calls.empty());
  }
  // Hooks run object by object: a gets both Awake and OnEnable before b gets either.
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, ParentActivationReachesChildrenAndDestroyedRefsReadEmpty) {
  GameObject& parent = Create("parent");
  GameObject& child = Create("child", &parent.transform());
  Probe& p = AddProbe(child, "c");
  Ref<Probe> ref(&p);
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  parent.SetActive(true);
  // Awake happens once in a component's life; switching the parent off and on repeats only the
  // disable and enable hooks.
  EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
  world.Destroy(parent);
  EXPECT_TRUE(ref);  // deferred to the end of the frame
  world.Tick(0.01f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, OnlyComponentsWithTickHooksAreTicked) {
  GameObject& go = Create("a");
  go.AddComponent<Quiet>();
  EXPECT_EQ(TickMaskOf<Quiet>(), 0u);
  // Probe overrides three tick hooks, Update, LateUpdate and FixedUpdate, and 7 is three bits set.
  // Quiet overrides only Awake, which isn't a tick hook, so its mask is 0.
  EXPECT_EQ(TickMaskOf<Probe>(), 7u);
}

TEST_F(Lifecycle, FindByTypeAndTagInCreationOrderSkipsInactive) {
  GameObject& a = Create("a");
  a.SetTag("Player");
  a.SetActive(false);
  GameObject& b = Create("b");
  b.SetTag("Player");
  AddProbe(a, "a");
  AddProbe(b, "b");
  EXPECT_EQ(world.FindGameObjectWithTag("Player"), &b);
  EXPECT_EQ(world.FindObjectOfType<Probe>()->id, "b");
  // Passing true includes inactive objects, so a, created first, is found ahead of b.
  EXPECT_EQ(world.FindObjectOfType<Probe>(true)->id, "a");
}

TEST_F(Lifecycle, SiblingOrderAndInstantiateUnderParent) {
  GameObject& root = Create("root");
  Create("one", &root.transform());
  GameObject& two = Create("two", &root.transform());
  two.transform().SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0), &two.transform());
  // The id set by the build function shows up in the Awake entry below, so Instantiate wakes the
  // object only after that function has run.
  Prefab prefab{"crate", [](GameObject& go) { go.AddComponent<Probe>()->id = "crate"; }};
  GameObject& made = world.Instantiate(prefab, &root.transform());
  EXPECT_EQ(made.transform().Parent(), &root.transform());
  EXPECT_EQ(calls, (Calls{"crate.Awake", "crate.OnEnable"}));
}

}  // namespace

namespace {

TEST(WorldTeardown, ObjectsStillWaitingForTheirDestroyAreDisabledAndDestroyed) {
  calls.clear();
  {
    engine::World world;
    engine::GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Probe>()->id = "p";
    // No tick follows, so the destroy is still pending when the world goes out of scope and its
    // teardown must call the remaining hooks, each once.
    world.Destroy(go);
  }
  EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

}  // namespace
