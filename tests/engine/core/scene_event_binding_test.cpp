// Scene events bound to an object's method: bound values come first, the
// event's own arguments follow, and a destroyed target is skipped and dropped.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object_actions.h"
#include "engine/core/scene_event.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// Panel's methods append to one string, which shows which listeners ran, in what order and with
// which arguments. AddListener takes a target with a method and optional bound values, or a
// ready-made action such as ShowObject. Invoke calls the listeners in the order they were added,
// and it is also the point where those with a dead target leave the list.
struct Panel : Component {
  std::string log;
  void Open() { log += "open;"; }
  void Pick(int index) { log += "pick" + std::to_string(index) + ";"; }
  void Pay(const std::string& what, int amount) { log += what + std::to_string(amount) + ";"; }
};

class SceneEventBinding : public testing_support::WorldTest {};

TEST_F(SceneEventBinding, BoundValuesComeBeforeTheEventsArgumentsOrReplaceThem) {
  Panel& panel = *Create("Panel").AddComponent<Panel>();
  SceneEvent<int> picked;
  picked.AddListener(&panel, &Panel::Pick);            // the event's own argument
  // Pick has room for one int and the bound 7 fills it, so the 3 from Invoke is left out.
  picked.AddListener(panel, &Panel::Pick, 7);          // a bound value instead
  // Pay takes two arguments: "cash" fills the first and the event's 3 the second, which logs
  // "cash3;".
  picked.AddListener(&panel, &Panel::Pay, std::string("cash"));  // bound, then the event's
  picked.AddListener(&panel, &Panel::Open);            // no arguments at all
  picked.Invoke(3);
  EXPECT_EQ(panel.log, "pick3;pick7;cash3;open;");
}

TEST_F(SceneEventBinding, ADestroyedTargetIsSkippedAndItsListenerDropped) {
  GameObject& go = Create("Panel");
  Panel& panel = *go.AddComponent<Panel>();
  Panel& other = *Create("Other").AddComponent<Panel>();
  SceneEvent<> clicked;
  clicked.AddListener(&panel, &Panel::Open);
  clicked.AddListener(&other, &Panel::Open);
  Destroy(go);
  RunFrames(1);
  // Destroying the panel does not reach into the event, so both listeners still count until the
  // next Invoke.
  EXPECT_EQ(clicked.ListenerCount(), 2u);
  clicked.Invoke();  // must not touch the dead panel
  EXPECT_EQ(other.log, "open;");
  EXPECT_EQ(clicked.ListenerCount(), 1u);
}

TEST_F(SceneEventBinding, RemoveListenerTakesBackTheLastBindingOfATarget) {
  Panel& panel = *Create("Panel").AddComponent<Panel>();
  SceneEvent<> clicked;
  clicked.AddListener(&panel, &Panel::Open);
  clicked.AddListener(&panel, &Panel::Pick, 1);
  // Two bindings share this target and only the newer one, Pick with 1, goes; Open still runs.
  clicked.RemoveListener(&panel);
  clicked.Invoke();
  EXPECT_EQ(panel.log, "open;");
}

TEST_F(SceneEventBinding, StockActionsShowHideAndToggleAnObject) {
  GameObject& go = Create("Panel");
  // Starting hidden gives each action something to change: show turns it on, toggle off, toggle on
  // again, hide off.
  go.SetActive(false);
  SceneEvent<> show, hide, toggle;
  show.AddListener(ShowObject(&go));
  hide.AddListener(HideObject(&go));
  toggle.AddListener(ToggleObject(&go));
  show.Invoke();
  EXPECT_TRUE(go.ActiveSelf());
  toggle.Invoke();
  EXPECT_FALSE(go.ActiveSelf());
  toggle.Invoke();
  hide.Invoke();
  EXPECT_FALSE(go.ActiveSelf());
}

TEST_F(SceneEventBinding, AStockActionOnAnEmptyOrDestroyedObjectIsDropped) {
  GameObject& go = Create("Panel");
  SceneEvent<> show;
  // An empty target is accepted when added and sorted out at Invoke, just like the one destroyed
  // below, so the count ends at zero.
  show.AddListener(ShowObject(nullptr));
  show.AddListener(HideObject(&go));
  Destroy(go);
  RunFrames(1);
  show.Invoke();
  EXPECT_EQ(show.ListenerCount(), 0u);
}

}  // namespace
