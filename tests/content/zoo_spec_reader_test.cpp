// The zoo file reader: the ordinary zoo's file holds the zoo as it plays, and
// each kind of bad file is refused with one line naming the file, the field
// and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/data_files.h"
#include "content/zoo/zoo_spec_reader.h"

namespace {

using content::zoo::ReadZooSpec;
using content::zoo::StationKind;
using nlohmann::json;

// Exercises the zoo reader from two sides: the good file is loaded and spot-checked value by
// value, and spoiled copies of it must be refused with an exact message. For a refusal, this text
// is parsed to JSON, one table row edits it, and the result is dumped back to text and given to
// ReadZooSpec. Since each row starts from the valid file, the error can be traced to that row's
// edit. The rows rely on the layout and list lengths of the ordinary file, so changing that file
// can change the expected messages.
std::string OrdinaryText() {
  std::ifstream in(content::DataFile("zoos/ordinary.json"));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ZooSpecReader, TheOrdinaryZooFileHoldsTheZooAsItPlays) {
  auto read = content::zoo::LoadZooSpec(content::DataFile("zoos/ordinary.json"), "zoos/ordinary.json");
  // Stops here with the reader's own message if the file was refused, because the next line
  // dereferences the spec.
  ASSERT_TRUE(read.spec) << read.error;
  const auto& zoo = *read.spec;
  EXPECT_EQ(zoo.type, game::ZooType::Simple);
  EXPECT_EQ(zoo.scenes.gameplay, "Gameplay");
  EXPECT_EQ(zoo.economy.boothPrices, (std::vector<int>{2000, 5000, 10000, 20000}));
  EXPECT_EQ(zoo.economy.firstVisitCash, 2500);
  // List sizes are asserted before the entries are indexed, so a shorter list ends the test
  // instead of reading out of bounds.
  ASSERT_EQ(zoo.enclosures.size(), 4u);
  EXPECT_EQ(zoo.enclosures[3].animal, "Elephant");
  EXPECT_EQ(zoo.enclosures[3].price, 5000);
  EXPECT_EQ(zoo.enclosures[1].gateSide, -1);
  EXPECT_EQ(zoo.enclosures[0].stations[1].kind, StationKind::Feeding);
  EXPECT_EQ(zoo.enclosures[0].stations[1].price, 300);
  EXPECT_EQ(zoo.enclosures[0].animals[0].name, "Simba");
  ASSERT_EQ(zoo.story.chapters.size(), 4u);
  EXPECT_EQ(zoo.story.chapters[3].reward, 5000);
  EXPECT_EQ(zoo.story.chapters[0].objectives[0], "Buy the LION enclosure");
  ASSERT_EQ(zoo.story.chapters[1].care.size(), 2u);
  EXPECT_EQ(zoo.story.chapters[1].care[1].text, "Clean the ZEBRA enclosure");
  EXPECT_EQ(zoo.story.chapters[1].care[1].task, content::zoo::CareTask::Clean);
  ASSERT_EQ(zoo.places.size(), 10u);
  // Entry 9 is the one a Simple zoo needs as its first chapter's spot, and it is tied to a gate
  // rather than to a position; the refusal table removes this same entry.
  EXPECT_EQ(zoo.places[9].name, "Lion Purchase Point");
  EXPECT_EQ(zoo.places[9].gate, 0);
}

TEST(ZooSpecReader, EveryStationKindHasANameThatReadsBack) {
  int kinds = 0;
  // Counts up from 0 until a value has no name, so a newly added kind is covered without touching
  // the test, provided the enum values stay consecutive and unnamed values give an empty name.
  for (; !content::zoo::StationKindName(static_cast<StationKind>(kinds)).empty(); ++kinds) {
    auto kind = static_cast<StationKind>(kinds);
    EXPECT_EQ(content::zoo::StationKindNamed(content::zoo::StationKindName(kind)), kind) << kinds;
  }
  // A name outside the enum must give an empty result rather than fall back to some kind.
  EXPECT_FALSE(content::zoo::StationKindNamed("Pool"));
}

// One row of the refusal table. The description doubles as the test's name, the function edits a
// valid zoo in place, and the message is compared in full rather than searched for.
struct BadFile {
  const char* what;
  std::function<void(json&)> spoil;
  const char* message;  // after "bad.json: "
};

// Makes every row a test of its own, so one failing row does not hide the results of the others.
class ZooSpecRefusal : public ::testing::TestWithParam<BadFile> {};

TEST_P(ZooSpecRefusal, NamesTheFileTheFieldAndWhatIsWrong) {
  // Parsed anew for each row, so an edit made by one row cannot leak into the next.
  json zoo = json::parse(OrdinaryText());
  GetParam().spoil(zoo);
  auto read = ReadZooSpec(zoo.dump(), "bad.json");
  EXPECT_FALSE(read.spec);
  // The comparison is for equality, so any change of wording, index or punctuation in the reader's
  // message has to be made in the table too.
  EXPECT_EQ(read.error, std::string("bad.json: ") + GetParam().message);
}

// Indexes and counts in the messages come from the ordinary file after the edit. For example, it
// has ten places, so erasing index 9 leaves the "9 entries" reported, and with four enclosures
// index 7 is out of range. Descriptions must stay distinct after CaseName has replaced their
// spaces and punctuation, because GoogleTest needs unique names within the suite.
const BadFile kBadFiles[] = {
    {"missing field", [](json& z) { z["economy"].erase("incomeWait"); }, "economy.incomeWait: missing"},
    {"wrong type", [](json& z) { z["enclosures"][0]["price"] = "500"; },
     "enclosures[0].price: expected a whole number, got string"},
    {"fraction for a price", [](json& z) { z["enclosures"][0]["price"] = 500.5; },
     "enclosures[0].price: expected a whole number, got number"},
    {"unknown station kind", [](json& z) { z["enclosures"][1]["stations"][2]["kind"] = "Pool"; },
     "enclosures[1].stations[2].kind: unknown station kind 'Pool'"},
    {"two stations of a kind", [](json& z) { z["enclosures"][0]["stations"][3]["kind"] = "Feeding"; },
     "enclosures[0].stations[3].kind: a second Feeding station in one enclosure"},
    {"duplicate animal", [](json& z) { z["enclosures"][0]["animals"][1]["name"] = "Simba"; },
     "enclosures[0].animals[1].name: duplicate name 'Simba'"},
    {"duplicate enclosure", [](json& z) { z["enclosures"][2]["animal"] = "Lion"; },
     "enclosures[2].animal: duplicate name 'Lion'"},
    {"duplicate place", [](json& z) { z["places"][5]["name"] = "Ticket Booth"; },
     "places[5].name: duplicate name 'Ticket Booth'"},
    {"unknown housing", [](json& z) { z["enclosures"][0]["housing"] = "cage"; },
     "enclosures[0].housing: 'cage' is not one of pen, tank"},
    {"school of no species", [](json& z) { z["enclosures"][0]["school"] = {{"species", json::array()}, {"quantity", 3}}; },
     "enclosures[0].school.species: needs at least 1 entries"},
    {"school of an unknown fish", [](json& z) { z["enclosures"][0]["school"] = {{"species", {"Kraken"}}, {"quantity", 3}}; },
     "enclosures[0].school.species[0]: unknown species 'Kraken'"},
    {"negative school", [](json& z) { z["enclosures"][0]["school"] = {{"species", {"Shark"}}, {"quantity", -2}}; },
     "enclosures[0].school.quantity: must be above 0"},
    {"school speed of zero", [](json& z) { z["enclosures"][0]["school"] = {{"species", {"Shark"}}, {"quantity", 2}, {"speed", 0}}; },
     "enclosures[0].school.speed: must be above 0"},
    {"patrol of no waypoints",
     [](json& z) {
       // The patrol is written out with its other fields filled in, so that the empty waypoint
       // list is what gets reported and not a missing field.
       z["patrols"] = json::parse(R"([{"name": "K", "waypoints": [], "viewRadius": 9, "viewAngle": 90,
         "hearFarRadius": 6, "hearCloseRadius": 3, "chaseRadius": 8, "caughtRadius": 1, "patrolSpeed": 1,
         "chaseSpeed": 3, "caughtReturn": [0, 0, 0], "caughtText": "Caught"}])");
     },
     "patrols[0].waypoints: needs at least 1 entries"},
    {"negative waypoint wait",
     [](json& z) {
       // Same patrol, now with one waypoint whose position is well formed, which lets the check
       // get as far as the wait of -2.
       z["patrols"] = json::parse(R"([{"name": "K", "waypoints": [{"at": [0, 0, 5], "wait": -2}], "viewRadius": 9,
         "viewAngle": 90, "hearFarRadius": 6, "hearCloseRadius": 3, "chaseRadius": 8, "caughtRadius": 1,
         "patrolSpeed": 1, "chaseSpeed": 3, "caughtReturn": [0, 0, 0], "caughtText": "Caught"}])");
     },
     "patrols[0].waypoints[0].wait: is negative"},
    {"negative price", [](json& z) { z["enclosures"][1]["price"] = -5; }, "enclosures[1].price: -5 is negative"},
    {"negative station price", [](json& z) { z["enclosures"][0]["stations"][1]["price"] = -300; },
     "enclosures[0].stations[1].price: -300 is negative"},
    {"negative animal price", [](json& z) { z["enclosures"][0]["animals"][0]["price"] = -1; },
     "enclosures[0].animals[0].price: -1 is negative"},
    {"negative reward", [](json& z) { z["story"]["chapters"][2]["reward"] = -1; },
     "story.chapters[2].reward: -1 is negative"},
    {"misspelt field", [](json& z) { z["enclosures"][0]["prise"] = 5; }, "enclosures[0].prise: unknown field"},
    {"unknown zoo type", [](json& z) { z["type"] = "Farm"; },
     "type: 'Farm' is not one of Simple, Jurrasic, Aquarium"},
    {"unknown gender", [](json& z) { z["enclosures"][0]["animals"][0]["gender"] = "male"; },
     "enclosures[0].animals[0].gender: 'male' is not one of Male, Female"},
    {"colour out of range", [](json& z) { z["enclosures"][0]["coat"][1] = 2; },
     "enclosures[0].coat[1]: must be from 0 to 1"},
    {"short position", [](json& z) { z["enclosures"][0]["position"] = {1, 2}; },
     "enclosures[0].position: expected a list of 3 numbers"},
    {"no income wait", [](json& z) { z["economy"]["incomeWait"] = 0; }, "economy.incomeWait: must be above 0"},
    {"chapter of no enclosure", [](json& z) { z["story"]["chapters"][0]["enclosure"] = 7; },
     "story.chapters[0].enclosure: 7 is not an index of the 4 entries"},
    {"two chapters of one enclosure", [](json& z) { z["story"]["chapters"][1]["enclosure"] = 0; },
     "story.chapters[1].enclosure: a second chapter for enclosure 0"},
    {"two objectives", [](json& z) { z["story"]["chapters"][0]["objectives"].erase(2); },
     "story.chapters[0].objectives: needs at least 3 entries"},
    {"unknown care task", [](json& z) { z["story"]["chapters"][1]["care"][0]["task"] = "Pet"; },
     "story.chapters[1].care[0].task: 'Pet' is not one of Feed, Clean"},
    {"place at a gate and a spot", [](json& z) { z["places"][0]["at"] = {0, 0, 0}; },
     "places[0]: a place is at a gate or at a spot, not both"},
    {"Simple zoo without entry 9", [](json& z) { z["places"].erase(9); },
     "places: a Simple zoo needs entry 9 (the first chapter's spot); it has 9 entries"},
    {"fewer places than chapters",
     [](json& z) {
       // The type is changed as well because a Simple zoo cut to three places would also break the
       // rule about entry 9. As a Jurrasic zoo it breaks the one under test: 3 places for 4
       // chapters.
       z["type"] = "Jurrasic";
       z["places"] = json::array({z["places"][0], z["places"][1], z["places"][2]});
     },
     "places: has 3 entries for 4 chapters"},
    {"a line break in a name",
     [](json& z) {
       // Both animals get the same name with a line break, so the duplicate check has to quote it.
       // The message must show the break as the four characters \x0a, which keeps the error on one
       // line.
       z["enclosures"][0]["animals"][0]["name"] = "Simba\n";
       z["enclosures"][0]["animals"][1]["name"] = "Simba\n";
     },
     "enclosures[0].animals[1].name: duplicate name 'Simba\\x0a'"},
    {"a line break in a field name", [](json& z) { z["enclosures"][0]["a\nb"] = 1; },
     "enclosures[0].a\\x0ab: unknown field"},
    {"a line break in a sound's name", [](json& z) { z["ambience"][0] = "Birds\nsong"; },
     "ambience[0]: unknown sound 'Birds\\x0asong'"},
    {"a list, not an object", [](json& z) { z = json::array(); }, "top level: expected an object, got array"},
};

// GoogleTest accepts letters, digits and underscores in a parameter name, so every other character
// becomes an underscore: "missing field" turns into "missing_field".
std::string CaseName(const ::testing::TestParamInfo<BadFile>& param) {
  std::string name;
  // The cast matters because std::isalnum has undefined behaviour for negative values, which a
  // plain char can hold.
  for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Without CaseName the tests would be listed by index, and a failure would not tell which kind of
// bad file it was.
INSTANTIATE_TEST_SUITE_P(BadFiles, ZooSpecRefusal, ::testing::ValuesIn(kBadFiles), CaseName);

TEST(ZooSpecReader, TextThatIsNotJsonIsRefusedWithWhereItBroke) {
  // Counting from 1, the first comma is byte 18 and the stray second one is byte 19, where the
  // parser gives up.
  auto read = ReadZooSpec("{\"type\": \"Simple\",, }", "bad.json");
  EXPECT_FALSE(read.spec);
  EXPECT_EQ(read.error, "bad.json: not valid JSON near byte 19");
}

TEST(ZooSpecReader, ANumberTooLargeForADoubleIsRefusedNotThrown) {
  // The text is well-formed JSON, but the exponent does not fit a double. The JSON library reports
  // that with a different exception from a syntax error, so the reader needs to handle it
  // separately, and the message carries no byte position.
  auto read = ReadZooSpec("{\"type\": 6E6666}", "bad.json");
  EXPECT_FALSE(read.spec);
  EXPECT_EQ(read.error, "bad.json: not valid JSON (a number out of range)");
}

TEST(ZooSpecReader, AMissingFileIsRefusedWithThePathLookedAt) {
  auto path = std::filesystem::path(::testing::TempDir()) / "no_such_zoo.json";
  // The path and the display name differ on purpose of the check: the message must open with the
  // name passed in and give the real path in the brackets.
  auto read = content::zoo::LoadZooSpec(path, "zoos/none.json");
  EXPECT_FALSE(read.spec);
  EXPECT_EQ(read.error, "zoos/none.json: no such file (looked for " + path.string() + ")");
}

}  // namespace
