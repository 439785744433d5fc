// A zoo manager, a store and small enclosures for the care activities: each
// enclosure is named after its animal and can be made eligible for quests
// (unlocked, one animal adopted, feeding station open).
#pragma once

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/chapter.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace testing_support {

class CareTest : public GameTest {
 protected:
  CareTest() {
    engine::World::BuildScope scope(world);
    zoo = Create("Zoo").AddComponent<game::GameProgressManager>();
  }

  game::AnimalEnlosureObjects& AddEnclosure(const std::string& animal) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = Create(animal + "Enclosure");
    auto* enclosure = root.AddComponent<game::AnimalEnlosureObjects>();
    auto data = std::make_shared<game::AnimalEnclosure>();
    data->AnimalName = animal;
    enclosure->AnimalEnclosureStatus = data;
    auto* animals = Create(animal + "Animals", &root.transform()).AddComponent<game::AnimalDataManager>();
    auto one = std::make_shared<game::AnimalData>();
    one->Name = "One";
    one->AnimalBreed = animal;
    animals->Animals = {one};
    enclosure->AnimalsDataManager = animals;
    enclosure->FeedingStation = &Create(animal + "FeedingStation", &root.transform());
    enclosure->EnclosureCleaningStation = &Create(animal + "CleaningStation", &root.transform());
    enclosure->AnimalShowerStation = &Create(animal + "ShowerStation", &root.transform());
    zoo->AnimalEnlosureObjects.emplace_back(enclosure);
    return *enclosure;
  }

  void MakeEligible(const std::string& animal, bool feeding = true) {
    prefs.SetInt(game::keys::EnclosureUnlocked(animal), 1);
    prefs.SetInt(game::keys::AnimalAdopted(animal, "One"), 1);
    prefs.SetInt(game::keys::FeedingStationUnlocked(animal), feeding ? 1 : 0);
  }

  // The zoo's chapter number becomes `chapters`: that many chapters, all done.
  void FinishChapters(int chapters) {
    engine::World::BuildScope scope(world);
    for (int i = 0; i < chapters; ++i) {
      auto* chapter = Create("Chapter" + std::to_string(i)).AddComponent<game::Chapter>();
      chapter->Is_Complete = true;
      zoo->Chapters.emplace_back(chapter);
    }
    zoo->LoadChapter();
  }

  game::GameProgressManager* zoo = nullptr;
};

}  // namespace testing_support
