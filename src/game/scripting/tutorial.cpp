/*
 * Moves the keeper to a tutorial's start marker and later to its return marker, whose own position
 * carries the spot the keeper left from one call to the other. The manager finds a tutorial by
 * index and switches its object on before starting it; an index without a tutorial gives a warning
 * and no further effect.
 */
#include "game/scripting/tutorial.h"

#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/player/player_control.h"
#include "game/core/pref_keys.h"
#include "game/scripting/ui_manager.h"

namespace game {

namespace {

engine::Transform* KeeperTransform() {
  engine::GameObject* keeper = PlayerObject();
  return keeper ? &keeper->transform() : nullptr;
}

}  // namespace

// The position is recorded before the move, since afterwards it would be the start marker's and
// the keeper would have nowhere to return to. Without a player object the return marker stays
// where the scene put it.
void Tutorial::StartTurtorial() {
  if (engine::Transform* keeper = KeeperTransform()) {
    PlayerCurrentPos = keeper->Position();
    if (TutorialEnd_PlayerPos) TutorialEnd_PlayerPos->SetPosition(PlayerCurrentPos);
  }
  if (TutorialStart_PlayerPos) PlacePlayer(*TutorialStart_PlayerPos);
  On_Tutorial_Start.Invoke();
}

// Without a return marker the keeper stays where it is: nothing recorded a
// place worth going back to.
void Tutorial::EndTutorial() {
  TutorialDialogurEndPositionSet();
  On_Tutorial_Complete.Invoke();
}

// Can be called on its own to bring the keeper back without firing the completion events.
void Tutorial::TutorialDialogurEndPositionSet() {
  if (TutorialEnd_PlayerPos)
    PlacePlayer(*TutorialEnd_PlayerPos);
  else
    engine::Log::Warning("Tutorial '" + gameObject().Name() + "' has no return marker; the keeper stays put");
}

// Runs the action button's click listeners as a press would, whether or not the button is showing.
void Tutorial::PlayButtonAssignEvents() {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->ActionButton) ui->ActionButton->onClick.Invoke();
}

bool Tutorial::ValidateSceneData(engine::Scene& scene) const {
  if (TutorialEnd_PlayerPos) return true;
  scene.ReportDataError("Tutorial '" + gameObject().Name() + "' has no TutorialEnd_PlayerPos");
  return false;
}

// A stored value other than 1 counts as not done and shows the panel.
void TutorialManger::Start() {
  engine::SetActive(AdoptionTutorialPanel,
                    engine::PreferenceStore::Current().GetInt(keys::kAdoptionTutorial) != 1);
}

Tutorial* TutorialManger::At(int index) const {
  Tutorial* tutorial = engine::ObjectAt(Tutorials, index);
  if (!tutorial)
    engine::Log::Warning("TutorialManger '" + gameObject().Name() + "' has no tutorial " + std::to_string(index) +
                         " (" + std::to_string(Tutorials.size()) + " tutorials)");
  return tutorial;
}

void TutorialManger::StartTuttorial(int Index) {
  Tutorial* tutorial = At(Index);
  if (!tutorial) return;
  // Switched on first, so the start events fire while the tutorial's object is active.
  tutorial->gameObject().SetActive(true);
  tutorial->StartTurtorial();
}

void TutorialManger::EndTutorial(int Index) {
  if (Tutorial* tutorial = At(Index)) tutorial->EndTutorial();
}

}  // namespace game
