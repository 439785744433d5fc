// The chapters of GameProgressManager: finding the current chapter at start,
// starting its first incomplete checkpoint, pointing the map at it, and the
// random quests that open once the first chapter is done.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/zoo/chapter.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/objectives_manager.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace game {

namespace {

// The first chapter of the ordinary zoo shows its own HUD and teleport entry.
constexpr int kFirstChapterHudEntry = 9;
constexpr float kChapterRecheckDelay = 0.1f;
const char* const kAllChaptersComplete = "All Chapters Complete";

}  // namespace

// Checks that the lists indexed by chapter are long enough. In a Simple zoo with 3 chapters, 3 map
// buttons will do, but the HUD and teleport lists need 10 entries because the first chapter uses
// entry 9. With 12 chapters those lists need 12.
bool GameProgressManager::ValidateSceneData(engine::Scene& scene) const {
  if (Chapters.empty()) return true;
  const bool ordinary = ZooType == game::ZooType::Simple;
  const std::size_t chapters = Chapters.size();
  bool sound = true;
  // Reports a short list and carries on, so one pass names every list that is too short.
  auto need = [&](std::size_t size, std::size_t entries, const char* list, const std::string& why) {
    if (size >= entries) return;
    scene.ReportDataError("GameProgressManager '" + gameObject().Name() + "' has " +
                          std::to_string(size) + " " + list + "; " + why);
    sound = false;
  };
  const std::string forChapters = std::to_string(chapters) + " chapters need one each";
  const std::string forFirst = "the first chapter needs entry " + std::to_string(kFirstChapterHudEntry);
  need(MapButtons.size(), chapters, "map buttons", forChapters);
  for (auto [list, name] : {std::pair{&MapHUDs, "map HUDs"}, std::pair{&TeleportPositions, "teleport positions"}}) {
    if (ordinary && list->size() < kFirstChapterHudEntry + 1u)
      need(list->size(), kFirstChapterHudEntry + 1u, name, forFirst);
    else
      need(list->size(), chapters, name, forChapters);
  }
  return sound;
}

// Searches at once and again after a short delay. Each search asks the chapters for their state,
// which restarts the current checkpoint, so start events must tolerate being repeated.
void GameProgressManager::LoadChapter() {
  FindCurrentChapter();
  StartRoutine(FindCurrentChapterLater());
}

engine::Routine GameProgressManager::FindCurrentChapterLater() {
  // Waits in real time, so the second search does not depend on the game's time scale.
  co_await engine::WaitForSecondsRealtime{kChapterRecheckDelay};
  FindCurrentChapter();
}

void GameProgressManager::FindCurrentChapter() {
  for (int i = 0; i < static_cast<int>(Chapters.size()); ++i) {
    Chapter* chapter = Chapters[i].Get();
    if (!chapter) continue;
    // More than a query: for an unfinished chapter this call has already started its checkpoint by
    // the time it returns false.
    if (chapter->IS_ChapterComplete()) {
      chapter->gameObject().SetActive(false);
      continue;
    }
    currentChapter = i;
    chapter->gameObject().SetActive(true);
    if (ObjectivesManager* objectives = chapter->Objectives()) objectives->Iniitalize();
    // Only chapter 0 of a Simple zoo is special: it shows HUD entry 9 and hides the other
    // enclosures. Chapter 1 there shows entry 1 and brings them back.
    bool firstOfOrdinaryZoo = ZooType == game::ZooType::Simple && i == 0;
    ActivateHUD(firstOfOrdinaryZoo ? kFirstChapterHudEntry : i);
    ActivateMapButton(i);
    for (auto& enclosure : OtherEnclosures) SetActive(enclosure, !firstOfOrdinaryZoo);
    return;
  }
  // Reached when no chapter is unfinished, which includes an empty list or one holding only null
  // entries.
  AllChaptersComplete = true;
  ShowAllChaptersComplete();
}

// Borrows the first chapter's objective display for the closing message, and gives up quietly if
// that chapter or its objectives are missing.
void GameProgressManager::ShowAllChaptersComplete() {
  Chapter* first = engine::ObjectAt(Chapters, 0);
  ObjectivesManager* objectives = first ? first->Objectives() : nullptr;
  if (!objectives) return;
  if (auto& panel = objectives->OnScreen_Obj_Ques; panel && panel->ObjectiveText)
    panel->ObjectiveText->text = kAllChaptersComplete;
  for (int k = 0; k < static_cast<int>(objectives->Objectives.size()); ++k) {
    if (auto* line = engine::ObjectAt(objectives->Objectives_Text, k)) line->SetActive(false);
    if (auto* box = engine::ObjectAt(objectives->Checkboxes, k)) box->SetActive(false);
  }
  if (auto* line = engine::ObjectAt(objectives->Objectives_Text, 0)) {
    line->SetActive(true);
    if (line->transform().ChildCount() > 0)
      if (auto* label = line->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
        label->text = kAllChaptersComplete;
  }
}

// Unlike FindCurrentChapter, this leaves currentChapter alone. It reloads the objectives of the
// first unfinished chapter, and the panel at the end opens even when all are finished.
void GameProgressManager::ChapterSet() {
  for (int i = 0; i < static_cast<int>(Chapters.size()); ++i) {
    Chapter* chapter = Chapters[i].Get();
    if (!chapter) continue;
    bool complete = chapter->IS_ChapterComplete();
    engine::Log::Info(chapter->gameObject().Name() + " Is Complete " + (complete ? "True" : "False"));
    if (!chapter->IS_ChapterComplete()) {
      if (ObjectivesManager* objectives = chapter->Objectives()) objectives->ReloadThis();
      ActivateHUD(i);
      ActivateMapButton(i);
      break;
    }
  }
  SetActive(ObjectiveCompletePanel, true);
}

// Once everything is complete the number is one past the last index, for example 3 with 3
// chapters, and it is also written back to currentChapter. Code that uses it as an index must
// check the range.
int GameProgressManager::GetCurrentChapterNumber() {
  if (AllChaptersComplete) currentChapter = static_cast<int>(Chapters.size());
  return currentChapter;
}

// ActivateChapterCompletePanel stores this flag, so quests return at later starts once a chapter
// has been finished.
void GameProgressManager::checkActivateQuests() {
  if (engine::PreferenceStore::Current().GetInt(keys::kMainMenuTutorialComplete) == 1)
    InitializeRandomTasks();
}

}  // namespace game
