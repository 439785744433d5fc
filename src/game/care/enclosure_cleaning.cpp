/*
 * Runs the garbage cycle of one enclosure, from restoring saved pieces to leaving once the last
 * one is shovelled. Initialize restores the spots and starts a timer whose spawn steps fill them;
 * SetGarbageAmount recounts, saves the count and raises or clears the dirty alert. StartCleaning
 * leads into BeginCleaning, AssignGarbageCleaningEvent points the button at one spot, and a press
 * runs CleanGarbage. The count comes from the stored flags of the spots, so a flag has to change
 * before SetGarbageAmount runs. Leaving starts the timer for the next round.
 */
#include "game/care/enclosure_cleaning.h"

#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/bk_analytics.h"
#include "game/care/enclosure_garbage.h"
#include "game/core/prefs.h"
#include "game/player/player_control.h"
#include "game/core/pref_keys.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/tutorial.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

constexpr int kCleaningTutorial = 0;


void HoverboardButton(bool state) {
  if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->DeactiveHoverbutton(state);
}

void PathLine(bool state) {
  if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->PathActive(state);
}


void Tutorials(bool start) {
  TutorialManger* tutorials = TutorialManger::Instance();
  if (!tutorials) return;
  if (start)
    tutorials->StartTuttorial(kCleaningTutorial);
  else
    tutorials->EndTutorial(kCleaningTutorial);
}

}  // namespace

void EnclosureCleaning::SendAnalytics(const std::string& event) const {
  if (auto* analytics = AnalyticCallHandler::Instance()) analytics->GoogleAnalytic(event);
}

// Generated limits the setup to once per cycle: repeated calls only show the entry trigger again,
// until AllGarbageCleaned clears the flag. The first timer gets 0 seconds, so spawning does not
// wait for the random delay used after an exit.
void EnclosureCleaning::Initialize() {
  if (!Generated) {
    GenerationTime = 0;
    AssignButtonUIFunctionality();
    RestorePreviousGarbage();
    StartRoutine(GenerationTimer(GenerationTime));
    Generated = true;
  }
  engine::SetActive(EnterTrigger, true);
}

void EnclosureCleaning::AssignButtonUIFunctionality() {
  if (GarbageBar) {
    GarbageBar->SetRange(0, kDirtyAmount);
    GarbageBar->SetValue(0);
  }
  if (CleaningButton) CleaningButton->onClick.RemoveAllListeners();
}

// One saved piece brings garbage back on every spot.
void EnclosureCleaning::RestorePreviousGarbage() {
  GarbageAmount = 0;
  for (const auto& spot : Garbage) {
    if (!spot || !spot->GetGarbageState()) continue;
    // The inner loop calls this again for the same spot without adding a second model, because
    // ActivateGarbage builds one only when the spot has none.
    spot->ActivateGarbage();
    for (const auto& other : Garbage) {
      if (!other) continue;
      other->ActivateGarbage();
      ++GarbageAmount;
    }
    engine::SetActive(EnterTrigger, true);
    break;
  }
  GarbageAmount = Store().GetInt(keys::GarbageAmount(EnclosureTitle));
  if (GarbageAmount > 0)
    engine::Log::Info("cleaning " + EnclosureTitle + ": " + std::to_string(GarbageAmount) + " pieces kept from last time");
  // Shows the HUD without going through AlertPlayer, so a dirty state kept from last time sends no
  // event or popup from here.
  if (GarbageAmount >= kDirtyAmount) engine::SetActive(CleaningHud, true);
}

// Recounts from the stored flags, so any earlier value of GarbageAmount is overwritten. The stored
// alert key makes the alert fire once per crossing: going from 4 to 5 alerts and writes 1, 6
// returns early, and dropping to 4 writes 0 so that the next rise to 5 alerts again.
void EnclosureCleaning::SetGarbageAmount() {
  GarbageAmount = 0;
  for (const auto& spot : Garbage)
    if (spot && spot->GetGarbageState()) ++GarbageAmount;
  if (InsideEnclosure && GarbageBar) GarbageBar->SetValue(static_cast<float>(GarbageAmount));
  Store().SetInt(keys::GarbageAmount(EnclosureTitle), GarbageAmount);
  const std::string alertKey = keys::CleaningAlert(EnclosureTitle);
  if (GarbageAmount >= kDirtyAmount) {
    if (Store().GetInt(alertKey) == 1) return;
    AlertPlayer();
    engine::SetActive(EnterTrigger, true);
    GarbageAlert = true;
    Store().SetInt(alertKey, 1);
  } else {
    engine::SetActive(EnterTrigger, false);
    GarbageAlert = false;
    Store().SetInt(alertKey, 0);
  }
}

void EnclosureCleaning::AlertPlayer() {
  SendAnalytics(EnclosureTitle + "Enclosure is dirty");
  engine::SetActive(CleaningHud, true);
  // The popup calls the player to the enclosure, so it is left out while the cleaning is under
  // way.
  if (!InsideEnclosure) engine::SetActive(GarbageAlertPanel, true);
  engine::SetText(GarbageAlertText, EnclosureTitle + "Enclosure is getting really dirty. Go and clean the enclosure.");
  engine::Log::Info("cleaning " + EnclosureTitle + ": dirty with " + std::to_string(GarbageAmount) + " pieces");
}

// The first call stores the flag, starts the tutorial and returns without cleaning; a later call
// reaches BeginCleaning. The key carries no enclosure title, so the tutorial is shared between
// enclosures. DontPlayTutorial skips it without writing the key.
void EnclosureCleaning::StartCleaning() {
  if (Store().GetInt(keys::kGarbagecleaningTutorialComplete1) != 0 || DontPlayTutorial) {
    BeginCleaning();
    return;
  }
  Store().SetInt(keys::kGarbagecleaningTutorialComplete1, 1);
  Tutorials(true);
  SendAnalytics("Cleaning Tutorial Start");
}

void EnclosureCleaning::BeginCleaning() {
  // Set before SetGarbageAmount, which fills the bar only while inside and may call AlertPlayer,
  // whose popup has to stay away here.
  InsideEnclosure = true;
  if (GarbageBar) GarbageBar->gameObject().SetActive(true);
  SetGarbageAmount();
  // Comes after the recount, because a fresh alert there turns on both this HUD and the entry
  // trigger, which is switched off further down.
  engine::SetActive(CleaningHud, false);
  engine::SetActive(TrashBinIK, true);
  OnGarbageCleningStart.Invoke();
  HoverboardButton(true);
  PathLine(false);
  engine::SetActive(EnterTrigger, false);
  engine::SetActive(TrashCanShovel, true);
  ShowPieceMarkers(true);
  SwitchKeeperToHuman();
  HoverboardButton(false);
  SwitchKeeperToHuman();
  StartRoutine(HideHoverButtonLater());
  engine::Log::Info("cleaning " + EnclosureTitle + ": started with " + std::to_string(GarbageAmount) + " pieces");
}

engine::Routine EnclosureCleaning::HideHoverButtonLater() {
  co_await engine::WaitForSecondsRealtime{0.5f};
  HoverboardButton(false);
}

void EnclosureCleaning::ShowPieceMarkers(bool state) {
  for (const auto& spot : Garbage)
    if (spot) spot->ActivateGarbageHUD(state);
}

void EnclosureCleaning::AssignGarbageCleaningEvent(int index) {
  if (!CleaningButton) return;
  CleaningButton->gameObject().SetActive(true);
  // One button serves all the spots, so the previous listener has to go first; otherwise a press
  // would also clean the spot assigned before.
  CleaningButton->onClick.RemoveAllListeners();
  CleaningButton->onClick.AddListener(this, &EnclosureCleaning::CleanGarbage, index);
}

void EnclosureCleaning::RemoveGarbageCleaningEvent() {
  if (!CleaningButton) return;
  CleaningButton->onClick.RemoveAllListeners();
  CleaningButton->gameObject().SetActive(false);
}

// A piece already shovelled (or a spot the list does not have) cleans nothing:
// a second press would count it twice and end the cleaning twice.
void EnclosureCleaning::CleanGarbage(int index) {
  EnclosureGarbage* spot = engine::ObjectAt(Garbage, index);
  if (!spot || !spot->GetGarbageState()) {
    engine::Log::Info("cleaning " + EnclosureTitle + ": spot " + std::to_string(index) + " holds no garbage");
    return;
  }
  // Uses the same delay as the model's removal, so the load appears on the shovel as the piece
  // disappears.
  StartRoutine(ShovelLoadLater(pickUpActionTime));
  if (CleaningButton) CleaningButton->gameObject().SetActive(false);
  // Clears the stored flag at once and the model later, so the recount below already sees one
  // piece fewer: with 5 pieces it saves 4 and resets the alert.
  spot->DeactivateGarbage(pickUpActionTime);
  if (PickupAction) PickupAction->SetAction();
  SetGarbageAmount();
  engine::Log::Info("cleaning " + EnclosureTitle + ": spot " + std::to_string(index) + " cleaned, " +
                    std::to_string(GarbageAmount) + " left");
  if (GarbageAmount <= 0) StartRoutine(AllCleanedLater());
}

engine::Routine EnclosureCleaning::ShovelLoadLater(float time) {
  co_await engine::WaitForSeconds{time};
  engine::SetActive(ShovelPoo, true);
}

engine::Routine EnclosureCleaning::AllCleanedLater() {
  // Leaves room for the last pick-up, 1 second by default, before the exit hides the shovel.
  co_await engine::WaitForSeconds{3};
  AllGarbageCleaned();
}

void EnclosureCleaning::AllGarbageCleaned() {
  SendAnalytics(EnclosureTitle + "Enclosure is cleaned");
  // Lets the next Initialize set the enclosure up again. Leaving early through ExitGarbageCleaning
  // keeps the flag, and with it the current setup.
  Generated = false;
  ExitGarbageCleaning();
}

void EnclosureCleaning::ExitGarbageCleaning() {
  InsideEnclosure = false;
  if (GarbageBar) GarbageBar->gameObject().SetActive(false);
  // The same limit as in SetGarbageAmount: with 5 stored pieces the HUD stays on, with 4 it goes
  // off.
  engine::SetActive(CleaningHud, Store().GetInt(keys::GarbageAmount(EnclosureTitle)) > kDirtyAmount - 1);
  engine::SetActive(TrashBinIK, false);
  OnGarbageCleaningExit.Invoke();
  HoverboardButton(false);
  PathLine(true);
  engine::SetActive(TrashCanShovel, false);
  engine::SetActive(ExitTrigger, false);
  ShowPieceMarkers(false);
  // Ends the tutorial on the first exit only; this key is shared between enclosures too.
  if (Store().GetInt(keys::kGarbageCleaned) == 0) {
    Store().SetInt(keys::kGarbageCleaned, 1);
    Tutorials(false);
  }
  GenerationTime = engine::Random::Range(GarbageGenerationTimeMin, GarbageGenerationTimeMax);
  // An exit adds a timer without stopping an earlier one, so leaving and entering again can have
  // several chains waiting.
  StartRoutine(GenerationTimer(GenerationTime));
  SwitchKeeperToHuman();
  HoverboardButton(true);
  SetKeeperOnHoverboard(false);
  SwitchKeeperToHuman();
  engine::Log::Info("cleaning " + EnclosureTitle + ": ended, garbage returns in " +
                    std::to_string(static_cast<int>(GenerationTime)) + " s");
}

void EnclosureCleaning::TutorialComplete() { Store().SetInt(keys::kGarbagecleaningTutorialComplete, 1); }

// Missing spots are skipped and an empty list counts as full. That keeps SpawnStep from starting a
// walk that would index the empty list and divide by its size of zero.
bool EnclosureCleaning::GetAllGarbageActiveState() const {
  for (const auto& spot : Garbage)
    if (spot && !spot->GetGarbageState()) return false;
  return true;
}

// Refuses a null spot because SpotCheck ends its walk there without starting another step. Only
// the first one is reported.
bool EnclosureCleaning::ValidateSceneData(engine::Scene& scene) const {
  for (std::size_t i = 0; i < Garbage.size(); ++i) {
    if (Garbage[i]) continue;
    scene.ReportDataError("EnclosureCleaning '" + gameObject().Name() + "' has no garbage spot at Garbage " +
                          std::to_string(i));
    return false;
  }
  return true;
}

}  // namespace game
