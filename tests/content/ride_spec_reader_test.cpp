// The rides and cars of a zoo file: the ordinary zoo's read as written, and a
// ride or car that could never work is refused with one line naming the field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/data_files.h"
#include "content/zoo/zoo_spec_reader.h"

namespace {

using content::zoo::ReadZooSpec;

// A file that cannot be opened gives an empty text, which With then reports as a snippet not
// found.
std::string OrdinaryZoo() {
  std::ifstream file(content::DataFile("zoos/ordinary.json"));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The ordinary zoo with one piece of its text replaced.
std::string With(const std::string& from, const std::string& to) {
  // Only the first match is replaced, and it must match the file's spacing exactly. When nothing
  // matches, the failure is recorded and the text comes back unchanged.
  std::string text = OrdinaryZoo();
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(RideSpecReader, TheOrdinaryZooHasTheElephantRideAndACar) {
  auto read = ReadZooSpec(OrdinaryZoo(), "zoos/ordinary.json");
  ASSERT_TRUE(read.spec) << read.error;
  // The sizes are asserted before indexing, so a short list stops the test instead of being read
  // past its end.
  ASSERT_EQ(read.spec->rides.animals.size(), 2u);
  EXPECT_EQ(read.spec->rides.animals[0].name, "Elephant");
  EXPECT_EQ(read.spec->rides.animals[0].completionKey, "ElephantRide");
  EXPECT_EQ(read.spec->rides.animals[0].points.size(), 4u);
  ASSERT_EQ(read.spec->cars.size(), 1u);
  EXPECT_EQ(read.spec->cars[0].wheels.size(), 4u) << "four wheels when the file names none";
}

TEST(RideSpecReader, RidesAndCarsThatCouldNeverWorkAreRefusedNamingTheField) {
  struct Case {
    std::string from, to, error;
  };
  // The index in each message follows file order: Elephant is animals[0] and Giraffe animals[1],
  // so renaming Giraffe to "Elephant" is reported at the second entry. An empty wheels list is
  // refused, although leaving the field out gives four wheels.
  const Case cases[] = {
      {"\"points\": [[10, 0, 4], [0, 0, 14], [-10, 0, 4], [-10, 0, -4]]", "\"points\": []",
       "zoos/ordinary.json: rides.animals[0].points: needs at least 1 entries"},
      {"\"species\": \"Giraffe\"", "\"species\": \"Unicorn\"",
       "zoos/ordinary.json: rides.animals[1].species: unknown species 'Unicorn'"},
      {"\"name\": \"Giraffe\", \"species\"", "\"name\": \"Elephant\", \"species\"",
       "zoos/ordinary.json: rides.animals[1].name: duplicate name 'Elephant'"},
      {"\"heading\": 0, \"parking\"", "\"heading\": 0, \"wheels\": [], \"parking\"",
       "zoos/ordinary.json: cars[0].wheels: needs at least 1 entries"},
      {"\"completionKey\": \"ElephantRide\"", "\"completionKey\": 1",
       "zoos/ordinary.json: rides.animals[0].completionKey: expected a text, got a whole number"},
  };
  for (const Case& c : cases) {
    // The name passed here is the prefix of every expected message. Each case starts from a fresh
    // copy of the file, so changes do not add up.
    auto read = ReadZooSpec(With(c.from, c.to), "zoos/ordinary.json");
    EXPECT_FALSE(read.spec) << c.to;
    EXPECT_EQ(read.error, c.error);
  }
}

}  // namespace
