// An enclosure of the zoo: AnimalEnclosure names it (its AnimalName prefixes
// every stored value of the enclosure), AnimalEnlosureObjects holds its
// stations and locks and switches them from the stored state. Buying or
// unlocking it is called from scene events; the zoo manager re-applies the
// stored state at every start through CheckStations().
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Text;
}

namespace game {

class AnimalDataManager;
class ObjectivesManager;

// Shared configuration, never written at run time.
struct AnimalEnclosure {
  std::string AnimalName;
  int AnimalHousingLimit = 0;

  // How the enclosure reads in log lines.
  std::string ToString() const { return AnimalName + " (AnimalEnclosure)"; }
};

class AnimalEnlosureObjects : public engine::Component {
 public:
  std::shared_ptr<const AnimalEnclosure> AnimalEnclosureStatus;
  engine::Ref<AnimalDataManager> AnimalsDataManager;
  engine::Ref<engine::GameObject> EnclosureLock;
  engine::Ref<engine::GameObject> FeedingStation;
  engine::Ref<engine::GameObject> ToyStation;
  engine::Ref<engine::GameObject> SpecialInteractionStation;
  engine::Ref<engine::GameObject> AnimalControlStation;
  engine::Ref<engine::GameObject> AnimalAdoptionStation;
  engine::Ref<engine::GameObject> EnclosureCleaningStation;
  engine::Ref<engine::GameObject> AnimalShowerStation;
  engine::Ref<engine::GameObject> Spawnpoint;
  engine::Ref<engine::GameObject> AnimalFeedingStaionLock;
  engine::Ref<engine::GameObject> AnimalControlLock;
  engine::Ref<engine::GameObject> AnimalToyLock;
  engine::Ref<engine::GameObject> AnimalSpecialInteractionLock;
  int EnclosurePrice = 0;
  bool GiveVezozurUnLock = true;
  int EnclosureUnlockGemsReward = 5;
  engine::Ref<ObjectivesManager> EnclosureChapterObjective;
  engine::Ref<engine::GameObject> PeoPle;
  engine::SceneEvent<> ON_EnclosureUnLock;
  engine::Ref<engine::Text> EnclosureCostText;

  void CheckStations();
  void BuyEnclosure();
  void UnlockEnclosure();
  void UnlockFeedingStation();
  void UnlockAnimalControlStation();
  // Stations without behaviour yet.
  void UnlockToyStation() {}
  void UnlockSpecialInteractionStation() {}
  void OpenBuingPositions() {}
  void UpdateControlCount() {}
  void UpdatePlayingCount() {}
  void ResetStats();
  void UpdateEnclosureBuingprice();
  void UpdateFeedingCount();
  int GetFeedingCount() const;
  bool GetUnlockedState() const;
  bool GetFeeedingStationState() const;

  // The key prefix: the data asset's AnimalName.
  const std::string& AnimalName() const;

 private:
  bool AnyAnimalAdopted() const;
  void LogUnlock() const;
};

}  // namespace game
