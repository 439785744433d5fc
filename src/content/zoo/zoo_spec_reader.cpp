#include "content/zoo/zoo_spec_reader.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace content::zoo {

namespace {

using nlohmann::json;
using Limits = ZooFileLimits;

// Thrown by Node::Refuse and caught once in ReadZooSpec: the first fault
// ends the read.
struct Refusal {
  std::string message;  // "field: what is wrong"
};

std::string TypeName(const json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) return "a whole number";
  return value.type_name();
}

const json& Missing() {
  static const json kNull;
  return kNull;
}

// A value of the file with the path that leads to it, for messages.
class Node {
 public:
  Node(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  [[noreturn]] void Refuse(const std::string& what) const {
    throw Refusal{(path_.empty() ? "top level" : path_) + ": " + what};
  }

  // An object holding only `known` fields, the ones marked required present.
  const Node& Object(std::initializer_list<std::string_view> known) const {
    if (!value_.is_object()) Refuse("expected an object, got " + TypeName(value_));
    for (const auto& [key, member] : value_.items()) {
      bool listed = false;
      for (std::string_view k : known) listed = listed || k == key;
      if (!listed) Child(key).Refuse("unknown field");
    }
    return *this;
  }
  Node operator[](std::string_view key) const {
    auto it = value_.find(key);
    if (it == value_.end()) Child(key).Refuse("missing");
    return Child(key, *it);
  }
  bool Has(std::string_view key) const { return value_.contains(key); }

  std::vector<Node> List(std::size_t atLeast) const {
    if (!value_.is_array()) Refuse("expected a list, got " + TypeName(value_));
    if (value_.size() < atLeast) Refuse("needs at least " + std::to_string(atLeast) + " entries");
    if (value_.size() > Limits::kMaxList)
      Refuse("has " + std::to_string(value_.size()) + " entries, more than " + std::to_string(Limits::kMaxList));
    std::vector<Node> items;
    for (std::size_t i = 0; i < value_.size(); ++i)
      items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
    return items;
  }

  std::string Text(bool mayBeEmpty = false) const {
    if (!value_.is_string()) Refuse("expected a text, got " + TypeName(value_));
    const auto& text = value_.get_ref<const std::string&>();
    if (text.empty() && !mayBeEmpty) Refuse("is empty");
    if (text.size() > Limits::kMaxText) Refuse("is longer than " + std::to_string(Limits::kMaxText) + " bytes");
    return text;
  }
  int Int() const {
    if (!value_.is_number_integer() && !value_.is_number_unsigned())
      Refuse("expected a whole number, got " + TypeName(value_));
    if (value_.is_number_unsigned() ? value_.get<std::uint64_t>() > 1000000000u
                                    : std::llabs(value_.get<std::int64_t>()) > 1000000000)
      Refuse("is out of range");
    return value_.get<int>();
  }
  int Price() const {
    int price = Int();
    if (price < 0) Refuse(std::to_string(price) + " is negative");
    return price;
  }
  int Index(std::size_t size) const {
    int index = Int();
    if (index < 0 || static_cast<std::size_t>(index) >= size)
      Refuse(std::to_string(index) + " is not an index of the " + std::to_string(size) + " entries");
    return index;
  }
  float Number() const {
    if (!value_.is_number()) Refuse("expected a number, got " + TypeName(value_));
    double number = value_.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > Limits::kMaxCoordinate) Refuse("is out of range");
    return static_cast<float>(number);
  }
  float Positive() const {
    float number = Number();
    if (!(number > 0)) Refuse("must be above 0");
    return number;
  }
  engine::Vector3 Vector() const {
    std::vector<Node> xyz = Numbers(3, 3);
    return {xyz[0].Number(), xyz[1].Number(), xyz[2].Number()};
  }
  // [r, g, b] or [r, g, b, a], each from 0 to 1.
  engine::Color Colour() const {
    std::vector<Node> rgba = Numbers(3, 4);
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < rgba.size(); ++i) {
      c[i] = rgba[i].Number();
      if (c[i] < 0 || c[i] > 1) rgba[i].Refuse("must be from 0 to 1");
    }
    return {c[0], c[1], c[2], c[3]};
  }
  template <class E>
  E OneOf(std::initializer_list<std::pair<std::string_view, E>> names) const {
    std::string text = Text();
    std::string known;
    for (const auto& [name, value] : names) {
      if (name == text) return value;
      known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Refuse("'" + text + "' is not one of " + known);
  }

 private:
  Node Child(std::string_view key, const json& value = Missing()) const {
    return Node(value, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
  }
  std::vector<Node> Numbers(std::size_t least, std::size_t most) const {
    if (!value_.is_array() || value_.size() < least || value_.size() > most)
      Refuse(least == most ? "expected a list of " + std::to_string(least) + " numbers"
                           : "expected a list of " + std::to_string(least) + " or " + std::to_string(most) + " numbers");
    return List(least);
  }

  const json& value_;
  std::string path_;
};

// Names in one list must differ.
class UniqueNames {
 public:
  void Add(const Node& at, const std::string& name) {
    if (!names_.insert(name).second) at.Refuse("duplicate name '" + name + "'");
  }

 private:
  std::set<std::string> names_;
};

ZooScenes ReadScenes(const Node& node) {
  node.Object({"gameplay", "environment"});
  return {node["gameplay"].Text(), node["environment"].Text()};
}

ZooPrefs ReadPrefs(const Node& node) {
  node.Object({"ticketBooth", "unlockedLevels", "newZoo", "mapTutorial", "objective"});
  return {node["ticketBooth"].Text(), node["unlockedLevels"].Text(), node["newZoo"].Text(),
          node["mapTutorial"].Text(), node["objective"].Text()};
}

ZooEconomy ReadEconomy(const Node& node) {
  node.Object({"boothPrices", "boothWorkers", "incomeMultiplier", "incomeWait", "firstVisitCash", "firstVisitDelay"});
  ZooEconomy economy;
  for (const Node& price : node["boothPrices"].List(1)) economy.boothPrices.push_back(price.Price());
  economy.boothWorkers = node["boothWorkers"].Price();
  economy.incomeMultiplier = node["incomeMultiplier"].Price();
  economy.incomeWait = node["incomeWait"].Positive();
  economy.firstVisitCash = node["firstVisitCash"].Price();
  economy.firstVisitDelay = node["firstVisitDelay"].Number();
  if (economy.firstVisitDelay < 0) node["firstVisitDelay"].Refuse("is negative");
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
  if (!kind) node["kind"].Refuse("unknown station kind '" + name + "'");
  station.kind = *kind;
  station.at = node["at"].Vector();
  if (node.Has("price")) station.price = node["price"].Price();
  return station;
}

EnclosureSpec ReadEnclosure(const Node& node) {
  node.Object({"animal", "title", "price", "coat", "position", "gateFaces", "stations", "animals"});
  EnclosureSpec enclosure;
  enclosure.animal = node["animal"].Text();
  enclosure.title = node["title"].Text();
  enclosure.price = node["price"].Price();
  enclosure.coat = node["coat"].Colour();
  enclosure.position = node["position"].Vector();
  enclosure.gateSide = node["gateFaces"].OneOf<float>({{"east", 1.0f}, {"west", -1.0f}});
  std::set<StationKind> kinds;
  for (const Node& station : node["stations"].List(0)) {
    enclosure.stations.push_back(ReadStation(station));
    if (!kinds.insert(enclosure.stations.back().kind).second)
      station["kind"].Refuse("a second " + std::string(StationKindName(enclosure.stations.back().kind)) +
                             " station in one enclosure");
  }
  UniqueNames names;
  for (const Node& animal : node["animals"].List(1)) {
    enclosure.animals.push_back(ReadAnimal(animal));
    names.Add(animal["name"], enclosure.animals.back().name);
  }
  return enclosure;
}

ChapterSpec ReadChapter(const Node& node, std::size_t enclosures) {
  node.Object({"enclosure", "reward", "objectives", "checkpoints"});
  ChapterSpec chapter;
  chapter.enclosure = node["enclosure"].Index(enclosures);
  chapter.reward = node["reward"].Price();
  Node objectives = node["objectives"];
  std::vector<Node> texts = objectives.List(3);
  if (texts.size() != 3) objectives.Refuse("expected 3 (buy the enclosure, adopt an animal, unlock feeding)");
  for (const Node& text : texts) chapter.objectives.push_back(text.Text());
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
  std::set<int> told;
  for (const Node& chapter : node["chapters"].List(1)) {
    story.chapters.push_back(ReadChapter(chapter, enclosures));
    if (!told.insert(story.chapters.back().enclosure).second)
      chapter["enclosure"].Refuse("a second chapter for enclosure " + std::to_string(story.chapters.back().enclosure));
  }
  return story;
}

PlaceSpec ReadPlace(const Node& node, std::size_t enclosures) {
  node.Object({"name", "gate", "offset", "at", "heading"});
  PlaceSpec place;
  place.name = node["name"].Text();
  if (node.Has("gate")) {
    if (node.Has("at") || node.Has("heading")) node.Refuse("a place is at a gate or at a spot, not both");
    place.gate = node["gate"].Index(enclosures);
    if (node.Has("offset")) place.at = node["offset"].Vector();
  } else {
    if (node.Has("offset")) node["offset"].Refuse("only a place at a gate has an offset");
    place.at = node["at"].Vector();
    place.heading = node["heading"].Number();
  }
  return place;
}

ZooSpec ReadZoo(const Node& root) {
  root.Object({"type", "scenes", "prefs", "economy", "keeperSpawn", "enclosures", "story", "places"});
  ZooSpec zoo;
  zoo.type = root["type"].OneOf<game::ZooType>(
      {{"Simple", game::ZooType::Simple}, {"Jurrasic", game::ZooType::Jurrasic}, {"Aquarium", game::ZooType::Aquarium}});
  zoo.scenes = ReadScenes(root["scenes"]);
  zoo.prefs = ReadPrefs(root["prefs"]);
  zoo.economy = ReadEconomy(root["economy"]);
  zoo.keeperSpawn = root["keeperSpawn"].Vector();
  UniqueNames animals;
  for (const Node& enclosure : root["enclosures"].List(1)) {
    zoo.enclosures.push_back(ReadEnclosure(enclosure));
    animals.Add(enclosure["animal"], zoo.enclosures.back().animal);
  }
  zoo.story = ReadStory(root["story"], zoo.enclosures.size());
  Node placesNode = root["places"];
  UniqueNames places;
  for (const Node& place : placesNode.List(0)) {
    zoo.places.push_back(ReadPlace(place, zoo.enclosures.size()));
    places.Add(place["name"], zoo.places.back().name);
  }
  // The zoo guides chapter i to map entry i, and a Simple zoo's first chapter to entry 9.
  if (zoo.places.size() < zoo.story.chapters.size())
    placesNode.Refuse("has " + std::to_string(zoo.places.size()) + " entries for " +
                      std::to_string(zoo.story.chapters.size()) + " chapters");
  if (zoo.type == game::ZooType::Simple && zoo.places.size() <= Limits::kFirstChapterPlace)
    placesNode.Refuse("a Simple zoo needs entry " + std::to_string(Limits::kFirstChapterPlace) +
                      " (the first chapter's spot); it has " + std::to_string(zoo.places.size()) + " entries");
  return zoo;
}

}  // namespace

ZooSpecRead ReadZooSpec(std::string_view text, const std::string& file) {
  if (text.size() > Limits::kMaxFileBytes)
    return {std::nullopt, file + ": larger than " + std::to_string(Limits::kMaxFileBytes) + " bytes"};
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    return {std::nullopt, file + ": not valid JSON near byte " + std::to_string(e.byte)};
  }
  try {
    ZooSpec spec = ReadZoo(Node(root, ""));
    spec.file = file;
    return {std::move(spec), ""};
  } catch (const Refusal& refusal) {
    return {std::nullopt, file + ": " + refusal.message};
  }
}

ZooSpecRead LoadZooSpec(const std::filesystem::path& path, const std::string& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return {std::nullopt, file + ": no such file (looked for " + path.string() + ")"};
  if (std::filesystem::file_size(path, error) > Limits::kMaxFileBytes)
    return {std::nullopt, file + ": larger than " + std::to_string(Limits::kMaxFileBytes) + " bytes"};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return {std::nullopt, file + ": cannot be read (" + path.string() + ")"};
  return ReadZooSpec(text.str(), file);
}

}  // namespace content::zoo
