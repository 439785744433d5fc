/*
 * Hands a character over to a timeline and takes it back. IsTimeLine(true) clears the animator's
 * controller and detaches the model, and LateUpdate then makes the root follow it.
 * IsTimeLine(false) restores both, choosing the controller from stored preferences.
 */
#include "game/scripting/timeline_handler.h"

#include "engine/anim/animator.h"
#include "engine/prefs/preference_store.h"
#include "game/core/prefs.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/scripting/timeline_manager.h"

namespace game {

// Must run before the animator is first cleared, since the controller remembered here is the one
// given back later.
void TimelineHandler::InitOnce() {
  if (isInit) return;
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  if (m_Animator && !AnimatorController) AnimatorController = m_Animator->SharedController();
  m_TimelineManager = TimelineManager::Instance();
  isInit = true;
}

bool TimelineHandler::Playing() const {
  return m_TimelineManager && m_TimelineManager->IsTimelinePlaying;
}

void TimelineHandler::SetRuntimeAnimatorController(
    std::shared_ptr<const engine::AnimatorController> controller) {
  AnimatorController = std::move(controller);
}

void TimelineHandler::IsTimeLine(bool timeline) {
  InitOnce();
  if (m_Animator) {
    if (timeline) {
      m_Animator->SetController(nullptr);
    } else {
      m_Animator->SetController(AnimatorController);
      // The remembered controller is set first as a fallback. Hovering replaces it, with board 4
      // using Hovering1; otherwise a valid character index does, and an index outside the list
      // leaves the fallback.
      if (Store().GetInt(keys::kHovering) == 1) {
        m_Animator->SetController(Store().GetInt(keys::kHoverboardIndex) == 4 ? Hovering1 : Hovering);
      } else if (GameManager* gm = GameManager::Instance()) {
        const int character = Store().GetInt(keys::kCharacter);
        if (character >= 0 && character < static_cast<int>(gm->PlayableCharControllers.size()))
          m_Animator->SetController(gm->PlayableCharControllers[character]);
      }
    }
  }
  if (m_Grounder) m_Grounder->SetEnabled(!timeline);
  if (!m_Character) return;
  engine::Transform& model = m_Character->transform();
  if (timeline) {
    if (model.Parent()) model.SetParent(nullptr, true);
    return;
  }
  // The model is reattached while the object is inactive, and the object ends up active even if it
  // was not before.
  gameObject().SetActive(false);
  model.SetParent(&transform(), true);
  model.SetAsFirstSibling();
  gameObject().SetActive(true);
}

void TimelineHandler::LateUpdate() {
  if (!isInit || !m_Character) return;
  engine::Transform& model = m_Character->transform();
  if (Playing()) {
    // Relies on the model being detached, otherwise moving the root would carry the model along.
    transform().SetPositionAndRotation(model.Position(), model.Rotation());
  } else if (model.Parent() != &transform()) {
    model.SetLocalPosition({0, 0, 0});
    engine::Quaternion q = model.LocalRotation();
    q.y = 0;
    model.SetLocalRotation(q);
  }
}

}  // namespace game
