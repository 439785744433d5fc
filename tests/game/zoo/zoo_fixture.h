// A small ordinary zoo: the zoo manager with ten map targets, two enclosures
// with one animal each, and two chapters of two checkpoints and three
// objectives. Counts the checkpoint starts and the all-objectives events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/chapter.h"
#include "game/zoo/checkpoint_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/objectives_manager.h"
#include "game/zoo/on_screen_objectives_and_quest.h"
#include "support/game_fixture.h"

namespace testing_support {

// Assembles a working zoo that tests drive through the zoo pointer, the enclosures list and the
// helpers below. SetUp creates the manager, then the map targets, the objectives panel and the
// chapters, since BuildChapter hooks each chapter to both manager and panel. The chapter number
// doubles as an index: chapter 0 goes with the Lion enclosure and chapter 1 with the Zebra one.
// Listeners count checkpoint starts and all-done events in starts and allDone, while completion
// flags live in the preferences and are read or written by key.
class ZooTest : public GameTest {
 protected:
  // Indexes run from 0 to 9; the map check for an ordinary zoo asks for entry 9, so fewer than ten
  // would be reported.
  static constexpr int kTargets = 10;
  static constexpr int kChapters = 2;

  void SetUp() override {
    engine::World::BuildScope scope(world);
    zoo = Create("Zoo").AddComponent<game::GameProgressManager>();
    zoo->ZooType = game::ZooType::Simple;
    zoo->TicketBoothPrices = {2000, 5000, 10000, 20000};
    zoo->TicketBoothPref = "TestBooth";
    zoo->UnlockedLevelsCount = "TestAreas";
    zoo->FirstPlayDelay = zoo->EveryStartDelay = 1;
    zoo->NotEnoughCashPanel = &Inactive("NotEnoughCashPanel");
    zoo->ObjectiveCompletePanel = &Inactive("ObjectivesPanel");
    // The map and the teleport panel start open and the notice panels closed, so a test can see
    // each of them change.
    zoo->MapParent = &Create("Map");
    zoo->TeleportPanel = &Create("TeleportPanel");
    zoo->PathSetPanel = &Inactive("PathSetPanel");
    zoo->PathSetToText = Create("PathSetTo").AddComponent<engine::Text>();
    zoo->TeleportToText = Create("TeleportTo").AddComponent<engine::Text>();
    for (int i = 0; i < kTargets; ++i) {
      zoo->MapButtons.emplace_back(
          Create("Target " + std::to_string(i), &zoo->MapParent->transform()).AddComponent<engine::Button>());
      zoo->MapHUDs.emplace_back(&Create("HUD" + std::to_string(i)));
      zoo->TeleportPositions.emplace_back(&Create("TeleportTo" + std::to_string(i)));
    }
    panel = Create("OnScreenObjectives").AddComponent<game::OnScreenObjectivesAndQuest>();
    panel->ObjectiveText = Create("ObjectiveText").AddComponent<engine::Text>();
    panel->ObjectiveCheckbox = &Create("ObjectiveCheck");
    for (int c = 0; c < kChapters; ++c) BuildChapter(c);
    zoo->OtherEnclosures.emplace_back(&Create("OtherEnclosure"));
  }

  void BuildChapter(int number) {
    std::string animal = number == 0 ? "Lion" : "Zebra";
    auto data = std::make_shared<game::AnimalEnclosure>();
    data->AnimalName = animal;
    engine::GameObject& pen = Create(animal + "Enclosure");
    auto* enclosure = pen.AddComponent<game::AnimalEnlosureObjects>();
    enclosure->AnimalEnclosureStatus = data;
    enclosure->GiveVezozurUnLock = false;
    auto* animals = Create(animal + "Adoption", &pen.transform()).AddComponent<game::AnimalDataManager>();
    auto pet = std::make_shared<game::AnimalData>();
    pet->Name = "First";
    // Breed and name form the adoption key, so the breed has to match the enclosure's animal:
    // LionFirstAdopted for chapter 0.
    pet->AnimalBreed = animal;
    pet->Gender = "Male";
    animals->Animals = {pet};
    // Male and female share one prefab whose builder does nothing; the object name, such as
    // ZebraModel, is what identifies a spawned animal.
    animals->AnimalMalePrefab = animals->AnimalFemalePrefab = {animal + "Model", [](engine::GameObject&) {}};
    animals->AnimalSpwanPoints.emplace_back(&Create(animal + "Spawn"));
    enclosure->AnimalsDataManager = animals;
    enclosures.push_back(enclosure);
    // Added in chapter order, so an index means the same enclosure here, in enclosures and in
    // Chapters.
    zoo->AnimalEnlosureObjects.emplace_back(enclosure);

    engine::GameObject& chapterObject = Create("Chapter" + std::to_string(number));
    auto* chapter = chapterObject.AddComponent<game::Chapter>();
    chapter->AnimalEnclosure = enclosure;
    auto* objectives = chapterObject.AddComponent<game::ObjectivesManager>();
    objectives->ObjectivePref = "ZooObjective";
    objectives->ChapterNumber = number;
    objectives->enclosureNumber = number;
    objectives->Objectives = {"Buy the " + animal + " enclosure", "Adopt a " + animal,
                              "Unlock the feeding station"};
    objectives->OnScreen_Obj_Ques = panel;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& line = Create("Line" + std::to_string(i));
      // The label and the mark must each be the first child, because tests find them with
      // GetChild(0).
      Create("Label", &line.transform()).AddComponent<engine::Text>();
      objectives->Objectives_Text.emplace_back(&line);
      engine::GameObject& box = Create("Box" + std::to_string(i));
      Create("Mark", &box.transform());
      objectives->Checkboxes.emplace_back(&box);
    }
    // The number is captured by value, since the parameter is gone by the time the event fires;
    // the counters are members of the fixture.
    objectives->On_All_Objectives_Complete.AddListener([this, number] { ++allDone[number]; });
    enclosure->EnclosureChapterObjective = objectives;
    for (int k = 0; k < 2; ++k) {
      auto checkpointData = std::make_shared<game::CheckpointScriptableData>();
      // Name, chapter and number must match the arguments in CompleteCheckpoint, or it would write
      // a key this checkpoint does not use.
      checkpointData->Name = "Zoo";
      checkpointData->ChapterNum = number;
      checkpointData->CheckpointNum = k;
      auto* checkpoint = Create("Checkpoint" + std::to_string(k), &chapterObject.transform())
                             .AddComponent<game::CheckpointManager>();
      checkpoint->CheckpointData = checkpointData;
      checkpoint->OnCheckpontStart.AddListener([this, number, k] { ++starts[number][k]; });
      chapter->ChapterCheckpoints.emplace_back(checkpoint);
    }
    zoo->Chapters.emplace_back(chapter);
  }

  engine::GameObject& Inactive(std::string name) {
    engine::GameObject& object = Create(std::move(name));
    object.SetActive(false);
    return object;
  }
  game::ObjectivesManager& Objectives(int chapter) const {
    return *zoo->Chapters[chapter]->Objectives();
  }
  bool ObjectiveStored(int chapter, int index) const {
    return prefs.GetInt(game::keys::Objective(chapter, "ZooObjective", index)) == 1;
  }
  bool MarkShown(int chapter, int index) const {
    return Objectives(chapter).Checkboxes[index]->transform().GetChild(0)->gameObject().ActiveSelf();
  }
  void CompleteCheckpoint(int chapter, int index) {
    prefs.SetInt(game::keys::Checkpoint("Zoo", chapter, index), 1);
  }
  // Returns the index of the one visible HUD, -1 for none and -2 for several. With HUDs 2 and 5
  // active, shown goes from -1 to 2 and then to -2, where it stays because it no longer equals -1.
  int ShownHud() const {
    int shown = -1;
    for (int i = 0; i < kTargets; ++i)
      if (zoo->MapHUDs[i]->ActiveSelf()) shown = shown == -1 ? i : -2;
    return shown;
  }

  game::GameProgressManager* zoo = nullptr;
  game::OnScreenObjectivesAndQuest* panel = nullptr;
  std::vector<game::AnimalEnlosureObjects*> enclosures;
  int starts[kChapters][2] = {};
  int allDone[kChapters] = {};
};

}  // namespace testing_support
