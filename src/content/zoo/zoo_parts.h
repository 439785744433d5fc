// What each phase of BuildZooScene returns. The phases only build objects and
// wire their own widgets; the assembly step (zoo_assembly.cpp) alone writes
// the managers' fields from these values.
#pragma once

#include <memory>
#include <vector>

#include "content/hud_layers.h"
#include "content/keeper.h"
#include "content/zoo/stations/station_context.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class WidgetGroup;
}  // namespace engine

namespace game {
class AnimalEnlosureObjects;
class Chapter;
class EnclosureProgressBarHandler;
class EnvironmentSceneLoadManager;
class GameManager;
class GameProgressManager;
class GameProgressResetter;
class InstanceManager;
class LockedZonesHandler;
class OffersDataManager;
class OnScreenObjectivesAndQuest;
class SetPRefOfObject;
class TriggerEvents;
class UIManager;
struct AnimalData;
struct AnimalEnclosure;
struct CheckpointScriptableData;
}  // namespace game

namespace content::zoo {

using ObjectRef = engine::Ref<engine::GameObject>;

// The components of the "Managers" object.
struct ZooManagers {
  engine::Ref<game::GameManager> game;
  engine::Ref<game::GameProgressManager> progress;
  engine::Ref<game::OffersDataManager> offers;
  engine::Ref<game::InstanceManager> facade;
  engine::Ref<game::UIManager> missionUi;
  engine::Ref<game::EnvironmentSceneLoadManager> loader;
  engine::Ref<game::SetPRefOfObject> firstPlay;
};

// The ticket booth and the visitors who come with it.
struct EconomyParts {
  std::vector<ObjectRef> booths;  // one model per level
  std::vector<ObjectRef> workers;
  ObjectRef boothStation;
  ObjectRef walkingPeople;
  ObjectRef enclosurePopulation;
};

struct HudParts {
  std::shared_ptr<HudLayers> layers;
  ObjectRef playerHud;
  engine::Ref<engine::WidgetGroup> hudGroup;
  engine::Ref<engine::Text> duzivari, vezozur;
  engine::Ref<engine::Text> runMode;
  ObjectRef boothPanel;
  engine::Ref<engine::Text> boothCost;
  ObjectRef boothNotice;
  engine::Ref<engine::Text> boothNoticeText;
  ObjectRef lowFunds;
  engine::Ref<engine::Text> lowTitle, lowAmount;
  engine::Ref<engine::Button> cashAd, gemsAd;
  ObjectRef loading;
  ObjectRef chapterComplete;
  engine::Ref<engine::Text> chapterText, chapterCoins, chapterGems;
  engine::Ref<engine::Image> chapterPicture;
  engine::Ref<engine::Button> chapterReward, chapterRewardX2;
  ObjectRef rewardPanel;
  std::vector<ObjectRef> rewardIcons;  // gem, cash
  engine::Ref<engine::Text> rewardAmount;
  ObjectRef timelineCanvas;
};

struct EnclosureParts {
  SharedWidgets shared;
  std::vector<engine::Ref<game::AnimalEnlosureObjects>> enclosures;
  // The trigger over each enclosure (where the progress bar pops up).
  std::vector<engine::Ref<game::TriggerEvents>> arrivals;
  // In front of each gate: teleport and path targets.
  std::vector<ObjectRef> gates;
  std::vector<std::shared_ptr<const game::AnimalEnclosure>> data;
  std::vector<std::shared_ptr<const game::AnimalData>> animals;
};

struct StoryParts {
  std::vector<engine::Ref<game::Chapter>> chapters;
  engine::Ref<game::GameProgressResetter> resetter;
  ObjectRef objectivesPanel;
  // The checkpoint that gates the directions button, map gate 1 and rides.
  std::shared_ptr<game::CheckpointScriptableData> firstChapterGate;
};

struct MapParts {
  std::vector<ObjectRef> huds;
  std::vector<ObjectRef> teleports;
  std::vector<engine::Ref<engine::Button>> buttons;
  ObjectRef map;
  ObjectRef openButton;
  ObjectRef teleportPanel;
  engine::Ref<engine::Text> teleportTo;
  ObjectRef teleportButton;
  ObjectRef pathSetPanel;
  engine::Ref<engine::Text> pathSetTo;
  std::vector<engine::Ref<game::LockedZonesHandler>> areaLocks;
  engine::Ref<game::EnclosureProgressBarHandler> progressBar;
};

}  // namespace content::zoo
