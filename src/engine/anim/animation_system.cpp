/*
 * Keeps the list of registered animators and drives them once per animation step. For each live,
 * enabled animator the order is fixed: it steps, the clip events it passed go to the receivers on
 * its object, the move hooks run, and only then may root motion reach the transform. Entries whose
 * Ref has become empty are dropped before stepping and on removal.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.Get() == &animator || !a; });
}

void AnimationSystem::AnimationStep(float dt) {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  // Hooks may enable or disable animators; walk a snapshot.
  std::vector<Ref<Animator>> snapshot = animators_;
  for (const Ref<Animator>& ref : snapshot) {
    Animator* animator = ref.Get();
    // Checked again here because a hook run for an earlier animator may have disabled or destroyed
    // this one since the snapshot.
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    animator->Step(dt);
    AfterStep(*animator);
  }
}

void AnimationSystem::AfterStep(Animator& animator) {
  GameObject& go = animator.gameObject();
  if (!animator.PassedEvents().empty()) {
    // A copy, since stepping the animator from inside a receiver would clear the original list
    // during the loop.
    std::vector<AnimationEvent> events = animator.PassedEvents();
    std::vector<Ref<Component>> receivers;
    for (const auto& c : go.Components())
      if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (const AnimationEvent& e : events)
      for (const Ref<Component>& r : receivers)
        if (r && r->IsActiveAndEnabled()) dynamic_cast<IAnimationEventReceiver*>(r.Get())->OnAnimationEvent(e);
  }
  bool handled = false;
  // Index loop: a hook may add components.
  for (std::size_t i = 0; i < go.Components().size(); ++i) {
    Component* c = go.Components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    // An active handler only has to be present to suppress the default motion below.
    if (dynamic_cast<IAnimatorMoveHandler*>(c)) handled = true;
    c->OnAnimatorMove();
  }
  if (handled || !animator.applyRootMotion) return;
  Transform& t = animator.transform();
  t.SetPositionAndRotation(t.Position() + animator.DeltaPosition(), t.Rotation() * animator.DeltaRotation());
}

}  // namespace engine
