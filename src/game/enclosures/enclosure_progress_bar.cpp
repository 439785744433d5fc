/*
 * Turns an enclosure's milestones into a percentage and shows it on a timed bar and a larger
 * panel. InitializeProgressBar and InitializeProgressSelected point enclosureProgressData at an
 * enclosure, recompute it and then call ShowCurrentRecord; that order matters because the labels,
 * the slider animation and the check marks all read this one record. Poll recomputes it and
 * compares the mark encoding with checkBinary to notice a change. ShowProgressBar sets
 * showingProgressBar, and clearing that flag also ends the polling.
 */
#include "game/enclosures/enclosure_progress_bar.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/wallet.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

constexpr float kFull = 100;
constexpr float kPollSeconds = 1;
constexpr float kShowSeconds = 3;

// A percentage as players read it: "40", "12.5", "33.33333".
std::string Number(float value) {
  // Seven significant digits with a sign, point and exponent fit well within 32 characters.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

// The cast drops the fraction, so 40.6 reads as 40. This hides the small overshoot on which
// AnimateSlider normally stops.
std::string PercentLabel(float sliderValue) {
  return "progress " + std::to_string(static_cast<int>(sliderValue)) + "%";
}

// Returns null when there is no manager or its list is empty. The list keeps ownership, so the
// pointer is for immediate use.
const AnimalData* FirstAnimal(const AnimalEnlosureObjects& enclosure) {
  if (!enclosure.AnimalsDataManager || enclosure.AnimalsDataManager->Animals.empty()) return nullptr;
  return enclosure.AnimalsDataManager->Animals[0].get();
}

}  // namespace

void ProgressData::CheckCurrentProgress() {
  AnimalEnlosureObjects* enclosure = enclosureData.Get();
  // A missing enclosure or manager is not an error: the milestones that depend on it become false,
  // and with no enclosure the progress is 0.
  AnimalDataManager* animals = enclosure ? enclosure->AnimalsDataManager.Get() : nullptr;
  enclosureUnlocked = enclosure && enclosure->GetUnlockedState();
  firstAdoption = animals && animals->CheckIfAnyAdopted();
  feedingStationUnlocked = enclosure && enclosure->GetFeeedingStationState();
  animalFedOnce = enclosure && enclosure->GetFeedingCount() > 0;
  allAnimalsAdopted = animals && animals->CheckIfAllAdopted();
  int count = 0;
  for (bool milestone : Milestones()) count += milestone ? 1 : 0;
  // With the default of 5 steps each milestone is worth 20, so two give 40. The full 100 is
  // reached only if progressSteps equals the number of milestones.
  currentProgress = (100.0f / progressSteps) * static_cast<float>(count);
  // Records without their own widgets stop here, with only their values updated.
  if (!useCustomUI) return;
  if (sliderUI) {
    sliderUI->SetRange(0, kFull);
    sliderUI->SetValue(currentProgress);
    if (progressText) progressText->text = PercentLabel(sliderUI->Value());
  }
  engine::Log::Info("progress " + (enclosure ? enclosure->gameObject().Name() : std::string()) +
                    " " + Number(currentProgress));
}

// The order is fixed by the check-mark lists: position i here drives entry i of both, so a
// reordering must be matched in the scene.
std::vector<bool> ProgressData::Milestones() const {
  return {enclosureUnlocked, firstAdoption, feedingStationUnlocked, animalFedOnce, allAnimalsAdopted};
}

void EnclosureProgressBarHandler::Start() {
  for (auto* slider : {&progressSlider, &sliderProgressPanel})
    if (*slider) {
      (*slider)->SetRange(0, kFull);
      (*slider)->SetValue(0);
    }
}

void EnclosureProgressBarHandler::ClearDisplay() {
  if (progressSlider) progressSlider->SetValue(0);
  SetText(progressPercentageText, "progress 0%");
  for (auto& mark : checkboxes) engine::SetActive(mark, false);
}

void EnclosureProgressBarHandler::InitializeProgressBar(AnimalEnlosureObjects* enclosure_data) {
  // Emptying the slider first makes the animation climb from zero for the new enclosure instead of
  // continuing from the previous one.
  ClearDisplay();
  engine::SetActive(progressBarUI, true);
  enclosureProgressData.enclosureData = enclosure_data;
  enclosureProgressData.CheckCurrentProgress();
  ShowProgressBar(true);
  ShowCurrentRecord();
  // The earlier poll is stopped so that reaching another enclosure does not leave two loops
  // running on the same record.
  StopRoutine(poll_);
  poll_ = StartRoutine(Poll());
}

// Name, picture, percentage and check marks of the current record.
void EnclosureProgressBarHandler::ShowCurrentRecord() {
  AnimalEnlosureObjects* enclosure = enclosureProgressData.enclosureData.Get();
  if (!enclosure) return;
  std::string name = enclosure->AnimalName() + " Enclosure";
  for (auto* label : {&enclosureNameText, &enclosureNameProgressPanelText, &teleportLocationText,
                      &pathSetAlertText})
    SetText(*label, name);
  if (const AnimalData* animal = FirstAnimal(*enclosure)) {
    if (animalImage) animalImage->sprite = animal->Pic;
    if (animalImageProgressPanel) animalImageProgressPanel->sprite = animal->Pic;
  }
  // A running animation is replaced, since two would both move the slider in the same frame and
  // double its speed.
  StopRoutine(sliderAnimation_);
  sliderAnimation_ = StartRoutine(AnimateSlider());
  std::string percent = "progress " + Number(enclosureProgressData.currentProgress) + "%";
  SetText(progressPercentageText, percent);
  SetText(progressPanelText, percent);
  // Stored before Poll starts, so its first comparison has the marks just shown as a baseline and
  // does not take them for a change.
  checkBinary = RefreshCheckMarks();
}

// Shows the marks of the milestones and returns the encoding of the visible
// ones: a digit per mark, 1 visible, followed by a 0 (110000 for two of five).
int EnclosureProgressBarHandler::RefreshCheckMarks() {
  std::vector<bool> milestones = enclosureProgressData.Milestones();
  int encoding = 0;
  for (int i = 0; i < kMilestones; ++i) {
    bool visible = false;
    if (i < static_cast<int>(checkboxes.size()) && checkboxes[i]) {
      checkboxes[i]->SetActive(milestones[i]);
      // Visibility is read back from the bar's mark and then copied to the panel. A missing bar
      // mark therefore counts as 0 and hides its panel counterpart as well.
      visible = checkboxes[i]->ActiveInHierarchy();
    }
    if (const auto* mark = engine::ElementAt(checkboxesProgressPanel, i)) engine::SetActive(*mark, visible);
    // Each step appends a digit and shifts. For the first three of five the value runs 10, 110,
    // 1110, 11100, 111000. The position of each digit keeps different sets of equal size apart,
    // and the largest value, 111110, fits easily in an int.
    encoding = (encoding + (visible ? 1 : 0)) * 10;
  }
  return encoding;
}

// Eases toward one point above the target and stops just past it, or at the
// end of the bar when the target is the full bar or more.
engine::Routine EnclosureProgressBarHandler::AnimateSlider() {
  while (progressSlider) {
    co_await engine::NextFrame{};
    // The slider may have gone away during the wait, so the reference is tested again before use.
    if (!progressSlider) break;
    float target = enclosureProgressData.currentProgress;
    float v = progressSlider->Value();
    // The share is held between 0 and 1 so that a long frame cannot jump beyond the goal.
    float t = std::min(1.0f, std::max(0.0f, 2 * engine::Time::DeltaTime()));
    // Easing covers a fraction of the remaining distance and would only creep up on the target
    // itself; aiming one point higher lets it pass. From 0 toward 40 with a frame of 0.02 seconds,
    // the share is 0.04 and the first step is 41 * 0.04 = 1.64.
    progressSlider->SetValue(v + (target + 1 - v) * t);
    float now = progressSlider->Value();
    // The panel slider only mirrors the bar's, so it does not move when progressSlider is
    // unassigned.
    if (sliderProgressPanel) sliderProgressPanel->SetValue(now);
    SetText(progressPercentageText, PercentLabel(now));
    SetText(progressPanelText, PercentLabel(now));
    if (now > target || now >= progressSlider->MaxValue()) break;
  }
}

engine::Routine EnclosureProgressBarHandler::Poll() {
  while (true) {
    enclosureProgressData.CheckCurrentProgress();
    int encoding = RefreshCheckMarks();
    engine::Log::Info("continuous");
    // Only a change in the marks restarts the animation; otherwise every pass would launch it
    // again.
    if (encoding != checkBinary) {
      checkBinary = encoding;
      StopRoutine(sliderAnimation_);
      sliderAnimation_ = StartRoutine(AnimateSlider());
      if (!showingProgressBar) ShowProgressBar(true);
    }
    co_await engine::WaitForSecondsRealtime{kPollSeconds};
    // Tested after the wait, so polling ends up to a second after the bar closes, and a bar
    // reopened within that second keeps the loop going.
    if (!showingProgressBar) break;
  }
}

void EnclosureProgressBarHandler::ShowProgressBar(bool state) {
  engine::Log::Info(std::string("Show bar ") + (state ? "True" : "False"));
  if (state) {
    // The pending close belongs to the earlier showing. Without this, a bar shown at 0 and again
    // at 2 seconds would close at 3 instead of 5.
    StopRoutine(closeTimer_);
    showingProgressBar = true;
    PlayBarAnimation(true);
    closeTimer_ = StartRoutine(CloseLater());
    return;
  }
  showingProgressBar = false;
  // The details fold away with the bar, but only if open; otherwise their closing animation would
  // play on a closed dropdown.
  if (showingDropdown) {
    showingDropdown = false;
    PlayDetailsAnimation(false);
  }
  PlayBarAnimation(false);
}

engine::Routine EnclosureProgressBarHandler::CloseLater() {
  co_await engine::WaitForSecondsRealtime{kShowSeconds};
  ShowProgressBar(false);
}

void EnclosureProgressBarHandler::ShowDetails() {
  showingDropdown = !showingDropdown;
  PlayDetailsAnimation(showingDropdown);
}

void EnclosureProgressBarHandler::InitializeProgressPanel() {
  ClearDisplay();
  // Refreshes each record, including its own widgets where it has them. The marks below still come
  // from enclosureProgressData, and their encoding is discarded, leaving checkBinary as it was.
  for (auto& record : allEnclosureProgressData) record.CheckCurrentProgress();
  RefreshCheckMarks();
}

void EnclosureProgressBarHandler::InitializeProgressSelected(int index) {
  if (index < 0 || index >= static_cast<int>(allEnclosureProgressData.size())) return;
  ClearDisplay();
  engine::SetActive(progressPanel_UI, true);
  // Only the enclosure reference is taken over, so the current record keeps its own step count and
  // widget settings.
  enclosureProgressData.enclosureData = allEnclosureProgressData[index].enclosureData;
  enclosureProgressData.CheckCurrentProgress();
  // Closes the pop-up bar, which also lets a running poll end after its current wait.
  ShowProgressBar(false);
  ShowCurrentRecord();
  if (setPathButton) {
    // Handlers from an earlier selection hold another index, so they are removed before the new
    // one is added.
    setPathButton->onClick.RemoveAllListeners();
    // The index is captured by value because the click comes after this method has returned.
    setPathButton->onClick.AddListener([index] {
      if (auto* zoo = GameProgressManager::Instance()) {
        zoo->SetPathManagerTaregt(nullptr);  // the chosen enclosure's marker leads the line now
        zoo->ActivateMapButton(index);
        zoo->ActivateHUD(index);
      }
    });
  }
  if (teleportButton) {
    // Without this, one click would also run the trips of earlier selections, each with its own
    // fee.
    teleportButton->onClick.RemoveAllListeners();
    teleportButton->onClick.AddListener(this, &EnclosureProgressBarHandler::TeleportTo, index);
  }
}

void EnclosureProgressBarHandler::TeleportTo(int index) {
  GameProgressManager* zoo = GameProgressManager::Instance();
  // Without a zoo manager there is no trip, so the method leaves before the wallet is consulted.
  if (!zoo) return;
  // Tested first, paid after the trip.
  if (!Wallet::Covers(Currency::Duzivari, kTeleportFee, LoweconomyPanel(1, kTeleportFee))) return;
  zoo->ActivateMapButton(index);
  zoo->ActivateHUD(index);
  zoo->TeleportPlayer();
  Wallet::Pay(Currency::Duzivari, kTeleportFee);
  engine::SetActive(objAndQuestPanel, false);
}

// Collects every problem before returning, so one run reports them all. Lists longer than five
// pass, because RefreshCheckMarks never reads beyond the fifth entry.
bool EnclosureProgressBarHandler::ValidateSceneData(engine::Scene& scene) const {
  bool sound = true;
  auto report = [&](const std::string& what) {
    scene.ReportDataError("EnclosureProgressBarHandler '" + gameObject().Name() + "' " + what);
    sound = false;
  };
  if (checkboxes.size() < kMilestones)
    report("has " + std::to_string(checkboxes.size()) + " check marks on the bar for 5 milestones");
  if (checkboxesProgressPanel.size() < kMilestones)
    report("has " + std::to_string(checkboxesProgressPanel.size()) +
           " check marks on the panel for 5 milestones");
  for (const auto& record : allEnclosureProgressData)
    if (!record.enclosureData || !FirstAnimal(*record.enclosureData))
      report("record '" + record.name + "' has no enclosure with an animal for its picture");
  return sound;
}

// Played from the start to show, backwards to hide.
void EnclosureProgressBarHandler::PlayBarAnimation(bool forwards) {
  if (!progressBarAnim) return;
  if (forwards)
    progressBarAnim->Restart();
  else
    progressBarAnim->PlayBackwards();
}

void EnclosureProgressBarHandler::PlayDetailsAnimation(bool forwards) {
  // The dropdown and its button are animated as a pair, and either may be unassigned without
  // stopping the other.
  for (auto* animation : {&dropdownDetailsAnim, &buttonAnim}) {
    if (!*animation) continue;
    if (forwards)
      (*animation)->Restart();
    else
      (*animation)->PlayBackwards();
  }
}

}  // namespace game
