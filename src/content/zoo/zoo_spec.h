// ZooSpec: one zoo as a plain value, read from its data file under
// data/zoos/ (zoo_spec_reader.h) and turned into a scene by BuildZooScene
// (zoo_builder.h). Every field here has been checked by the reader, so the
// builder trusts it: prices are not negative, indices point into their lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/zoo/station_kind.h"
#include "content/zoo/story_script_spec.h"
#include "engine/math/vector.h"
#include "game/core/zoo_type.h"

namespace content::zoo {

// Scene names: this zoo's gameplay scene and the environment it adds.
struct ZooScenes {
  std::string gameplay;
  std::string environment;
};

// Preference keys of the zoo's own state.
struct ZooPrefs {
  std::string ticketBooth;
  std::string unlockedLevels;
  std::string newZoo;
  std::string mapTutorial;
  std::string objective;
};

struct ZooEconomy {
  std::vector<int> boothPrices;  // one per booth level
  int boothWorkers = 0;
  int incomeMultiplier = 1;
  float incomeWait = 5;
  int firstVisitCash = 0;  // pocket money on the very first visit
  float firstVisitDelay = 0;
};

struct AnimalSpec {
  std::string name;
  std::string gender;  // "Male" or "Female"
  int price = 0;       // in Vezozur
  std::string fact;
  engine::Color portrait;
};

// A station of an enclosure: its kind picks the builder; `at` is local to the
// enclosure's root; `price` is what unlocking it costs (0: not locked).
struct StationSpec {
  StationKind kind = StationKind::Adoption;
  engine::Vector3 at{0, 0, 0};
  int price = 0;
};

// Fish swimming in a tank: each spawned from one of `species` at random.
struct SchoolSpec {
  std::vector<std::string> species;  // empty: no school
  float quantity = 0;
  float speed = 1;
};

struct EnclosureSpec {
  std::string animal;  // the key prefix of all its stored state
  std::string species;  // the model its animals are drawn with (content/models); empty: a plain one
  std::string title;   // as the HUD names it
  int price = 0;
  engine::Color coat;
  engine::Vector3 position{0, 0, 0};
  // +1 when the gate faces east (+x), -1 west. Station positions are given
  // for an east gate; a west gate mirrors their x.
  float gateSide = 1;
  bool tank = false;  // a water tank behind a glass rim instead of a fenced pen
  SchoolSpec school;
  std::vector<StationSpec> stations;
  std::vector<AnimalSpec> animals;
};

// What completes a checkpoint.
enum class StoryEvent { EnclosureBought, FirstAdoption, AllObjectives };

struct CheckpointSpec {
  std::string name;
  StoryEvent completeOn = StoryEvent::AllObjectives;
};

// A care objective of a chapter, completed by its enclosure's station.
enum class CareTask { Feed, Clean };

struct CareObjectiveSpec {
  std::string text;
  CareTask task = CareTask::Feed;
};

// A chapter tells the story of one enclosure; its objectives are, in order,
// buying it, adopting an animal and unlocking its feeding station, then its
// care objectives (objective 3 and on).
struct ChapterSpec {
  int enclosure = 0;
  int reward = 0;  // Duzivari when the chapter completes
  std::vector<std::string> objectives;
  std::vector<CareObjectiveSpec> care;
  std::vector<CheckpointSpec> checkpoints;
};

struct StorySpec {
  std::string checkpointName;  // the completion keys' prefix
  std::vector<ChapterSpec> chapters;
};

// A map target: at an enclosure's gate (plus an offset), or at a fixed spot.
struct PlaceSpec {
  std::string name;
  int gate = -1;  // enclosure index, or -1 for a fixed spot
  engine::Vector3 at{0, 0, 0};  // the offset from the gate, or the spot
  float heading = 0;            // ignored at a gate, which has its own
};

// A ride on a ridable animal along path points shown one at a time; the
// keeper takes the animal's form at `start`.
struct RideSpec {
  std::string name;            // analytics texts and the "Ride" + name key
  std::string species;         // the form the keeper takes
  bool available = true;
  std::string completionKey;   // set to 1 when the first ride ends, or empty
  engine::Vector3 start{0, 0, 0};
  std::vector<engine::Vector3> points;  // at least one
};

// The riding panel's pad and the rides it offers (none: the zoo has no rides).
struct RidesSpec {
  engine::Vector3 pad{0, 0, 0};
  std::vector<RideSpec> animals;
};

struct WheelSpec {
  engine::Vector3 mount{0, 0, 0};  // in the car's space
  float radius = 0.35f;
  bool steers = false;
};

// A zoo car: where it is parked, which way it faces, its wheels and the
// parking volume that ends a drive.
struct CarSpec {
  engine::Vector3 at{0, 0, 0};
  float heading = 0;
  std::vector<WheelSpec> wheels;
  engine::Vector3 parking{0, 0, 0};
};

// The water fight's pad.
struct SprayGameSpec {
  engine::Vector3 at{0, 0, 0};
};

struct PatrolWaypointSpec {
  engine::Vector3 at{0, 0, 0};
  float wait = 1;  // seconds
};

// A keeper who walks a route and chases and catches the player it notices.
struct PatrolSpec {
  std::string name;
  std::vector<PatrolWaypointSpec> waypoints;  // the first is where it starts
  float viewRadius = 12, viewAngle = 90, hearFarRadius = 8, hearCloseRadius = 4;
  float chaseRadius = 10, caughtRadius = 1.5f;
  float patrolSpeed = 1.5f, chaseSpeed = 3.5f;
  engine::Vector3 caughtReturn{0, 0, 0};  // where the caught player is walked back to
  std::string caughtText;
};

struct ZooSpec {
  std::string file;  // where it was read from, for messages
  game::ZooType type = game::ZooType::Simple;
  ZooScenes scenes;
  ZooPrefs prefs;
  ZooEconomy economy;
  engine::Vector3 keeperSpawn{0, 0, 0};
  std::vector<EnclosureSpec> enclosures;
  StorySpec story;
  std::vector<PlaceSpec> places;
  RidesSpec rides;
  std::vector<CarSpec> cars;
  std::vector<PatrolSpec> patrols;
  std::optional<SprayGameSpec> sprayGame;
  std::vector<std::string> ambience;  // looping sounds of the zoo (content/sounds)
  StoryScriptSpec script;
};

}  // namespace content::zoo
