// A zoo file names its animals' species (by default the animal's key) and its
// ambience; a name the model and sound tables do not know is refused with
// the file and the field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/data_files.h"
#include "content/zoo/zoo_spec_reader.h"

namespace {

std::string OrdinaryZoo() {
  std::ifstream file(content::DataFile("zoos/ordinary.json"));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ZooLooksFields, TheOrdinaryZooNamesItsSpeciesAndAmbience) {
  content::zoo::ZooSpecRead read = content::zoo::ReadZooSpec(OrdinaryZoo(), "ordinary.json");
  ASSERT_TRUE(read.spec) << read.error;
  EXPECT_EQ(read.spec->enclosures[0].species, "Lion");
  EXPECT_EQ(read.spec->ambience, (std::vector<std::string>{"Ambience.Birds", "Ambience.Crowd"}));
}

TEST(ZooLooksFields, UnknownSpeciesAndSoundsAreRefusedByFileAndField) {
  const std::pair<std::string, std::string> cases[][2] = {
      {{"\"animal\": \"Lion\",", "\"animal\": \"Lion\", \"species\": \"Unicorn\","}, {"enclosures[0].species", "Unicorn"}},
      {{"\"Ambience.Crowd\"", "\"Ambience.Kazoo\""}, {"ambience[1]", "Ambience.Kazoo"}},
  };
  for (const auto& [edit, expected] : cases) {
    content::zoo::ZooSpecRead read =
        content::zoo::ReadZooSpec(Replaced(OrdinaryZoo(), edit.first, edit.second), "ordinary.json");
    EXPECT_FALSE(read.spec);
    EXPECT_NE(read.error.find("ordinary.json"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(expected.first), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(expected.second), std::string::npos) << read.error;
  }
}

}  // namespace
