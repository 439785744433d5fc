// One enclosure with two animals (a male and a female), its adoption panel and
// crate, under a zoo manager, in a fresh store: the scene the enclosure tests
// play in. Build() runs inside a build scope so fields are set before waking.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace testing_support {

// Provides the scene shared by the enclosure, task and crate tests: a zoo manager with its panels,
// one enclosure with its stations, and the adoption panel with two animals. SetUp creates and
// links everything before any of it wakes. Tests then set a balance, act through buttons or
// methods, and read results through Stored, Adopted and the two event counts. The balance must be
// set before an animal is chosen, because that is when it is tested.
class EnclosureTest : public GameTest {
 protected:
  void SetUp() override {
    engine::World::BuildScope scope(world);
    zoo = Create("Zoo").AddComponent<game::GameProgressManager>();
    zoo->NotEnoughCashPanel = &Inactive("NotEnoughCashPanel");
    zoo->AdoptionCompletePanel = &Inactive("AdoptionCompletePanel");
    zoo->RewardPanel = &Inactive("RewardPanel");
    // Starts open, unlike the other panels, so tests can see a purchase close it.
    zoo->BuyEnclosurePanel = &Create("BuyEnclosurePanel");

    auto lionData = std::make_shared<game::AnimalEnclosure>();
    lionData->AnimalName = "Lion";
    engine::GameObject& lion = Create("LionEnclosure");
    enclosure = lion.AddComponent<game::AnimalEnlosureObjects>();
    enclosure->AnimalEnclosureStatus = lionData;
    enclosure->EnclosurePrice = 1000;
    // Walks over the addresses of the fields so that each one gets its own object. They all share
    // the name "Station", so tests reach them through the fields and not by name. CheckStations is
    // what sets which of them show.
    for (auto* station : {&enclosure->EnclosureLock, &enclosure->FeedingStation,
                          &enclosure->AnimalControlStation, &enclosure->AnimalAdoptionStation,
                          &enclosure->EnclosureCleaningStation, &enclosure->AnimalFeedingStaionLock,
                          &enclosure->AnimalControlLock, &enclosure->PeoPle})
      *station = &Create("Station", &lion.transform());

    engine::GameObject& adoption = Create("LionAdoption", &lion.transform());
    animals = adoption.AddComponent<game::AnimalDataManager>();
    enclosure->AnimalsDataManager = animals;
    // The order fixes the indices used everywhere: 0 is the male at 20 gems, 1 is the female at
    // 30.
    animals->Animals = {Animal("Leo", "Male", 20), Animal("Nala", "Female", 30)};
    animals->AnimalsParent = &Create("Animals", &lion.transform());
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& spot = Create("Spawn" + std::to_string(i), &lion.transform());
      // Gives x 10 for the first animal and 11 for the second, so a model's position tells which
      // spot it was sent to.
      spot.transform().SetPosition({10.0f + static_cast<float>(i), 0, 5});
      animals->AnimalSpwanPoints.emplace_back(&spot);
      // These lists run parallel to Animals: entry i of each belongs to animal i, so another
      // animal needs an entry in all of them.
      animals->Adopt.emplace_back(Create("Adopt" + std::to_string(i)).AddComponent<engine::Button>());
      animals->AnimalAdopted.emplace_back(Create("Adopted" + std::to_string(i)).AddComponent<engine::Image>());
      animals->Price.emplace_back(Create("Price" + std::to_string(i)).AddComponent<engine::Text>());
      animals->AnimalPic.emplace_back(Create("Pic" + std::to_string(i)).AddComponent<engine::Image>());
    }
    // The models are empty; only their names tell tests which one was spawned.
    animals->AnimalMalePrefab = Model("LionMale");
    animals->AnimalFemalePrefab = Model("LionFemale");
    animals->AnimalAdoptionPanel = &Inactive("AdoptionPanel");
    animals->TimelineAnimalPosition = &Create("Reveal");
    // Far from both spawn points, so the reveal and the move home can be told apart.
    animals->TimelineAnimalPosition->transform().SetPosition({0, 0, 20});
    animals->DeliveryBox = &Inactive("Crate");
    animals->DeliveryBox->AddComponent<engine::Animator>();
    animals->BoxTapCam = &Create("BoxTapCam");
    animals->AnimalIntroCam = &Inactive("AnimalIntroCam");
    animals->Back = Create("Back").AddComponent<engine::Button>();
    animals->TapBoxButton = Inactive("TapBox").AddComponent<engine::Button>();
    animals->TapFillSlider = Inactive("TapFill").AddComponent<engine::Slider>();
    animals->AdoptionCompleteContinueButton = Create("Continue").AddComponent<engine::Button>();
    animals->AnimalAdopted_Text = Create("AdoptedText").AddComponent<engine::Text>();
    animals->HUD = &Create("HUD");
    // Counted on the fixture, so a test adopting both animals can check that each event fired
    // once.
    animals->OnFirstAdoption.AddListener([this] { ++firstAdoptions; });
    animals->OnAdoptionTutorialComplete.AddListener([this] { ++tutorials; });
  }

  // Returns a pointer to const, so a test changes an animal by putting a new record in the list,
  // not by editing one.
  static std::shared_ptr<const game::AnimalData> Animal(std::string name, std::string gender, int price) {
    auto animal = std::make_shared<game::AnimalData>();
    animal->Name = std::move(name);
    animal->Gender = std::move(gender);
    animal->AnimalBreed = "Lion";
    animal->AdoptionPriceVezozur = price;
    // Uses the stored name because the parameter was moved from above and no longer holds a
    // dependable value.
    animal->Pic = "lion_" + animal->Name;
    animal->AnimalFact = "Lions sleep up to 20 hours a day.";
    return animal;
  }
  static engine::Prefab Model(std::string name) {
    return {name, [](engine::GameObject&) {}};
  }
  engine::GameObject& Inactive(std::string name) {
    engine::GameObject& object = Create(std::move(name));
    object.SetActive(false);
    return object;
  }
  int Stored(const std::string& key) const { return prefs.GetInt(key); }
  bool Adopted(int index) const { return animals->Animals[index]->GetAdoptedState(); }
  // Chooses the animal and lets the delivery arrive.
  void ChooseAndStartTapping(int index) {
    // Runs on every call, so a list changed by the test, or an earlier adoption, is taken into
    // account before the click.
    animals->Initialize();
    animals->Adopt[index]->Click();
    // Called directly instead of waiting for the delivery, so the caller can tap straight away. It
    // expects the click above to have been accepted, which needs enough gems for the chosen
    // animal.
    animals->StartBoxTapGame();
  }

  game::GameProgressManager* zoo = nullptr;
  game::AnimalEnlosureObjects* enclosure = nullptr;
  game::AnimalDataManager* animals = nullptr;
  int firstAdoptions = 0;
  int tutorials = 0;
};

}  // namespace testing_support
