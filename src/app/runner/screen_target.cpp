/*
 * Finds the widget or collider object that a name refers to and works out where on the screen to
 * press it. Candidates gathers the matches, and Check then fills in the error of each one that a
 * press would not reach: CheckWidget asks the UI hit test, while PlaceObject first projects the
 * object through the main camera. A target with an empty error can be pressed at its `point`.
 * FindScreenTarget insists on a single match; AllScreenTargets keeps the unreachable ones too,
 * with their reasons.
 */
#include "app/runner/screen_target.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "app/runner/pointer_hit_test.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_layout.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Rect2;
using engine::Vector2;

// Parents are put in front on the way up, giving for example "Shop/Panel/Buy" with the root first.
std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

// "A/B" names an object B whose parent is A; a plain name any object so named.
bool Named(const GameObject& object, const std::string& name) {
  const std::string path = PathOf(object);
  if (path == name) return true;
  // The match must begin at a '/': "Panel/Buy" fits "Shop/Panel/Buy", but "Button" does not fit
  // "Shop/BuyButton". The size test keeps the index from going below zero.
  return path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/';
}

// An object counts as within itself, since the climb starts at `inner`.
bool Within(const GameObject& inner, const GameObject& outer) {
  for (const engine::Transform* t = &inner.transform(); t; t = t->Parent())
    if (&t->gameObject() == &outer) return true;
  return false;
}

bool OnScreen(Vector2 p, Vector2 size) { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; }

void CheckWidget(engine::World& world, Vector2 screenSize, ScreenTarget& target) {
  if (!OnScreen(target.point, screenSize)) {
    target.error = "'" + PathOf(*target.object) + "' is off the screen";
    return;
  }
  // The order of the cases below matters: a hit on the target's own surface is a success only if a
  // selectable there takes it.
  engine::UiHit hit = engine::UiHitTest(world, screenSize).At(target.point);
  if (!hit.object) {
    target.error = "'" + PathOf(*target.object) + "' takes no presses";
  } else if (hit.selectable && Within(*target.object, hit.selectable->gameObject())) {
    // The target may be a part of what takes the press, such as the label inside a button.
    return;
  } else if (Within(*hit.object, *target.object)) {
    // The press meets the target or a child of it, but no selectable around the target receives
    // it.
    target.error = "'" + PathOf(*target.object) + "' cannot be pressed now";
  } else {
    target.error = "'" + PathOf(*target.object) + "' is covered by '" + PathOf(*hit.object) + "'";
  }
}

// The box of every collider on the object and under it; false if it has none.
bool ColliderBounds(const GameObject& object, engine::Bounds& bounds) {
  bool any = false;
  for (engine::Collider* c : object.GetComponentsInChildren<engine::Collider>()) {
    if (!c->IsActiveAndEnabled()) continue;
    engine::Bounds b = c->GetBounds();
    // The first box is copied whole, because growing a default one would pull in its own starting
    // position. After that, the two opposite corners are enough to cover each further box.
    if (!any) {
      bounds = b;
    } else {
      bounds.Encapsulate(b.Min());
      bounds.Encapsulate(b.Max());
    }
    any = true;
  }
  return any;
}

void PlaceObject(engine::World& world, Vector2 screenSize, ScreenTarget& target) {
  const std::string name = "'" + PathOf(*target.object) + "'";
  engine::Camera* camera = engine::Camera::Main();
  engine::Bounds bounds;
  if (!camera) {
    target.error = "no main camera to see " + name + " through";
    return;
  }
  if (!ColliderBounds(*target.object, bounds)) {
    target.error = name + " has no collider to press";
    return;
  }
  // z tells whether the point lies in front of the camera; x and y mean something on the screen
  // only when it is above 0.
  const engine::Vector3 centre = camera->WorldToScreenPoint(bounds.center);
  target.point = {centre.x, centre.y};
  Vector2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of `corner` choose the signs, so 5 (binary 101) is +x, -y, +z.
    engine::Vector3 p = bounds.center + bounds.extents * engine::Vector3((corner & 1) ? 1 : -1,
                                                                         (corner & 2) ? 1 : -1,
                                                                         (corner & 4) ? 1 : -1);
    engine::Vector3 s = camera->WorldToScreenPoint(p);
    // Corners behind the camera would project to misleading places and stretch the rectangle.
    if (s.z <= 0) continue;
    lo = glm::min(lo, Vector2(s.x, s.y));
    hi = glm::max(hi, Vector2(s.x, s.y));
  }
  // If every corner was skipped, lo still exceeds hi and the rectangle is left unset.
  if (lo.x <= hi.x) target.rect = {lo, hi};
  if (centre.z <= 0) {
    target.error = name + " is behind the camera";
    return;
  }
  if (!OnScreen(target.point, screenSize)) {
    target.error = name + " is off the screen";
    return;
  }
  // The UI is asked before physics, so a widget over the object is reported as the cover even when
  // the ray would reach the collider.
  if (engine::UiHit hit = engine::UiHitTest(world, screenSize).At(target.point); hit.object) {
    target.error = name + " is covered by '" + PathOf(*hit.object) + "'";
    return;
  }
  // A hit on a child or a parent of the target counts as reaching it, since the collider may sit
  // on either. Anything unrelated is in the way.
  GameObject* under = ObjectUnderPointer(target.point);
  if (!under)
    target.error = "nothing takes a press at the centre of " + name;
  else if (!Within(*under, *target.object) && !Within(*target.object, *under))
    target.error = name + " is covered by '" + PathOf(*under) + "'";
}

// Widgets and objects in the order a search meets them; each object once.
std::vector<ScreenTarget> Candidates(engine::World& world, Vector2 screenSize,
                                     const std::function<bool(const GameObject&, bool)>& wanted) {
  std::vector<ScreenTarget> found;
  engine::UiLayout(world, screenSize).ForEachWidget([&](const engine::WidgetView& v) {
    if (v.depth > 0 && wanted(*v.object, true))
      found.push_back({v.object, true, v.screenRect, v.screenRect.Center(), {}});
  });
  std::vector<GameObject*> seen;
  for (engine::Collider* c : world.FindObjectsOfType<engine::Collider>()) {
    // Parents are offered too, so a name can refer to a group whose colliders sit on its children.
    // `seen` keeps a parent of several colliders from being listed more than once.
    for (engine::Transform* t = &c->transform(); t; t = t->Parent()) {
      GameObject& go = t->gameObject();
      if (std::find(seen.begin(), seen.end(), &go) != seen.end() || !wanted(go, false)) continue;
      seen.push_back(&go);
      found.push_back({&go, false, {}, {}, {}});
    }
  }
  return found;
}

void Check(engine::World& world, Vector2 screenSize, ScreenTarget& target) {
  if (target.widget)
    CheckWidget(world, screenSize, target);
  else
    PlaceObject(world, screenSize, target);
}

}  // namespace

ScreenTarget FindScreenTarget(engine::World& world, Vector2 screenSize, const std::string& name) {
  std::vector<ScreenTarget> found = Candidates(
      world, screenSize, [&](const GameObject& go, bool) { return Named(go, name); });
  if (found.empty()) {
    ScreenTarget none;
    // Find tells a misspelt name from an object that exists but offers nothing to press.
    none.error = world.Find(name) ? "'" + name + "' is neither a widget nor an object with a collider"
                                  : "no active widget or object named '" + name + "'";
    return none;
  }
  // An ambiguous name is refused, not settled by order. The message lists full paths, so for
  // 'Shop/Buy' and 'Menu/Buy' the longer form can be used to pick one. `object` is not filled in
  // on this result.
  if (found.size() > 1) {
    ScreenTarget many;
    many.error = std::to_string(found.size()) + " active objects are named '" + name + "':";
    for (const ScreenTarget& t : found) many.error += " '" + PathOf(*t.object) + "'";
    return many;
  }
  Check(world, screenSize, found.front());
  return found.front();
}

std::vector<ScreenTarget> AllScreenTargets(engine::World& world, Vector2 screenSize) {
  std::vector<ScreenTarget> all = Candidates(world, screenSize, [](const GameObject& go, bool widget) {
    // Narrower than a search by name: a parent that merely has colliders below it is left out, as
    // is a widget without a Selectable.
    if (widget) return go.GetComponent<engine::Selectable>() != nullptr;
    return go.GetComponent<engine::Collider>() != nullptr;
  });
  for (ScreenTarget& t : all) Check(world, screenSize, t);
  return all;
}

// Results for no match or several have no object and give an empty path.
std::string ScreenTargetPath(const ScreenTarget& target) { return target.object ? PathOf(*target.object) : ""; }

}  // namespace app
