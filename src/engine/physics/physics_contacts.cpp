// Trigger and collision callbacks from Bullet's contact manifolds: a pair of
// colliders enters when its shapes first touch (triggers: overlap) and stays
// until Bullet drops the pair, so resting contacts do not flicker.
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

using namespace physics_detail;

namespace {
// Solid shapes closer than this count as touching.
constexpr float kTouchSlop = 0.005f;

// Puts the lower id first so that a pair has one key whichever body Bullet lists first: ids 7 and
// 3 give {3, 7} in both orders.
PairKey KeyOf(const Collider& a, const Collider& b) {
  return a.InstanceId() < b.InstanceId() ? PairKey{a.InstanceId(), b.InstanceId()}
                                         : PairKey{b.InstanceId(), a.InstanceId()};
}



// Every component of the collider's object and of its body's object hears it,
// enabled or not: a deactivated object still learns that it left.
template <class Fn>
void SendTo(Collider& c, Fn&& fn) {
  // The targets are gathered as Refs before anything is called, because a callback may add or
  // remove components and upset a loop over the live list. Components destroyed along the way come
  // back null from Get() and are skipped.
  std::vector<Ref<Component>> targets;
  for (const auto& comp : c.gameObject().Components()) targets.emplace_back(comp.get());
  // When the body sits on the collider's own object its components are already listed; adding them
  // again would deliver each callback twice.
  if (Rigidbody* rb = c.GetComponentInParent<Rigidbody>(); rb && &rb->gameObject() != &c.gameObject())
    for (const auto& comp : rb->gameObject().Components()) targets.emplace_back(comp.get());
  for (const Ref<Component>& ref : targets) {
    Component* target = ref.Get();
    if (!target) continue;
    // Caught per component, so one throwing callback does not keep the remaining targets from
    // hearing the event.
    try {
      fn(*target);
    } catch (const std::exception& e) {
      Log::Error("physics callback of a component on '" + target->Name() + "' threw: " + e.what());
    }
  }
}

// The other side is tested again before each call, since any component reached earlier may have
// destroyed it.
void SendStay(const Ref<Collider>& a, const Ref<Collider>& b) {
  if (!a || !b) return;
  SendTo(*a, [&](Component& c) {
    if (b) c.OnTriggerStay(*b);
  });
  if (a && b) SendTo(*b, [&](Component& c) {
    if (a) c.OnTriggerStay(*a);
  });
}

void SendCollisionExit(const Ref<Collider>& a, const Ref<Collider>& b) {
  if (!a || !b) return;
  // An exit has no contact points left to report, so the list is empty and the relative velocity
  // is zero.
  Collision forA{b.Get(), b->GetComponentInParent<Rigidbody>(), {}, Vector3(0)};
  SendTo(*a, [&](Component& c) { c.OnCollisionExit(forA); });
  // Callbacks on a's side may have destroyed either collider, and the second record needs both.
  if (!a || !b) return;
  Collision forB{a.Get(), a->GetComponentInParent<Rigidbody>(), {}, Vector3(0)};
  SendTo(*b, [&](Component& c) { c.OnCollisionExit(forB); });
}

void SendExit(const Ref<Collider>& a, const Ref<Collider>& b) {
  if (!a || !b) return;
  SendTo(*a, [&](Component& c) {
    if (b) c.OnTriggerExit(*b);
  });
  SendTo(*b, [&](Component& c) {
    if (a) c.OnTriggerExit(*a);
  });
}

ContactPoint ContactFor(const btManifoldPoint& pt, bool aIsBody0, Collider* a, Collider* b) {
  ContactPoint cp;
  // Bullet keeps one point on each surface; the contact is reported midway between them.
  cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
  // Bullet's normal points from body 1 toward body 0. Flipping it when a is body 1 makes it point
  // toward a in both cases.
  Vector3 towardA = FromBt(pt.m_normalWorldOnB);
  cp.normal = aIsBody0 ? towardA : -towardA;
  // Negative while the shapes penetrate: -0.01 means they overlap by 0.01.
  cp.separation = pt.getDistance();
  cp.thisCollider = a;
  cp.otherCollider = b;
  return cp;
}
}  // namespace

// Compares the contacts of the step just made with `pairs`, the set left by the step before. A
// pair found now but not before enters, one found in both stays, and one found only before exits.
// Events are only queued here and delivered later, so no callback can change colliders while the
// manifolds are being walked.
std::vector<ContactEvent> PhysicsWorld::Impl::CollectContacts() {
  // The faster of the last two steps' velocities: at first touch the solver has
  // often already stopped the approach.
  auto ApproachVelocityOf = [](const Collider& c) {
    const ColliderProxy* p = c.proxy_;
    const BodyProxy* b = p ? p->body : nullptr;
    if (!b) return Vector3(0);
    // With 10 before the last step and 0.2 before this one, the impact is reported at 10. A
    // collider without a body counts as standing still.
    return SqrMagnitude(b->previousStepVelocity) > SqrMagnitude(b->stepVelocity)
               ? b->previousStepVelocity
               : b->stepVelocity;
  };
  decltype(pairs) now;
  now.reserve(pairs.size() + 8);
  std::vector<ContactEvent> events;
  // Maps a new pair to its position in `events`. An index stays valid when the vector grows, where
  // a pointer to the event would not.
  std::unordered_map<PairKey, std::size_t, PairKeyHash> entering;
  int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    for (int j = 0, n = m->getNumContacts(); j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Resolved for each point rather than once per manifold, because a compound body shares one
      // manifold among its children and the index tells which child was touched.
      Collider* c0 = ResolveCollider(m->getBody0(), pt.m_index0);
      Collider* c1 = ResolveCollider(m->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->IsTrigger() || c1->IsTrigger();
      PairKey key = KeyOf(*c0, *c1);
      bool was = pairs.contains(key);
      // The distance matters only for starting a pair. Solid shapes 0.004 apart enter and shapes
      // 0.01 apart do not, but a pair already known is kept at 0.01 for as long as Bullet still
      // holds a point for it.
      if (!was && pt.getDistance() > (trigger ? 0.0f : kTouchSlop)) continue;
      // Side a is the collider with the lower id, matching key.a, so the roles do not swap between
      // steps when Bullet changes its body order.
      bool aIs0 = c0->InstanceId() == key.a;
      Collider* a = aIs0 ? c0 : c1;
      Collider* b = aIs0 ? c1 : c0;
      auto [it, inserted] = now.try_emplace(key, Pair{a, b, trigger});
      if (was) {
        // `inserted` is true only for the pair's first point, which limits a trigger to one stay
        // event per step. Solid pairs are carried over without an event.
        if (inserted && trigger) {
          ContactEvent e;
          e.kind = ContactEvent::TriggerStay;
          e.key = key;
          e.a = a;
          e.b = b;
          events.push_back(std::move(e));
        }
        continue;
      }
      if (inserted) {
        ContactEvent e;
        e.kind = trigger ? ContactEvent::TriggerEnter : ContactEvent::CollisionEnter;
        e.key = key;
        e.a = a;
        e.b = b;
        if (!trigger) {
          e.velocityA = ApproachVelocityOf(*a);
          e.velocityB = ApproachVelocityOf(*b);
        }
        entering[key] = events.size();
        events.push_back(std::move(e));
      }
      // `pairs` is not replaced until the end, so the later points of a new pair also arrive here
      // and join the event made by the first one.
      if (!trigger) events[entering[key]].contacts.push_back(ContactFor(pt, aIs0, a, b));
    }
  }
  for (auto& [key, pair] : pairs)
    if (!now.contains(key)) {
      ContactEvent e;
      // The kind comes from the flag stored with the pair, which does not require either collider
      // to be alive still.
      e.kind = pair.trigger ? ContactEvent::TriggerExit : ContactEvent::CollisionExit;
      e.key = key;
      e.a = pair.a;
      e.b = pair.b;
      events.push_back(std::move(e));
    }
  // Replaced before delivery, because Deliver looks pairs up here to learn whether they still
  // hold.
  pairs = std::move(now);
  return events;
}

// Callbacks run from here and may destroy colliders or drop pairs that later events mention. Enter
// and stay events are therefore sent only while their pair is still in `pairs`; exit events skip
// that test, since their pair has already left the set.
void PhysicsWorld::Impl::Deliver(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    if (!e.a || !e.b) continue;
    switch (e.kind) {
      case ContactEvent::TriggerExit: SendExit(e.a, e.b); break;
      case ContactEvent::TriggerStay:
        if (pairs.contains(e.key)) SendStay(e.a, e.b);
        break;
      case ContactEvent::CollisionExit: SendCollisionExit(e.a, e.b); break;
      case ContactEvent::TriggerEnter:
        if (!pairs.contains(e.key)) break;  // one side left during earlier callbacks
        SendTo(*e.a, [&](Component& c) {
          if (e.b) c.OnTriggerEnter(*e.b);
        });
        if (!e.a || !e.b || !pairs.contains(e.key)) break;
        SendTo(*e.b, [&](Component& c) {
          if (e.a) c.OnTriggerEnter(*e.a);
        });
        break;
      case ContactEvent::CollisionEnter: {
        if (!pairs.contains(e.key)) break;
        // Each side receives the other's velocity minus its own. If a falls at -5 onto a resting
        // b, a is told +5 and b is told -5.
        Collision forA{e.b.Get(), e.b->GetComponentInParent<Rigidbody>(), e.contacts,
                       e.velocityB - e.velocityA};
        Collision forB{e.a.Get(), e.a->GetComponentInParent<Rigidbody>(), e.contacts,
                       e.velocityA - e.velocityB};
        // The points were recorded from a's point of view; b gets a copy with the normal reversed
        // and the two colliders exchanged.
        for (ContactPoint& cp : forB.contacts) {
          cp.normal = -cp.normal;
          std::swap(cp.thisCollider, cp.otherCollider);
        }
        SendTo(*e.a, [&](Component& c) { c.OnCollisionEnter(forA); });
        if (e.b) SendTo(*e.b, [&](Component& c) { c.OnCollisionEnter(forB); });
        break;
      }
    }
  }
}

// Forgets every pair that involves this collider. Only trigger pairs are remembered for an exit
// callback; solid pairs are erased without one, and with `notify` false nothing is sent at all.
void PhysicsWorld::Impl::DropPairsOf(Collider& c, bool notify) {
  std::vector<Pair> exits;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->second.a == &c || it->second.b == &c) {
      if (it->second.trigger) exits.push_back(it->second);
      it = pairs.erase(it);
    } else {
      ++it;
    }
  }
  if (!notify) return;
  // Sent after the loop, because a callback may change `pairs` and invalidate the iterator.
  for (const Pair& p : exits) SendExit(p.a, p.b);
}

}  // namespace engine
