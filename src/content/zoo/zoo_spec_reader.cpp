/*
 * Turns the JSON text of a zoo into a checked ZooSpec, or into a one-line error. LoadZooSpec
 * checks the file and reads its text, ReadZooSpec parses it, and ReadZoo walks down the tree with
 * one reader function per section. A reader refuses a bad value by throwing a Refusal, which
 * ReadZooSpec alone catches, so a half-filled spec is dropped and never returned. Order matters in
 * ReadZoo: enclosures come before the story and places that index them, and the story script comes
 * last because it is given the zoo read so far.
 */
#include "content/zoo/zoo_spec_reader.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/models/species_models.h"
#include "content/sounds/sound_library.h"
#include "content/zoo/ride_spec_reader.h"
#include "content/zoo/spec_node.h"
#include "content/zoo/story_script_reader.h"

namespace content::zoo {

namespace {

using nlohmann::json;
using Limits = ZooFileLimits;
using spec::Node;
using spec::Refusal;
using spec::UniqueNames;

ZooScenes ReadScenes(const Node& node) {
  node.Object({"gameplay", "environment"});
  return {node["gameplay"].Text(), node["environment"].Text()};
}

ZooPrefs ReadPrefs(const Node& node) {
  node.Object({"ticketBooth", "unlockedLevels", "newZoo", "mapTutorial", "objective"});
  // The values fill ZooPrefs by position, and all five are strings, so a swapped pair would
  // compile and store state under the wrong key. Keep this order the same as the struct's.
  return {node["ticketBooth"].Text(), node["unlockedLevels"].Text(), node["newZoo"].Text(),
          node["mapTutorial"].Text(), node["objective"].Text()};
}

ZooEconomy ReadEconomy(const Node& node) {
  node.Object({"boothPrices", "boothWorkers", "incomeMultiplier", "incomeWait", "firstVisitCash", "firstVisitDelay"});
  ZooEconomy economy;
  for (const Node& price : node["boothPrices"].List(1)) economy.boothPrices.push_back(price.Price());
  // A count and not a price, but Price gives what is needed here too, a whole number that is not
  // negative. The upper bound is checked below.
  economy.boothWorkers = node["boothWorkers"].Price();
  economy.incomeMultiplier = node["incomeMultiplier"].Price();
  economy.incomeWait = node["incomeWait"].Positive();
  economy.firstVisitCash = node["firstVisitCash"].Price();
  economy.firstVisitDelay = node["firstVisitDelay"].Number();
  // A delay of 0 is allowed, so the value is read with Number and only its sign is checked here.
  if (economy.firstVisitDelay < 0) node["firstVisitDelay"].Refuse("is negative");
  // Shares the list limit of 64: 64 workers pass, 65 are refused.
  if (economy.boothWorkers > static_cast<int>(Limits::kMaxList)) node["boothWorkers"].Refuse("is out of range");
  return economy;
}

AnimalSpec ReadAnimal(const Node& node) {
  node.Object({"name", "gender", "price", "fact", "portrait"});
  return {node["name"].Text(),
          node["gender"].OneOf<std::string>({{"Male", "Male"}, {"Female", "Female"}}),
          node["price"].Price(),
          node["fact"].Text(),
          node["portrait"].Colour()};
}

StationSpec ReadStation(const Node& node) {
  node.Object({"kind", "at", "price"});
  StationSpec station;
  std::string name = node["kind"].Text();
  std::optional<StationKind> kind = StationKindNamed(name);
  // Refuse throws, so the dereference below is reached only when a kind was found.
  if (!kind) node["kind"].Refuse("unknown station kind '" + spec::Shown(name) + "'");
  station.kind = *kind;
  station.at = node["at"].Vector();
  // Without a price the station keeps the default 0, which means it is not locked.
  if (node.Has("price")) station.price = node["price"].Price();
  return station;
}

SchoolSpec ReadSchool(const Node& node) {
  node.Object({"species", "quantity", "speed"});
  SchoolSpec school;
  for (const Node& species : node["species"].List(1)) {
    school.species.push_back(species.Text());
    // Checked against the known models here, so a misspelt species is reported by its place in the
    // file and not first met while the scene is built.
    if (!FindSpecies(school.species.back())) species.Refuse("unknown species '" + spec::Shown(school.species.back()) + "'");
  }
  school.quantity = node["quantity"].Positive();
  if (node.Has("speed")) school.speed = node["speed"].Positive();
  return school;
}

EnclosureSpec ReadEnclosure(const Node& node) {
  node.Object({"animal", "species", "title", "price", "coat", "position", "gateFaces", "housing", "school", "stations", "animals"});
  EnclosureSpec enclosure;
  enclosure.animal = node["animal"].Text();
  // The species defaults to the animal's key when that names one; with
  // neither, the animals are a plain four-legged body in the coat colour.
  if (node.Has("species")) {
    enclosure.species = node["species"].Text();
    if (!FindSpecies(enclosure.species)) node["species"].Refuse("unknown species '" + enclosure.species + "'");
  } else if (FindSpecies(enclosure.animal)) {
    enclosure.species = enclosure.animal;
  }
  enclosure.title = node["title"].Text();
  enclosure.price = node["price"].Price();
  enclosure.coat = node["coat"].Colour();
  enclosure.position = node["position"].Vector();
  // The side becomes a sign that can multiply x: a station given at x = 3 for an east gate lies at
  // -3 for a west one.
  enclosure.gateSide = node["gateFaces"].OneOf<float>({{"east", 1.0f}, {"west", -1.0f}});
  if (node.Has("housing")) enclosure.tank = node["housing"].OneOf<bool>({{"pen", false}, {"tank", true}});
  if (node.Has("school")) enclosure.school = ReadSchool(node["school"]);
  // An enclosure holds at most one station of each kind. The insert reports false for a kind
  // already in the set, and the refusal points at the second station's kind field.
  std::set<StationKind> kinds;
  for (const Node& station : node["stations"].List(0)) {
    enclosure.stations.push_back(ReadStation(station));
    if (!kinds.insert(enclosure.stations.back().kind).second)
      station["kind"].Refuse("a second " + std::string(StationKindName(enclosure.stations.back().kind)) +
                             " station in one enclosure");
  }
  // This set is new for each enclosure, so two enclosures may each have an animal of the same
  // name, but one enclosure may not have two.
  UniqueNames names;
  for (const Node& animal : node["animals"].List(1)) {
    enclosure.animals.push_back(ReadAnimal(animal));
    names.Add(animal["name"], enclosure.animals.back().name);
  }
  return enclosure;
}

// `enclosures` is the number of enclosures already read; the chapter's index must lie below it.
ChapterSpec ReadChapter(const Node& node, std::size_t enclosures) {
  node.Object({"enclosure", "reward", "objectives", "care", "checkpoints"});
  ChapterSpec chapter;
  chapter.enclosure = node["enclosure"].Index(enclosures);
  chapter.reward = node["reward"].Price();
  Node objectives = node["objectives"];
  std::vector<Node> texts = objectives.List(3);
  // List(3) only sets the minimum, so this test is what refuses a fourth text. The count is fixed
  // because each position has its own meaning, and care objectives are numbered from 3 on.
  if (texts.size() != 3) objectives.Refuse("expected 3 (buy the enclosure, adopt an animal, unlock feeding)");
  for (const Node& text : texts) chapter.objectives.push_back(text.Text());
  if (node.Has("care"))
    for (const Node& care : node["care"].List(1)) {
      care.Object({"text", "task"});
      chapter.care.push_back(
          {care["text"].Text(), care["task"].OneOf<CareTask>({{"Feed", CareTask::Feed}, {"Clean", CareTask::Clean}})});
    }
  // Checkpoint names have to differ within this chapter only; the set does not outlive the call.
  UniqueNames names;
  for (const Node& checkpoint : node["checkpoints"].List(1)) {
    checkpoint.Object({"name", "completeOn"});
    CheckpointSpec spec{checkpoint["name"].Text(),
                        checkpoint["completeOn"].OneOf<StoryEvent>({{"EnclosureBought", StoryEvent::EnclosureBought},
                                                                   {"FirstAdoption", StoryEvent::FirstAdoption},
                                                                   {"AllObjectives", StoryEvent::AllObjectives}})};
    names.Add(checkpoint["name"], spec.name);
    chapter.checkpoints.push_back(std::move(spec));
  }
  return chapter;
}

StorySpec ReadStory(const Node& node, std::size_t enclosures) {
  node.Object({"checkpointName", "chapters"});
  StorySpec story;
  story.checkpointName = node["checkpointName"].Text();
  // Enclosures that already have a chapter. Chapters for enclosures 0, 2 and 0 are refused at the
  // third, while an enclosure with no chapter at all is accepted.
  std::set<int> told;
  for (const Node& chapter : node["chapters"].List(1)) {
    story.chapters.push_back(ReadChapter(chapter, enclosures));
    if (!told.insert(story.chapters.back().enclosure).second)
      chapter["enclosure"].Refuse("a second chapter for enclosure " + std::to_string(story.chapters.back().enclosure));
  }
  return story;
}

// Reads one of two forms. With `gate` the place is an enclosure's gate plus an optional offset;
// without it, `at` and `heading` are both required. Mixing them is refused, so that no written
// field is silently ignored.
PlaceSpec ReadPlace(const Node& node, std::size_t enclosures) {
  node.Object({"name", "gate", "offset", "at", "heading"});
  PlaceSpec place;
  place.name = node["name"].Text();
  if (node.Has("gate")) {
    if (node.Has("at") || node.Has("heading")) node.Refuse("a place is at a gate or at a spot, not both");
    place.gate = node["gate"].Index(enclosures);
    // The offset goes into the same field as a fixed spot, so whoever uses `at` must look at
    // `gate` first. Without an offset it stays at zero, the gate itself.
    if (node.Has("offset")) place.at = node["offset"].Vector();
  } else {
    if (node.Has("offset")) node["offset"].Refuse("only a place at a gate has an offset");
    place.at = node["at"].Vector();
    place.heading = node["heading"].Number();
  }
  return place;
}

PatrolSpec ReadPatrol(const Node& node) {
  node.Object({"name", "waypoints", "viewRadius", "viewAngle", "hearFarRadius", "hearCloseRadius", "chaseRadius",
               "caughtRadius", "patrolSpeed", "chaseSpeed", "caughtReturn", "caughtText"});
  PatrolSpec patrol;
  patrol.name = node["name"].Text();
  for (const Node& point : node["waypoints"].List(1)) {
    point.Object({"at", "wait"});
    // Only the position is given here, so `wait` keeps its default of 1 second unless the file
    // sets it. A wait of 0 is accepted.
    PatrolWaypointSpec waypoint{point["at"].Vector()};
    if (point.Has("wait")) {
      waypoint.wait = point["wait"].Number();
      if (waypoint.wait < 0) point["wait"].Refuse("is negative");
    }
    patrol.waypoints.push_back(waypoint);
  }
  patrol.viewRadius = node["viewRadius"].Positive();
  patrol.viewAngle = node["viewAngle"].Positive();
  patrol.hearFarRadius = node["hearFarRadius"].Positive();
  patrol.hearCloseRadius = node["hearCloseRadius"].Positive();
  patrol.chaseRadius = node["chaseRadius"].Positive();
  patrol.caughtRadius = node["caughtRadius"].Positive();
  patrol.patrolSpeed = node["patrolSpeed"].Positive();
  patrol.chaseSpeed = node["chaseSpeed"].Positive();
  patrol.caughtReturn = node["caughtReturn"].Vector();
  patrol.caughtText = node["caughtText"].Text();
  // Positive has ruled out the lower end; a full 360 is still accepted.
  if (patrol.viewAngle > 360) node["viewAngle"].Refuse("is wider than a full turn");
  // The close radius has to lie within the far one: 4 within 8 passes, as do equal radii, but 9
  // with 8 is refused.
  if (patrol.hearCloseRadius > patrol.hearFarRadius) node["hearCloseRadius"].Refuse("is beyond hearFarRadius");
  return patrol;
}

ZooSpec ReadZoo(const Node& root) {
  // The story script's fields sit at the root beside the zoo's own, so they are named here
  // although ReadStoryScript reads them. A fifth entry in kStoryScriptFields would have to be
  // added to this list by hand.
  root.Object({"type", "scenes", "prefs", "economy", "keeperSpawn", "enclosures", "story", "places", "rides", "cars", "patrols", "sprayGame",
               "ambience", kStoryScriptFields[0], kStoryScriptFields[1], kStoryScriptFields[2], kStoryScriptFields[3]});
  ZooSpec zoo;
  zoo.type = root["type"].OneOf<game::ZooType>(
      {{"Simple", game::ZooType::Simple}, {"Jurrasic", game::ZooType::Jurrasic}, {"Aquarium", game::ZooType::Aquarium}});
  zoo.scenes = ReadScenes(root["scenes"]);
  zoo.prefs = ReadPrefs(root["prefs"]);
  zoo.economy = ReadEconomy(root["economy"]);
  zoo.keeperSpawn = root["keeperSpawn"].Vector();
  // The animal is the key prefix of an enclosure's stored state, so two enclosures with the same
  // one would share their saved progress.
  UniqueNames animals;
  for (const Node& enclosure : root["enclosures"].List(1)) {
    zoo.enclosures.push_back(ReadEnclosure(enclosure));
    animals.Add(enclosure["animal"], zoo.enclosures.back().animal);
  }
  zoo.story = ReadStory(root["story"], zoo.enclosures.size());
  // Kept in a variable because the count checks further down refuse against this same node.
  Node placesNode = root["places"];
  UniqueNames places;
  for (const Node& place : placesNode.List(0)) {
    zoo.places.push_back(ReadPlace(place, zoo.enclosures.size()));
    places.Add(place["name"], zoo.places.back().name);
  }
  // Rides, cars, patrols, the spray game and ambience are optional; a zoo without them keeps the
  // empty defaults. If patrols are given, there must be at least one.
  if (root.Has("rides")) zoo.rides = ReadRides(root["rides"]);
  if (root.Has("cars")) zoo.cars = ReadCars(root["cars"]);
  if (root.Has("patrols")) {
    UniqueNames patrols;
    for (const Node& patrol : root["patrols"].List(1)) {
      zoo.patrols.push_back(ReadPatrol(patrol));
      patrols.Add(patrol["name"], zoo.patrols.back().name);
    }
  }
  if (root.Has("sprayGame")) {
    root["sprayGame"].Object({"at"});
    zoo.sprayGame = SprayGameSpec{root["sprayGame"]["at"].Vector()};
  }
  if (root.Has("ambience"))
    for (const Node& sound : root["ambience"].List(0)) {
      zoo.ambience.push_back(sound.Text());
      if (!Sound(zoo.ambience.back())) sound.Refuse("unknown sound '" + zoo.ambience.back() + "'");
    }
  // The zoo guides chapter i to map entry i, and a Simple zoo's first chapter to entry 9.
  if (zoo.places.size() < zoo.story.chapters.size())
    placesNode.Refuse("has " + std::to_string(zoo.places.size()) + " entries for " +
                      std::to_string(zoo.story.chapters.size()) + " chapters");
  // Index 9 needs ten entries, hence the <=: nine are refused and ten pass. This holds however few
  // chapters there are, and comes on top of the check above.
  if (zoo.type == game::ZooType::Simple && zoo.places.size() <= Limits::kFirstChapterPlace)
    placesNode.Refuse("a Simple zoo needs entry " + std::to_string(Limits::kFirstChapterPlace) +
                      " (the first chapter's spot); it has " + std::to_string(zoo.places.size()) + " entries");
  // Has to stay last, since it receives the zoo itself and can see only what has been filled in by
  // now.
  zoo.script = ReadStoryScript(root, zoo);
  return zoo;
}

}  // namespace

// Returns either a spec with an empty error or no spec with a message. The size is tested before
// parsing, so an oversized text costs no parsing work; exactly 1048576 bytes still pass.
ZooSpecRead ReadZooSpec(std::string_view text, const std::string& file) {
  if (text.size() > Limits::kMaxFileBytes)
    return {std::nullopt, file + ": larger than " + std::to_string(Limits::kMaxFileBytes) + " bytes"};
  json root;
  // The handlers run from narrow to wide: parse_error derives from json::exception, so with the
  // order reversed the byte position would never be reported.
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // The parser checks every text is UTF-8; say so when that is what failed.
    const bool utf8 = std::string_view(e.what()).find("UTF-8") != std::string_view::npos;
    return {std::nullopt, file + (utf8 ? ": not UTF-8 text near byte " : ": not valid JSON near byte ") +
                              std::to_string(e.byte)};
  } catch (const json::exception&) {  // a number too large for a double
    return {std::nullopt, file + ": not valid JSON (a number out of range)"};
  }
  // Separate from the parse above, since here the JSON is well formed and only its content can be
  // refused. The message gets the file's name in front.
  try {
    ZooSpec spec = ReadZoo(Node(root, ""));
    spec.file = file;
    return {std::move(spec), ""};
  } catch (const Refusal& refusal) {
    return {std::nullopt, file + ": " + refusal.message};
  }
}

// `path` is where the file is opened, `file` the name that messages begin with. The filesystem
// calls take an error code, so a failure becomes a refusal and not an exception.
ZooSpecRead LoadZooSpec(const std::filesystem::path& path, const std::string& file) {
  std::error_code error;
  // A directory is not a regular file either, so it gets the same answer as a missing path.
  if (!std::filesystem::is_regular_file(path, error))
    return {std::nullopt, file + ": no such file (looked for " + path.string() + ")"};
  // Tested before the contents are loaded into memory. When the size cannot be found, file_size
  // returns the largest possible value, so that case is refused here too.
  if (std::filesystem::file_size(path, error) > Limits::kMaxFileBytes)
    return {std::nullopt, file + ": larger than " + std::to_string(Limits::kMaxFileBytes) + " bytes"};
  // Binary mode keeps the bytes as they are on disk, so the byte positions in parse errors match
  // the file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened has its fail bit set without end of file and stops here. An
  // empty one passes and is then refused by the parser.
  if (!in && !in.eof()) return {std::nullopt, file + ": cannot be read (" + path.string() + ")"};
  return ReadZooSpec(text.str(), file);
}

}  // namespace content::zoo
