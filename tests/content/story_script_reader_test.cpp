// The story part of a zoo file: the shipped file reads, and a timeline,
// conversation or guide event with a missing or wrong field refuses the whole
// file with one line naming the file and the field; so does text not in UTF-8.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/data_files.h"
#include "content/zoo/zoo_spec_reader.h"

namespace {

using nlohmann::json;

// Feeds zoo text to ReadZooSpec and checks both possible answers, a spec or an error line. The
// shipped file must read unchanged; each bad case then parses that same text, alters one field,
// writes it back out and expects the exact refusal. The last test damages the raw text instead,
// because the JSON library's dump would throw on invalid UTF-8. Cases address entries by index, so
// reordering the shipped file breaks them.
std::string ShippedText() {
  std::ifstream in(content::DataFile("zoos/ordinary.json"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StoryScriptReaderTest, TheShippedZooHasItsGuideConversationsAndCutScenes) {
  // The text is passed in directly; the second argument supplies the file name that opens each
  // error line.
  auto read = content::zoo::ReadZooSpec(ShippedText(), "zoos/ordinary.json");
  ASSERT_TRUE(read.spec) << read.error;
  const auto& script = read.spec->script;
  ASSERT_TRUE(script.guide);
  EXPECT_GE(script.conversations.size(), 4u);
  // Exact, unlike the lower bounds around it: a new conversation of two or four sentences fails
  // here.
  for (const auto& c : script.conversations) EXPECT_EQ(c.sentences.size(), 3u) << c.name;
  ASSERT_GE(script.guideEvents.size(), 4u);
  EXPECT_TRUE(script.guideEvents[0].intro);
  // The file names the earlier event, while the spec holds its index: event 1 waits for event 0,
  // the intro.
  EXPECT_EQ(script.guideEvents[1].afterEvent, 0);
  ASSERT_EQ(script.timelines.size(), 2u);
  EXPECT_EQ(script.timelines[1].play, content::zoo::TimelinePlay::Delivery);
}

struct BadStory {
  const char* name;
  // Changes the parsed file in place, ideally one field, so that only one error can be reported.
  std::function<void(json&)> spoil;
  const char* error;
};

class BadStoryTest : public ::testing::TestWithParam<BadStory> {};

TEST_P(BadStoryTest, IsRefusedNamingTheFileAndTheField) {
  // Parsed anew for each case, so no change carries over into the next.
  json zoo = json::parse(ShippedText());
  GetParam().spoil(zoo);
  auto read = content::zoo::ReadZooSpec(zoo.dump(), "zoos/ordinary.json");
  EXPECT_FALSE(read.spec);
  // Compared whole, so the file name, field path and wording all have to match.
  EXPECT_EQ(read.error, GetParam().error);
}

// Some messages depend on the shipped data: "the 7 entries" is its number of conversations, so
// adding one changes that expected line. The field blamed is not always the one altered: moving
// the subtitle's start to 3.5 is reported on its duration, because start plus duration then passes
// the timeline's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStoryTest,
    ::testing::Values(
        BadStory{"ZeroLengthTween", [](json& z) { z["timelines"][1]["tracks"][1]["tweens"][0]["duration"] = 0; },
                 "zoos/ordinary.json: timelines[1].tracks[1].tweens[0].duration: must be above 0"},
        BadStory{"SubtitlePastTheEnd",
                 [](json& z) { z["timelines"][1]["tracks"][3]["subtitles"][0]["start"] = 3.5; },
                 "zoos/ordinary.json: timelines[1].tracks[3].subtitles[0].duration: runs past the end of the timeline"},
        BadStory{"TrackBoundToTheWrongObject", [](json& z) { z["timelines"][1]["tracks"][1]["stream"] = "Player"; },
                 "zoos/ordinary.json: timelines[1].tracks[1].stream: 'Player' cannot be bound here; this track binds 'Crate'"},
        BadStory{"ShotEndingBeforeItStarts", [](json& z) { z["timelines"][0]["tracks"][0]["shots"][0]["end"] = 0; },
                 "zoos/ordinary.json: timelines[0].tracks[0].shots[0].end: must come after start"},
        BadStory{"UnknownCurve", [](json& z) { z["timelines"][1]["tracks"][1]["tweens"][0]["curve"] = "Bounce"; },
                 "zoos/ordinary.json: timelines[1].tracks[1].tweens[0].curve: 'Bounce' is not one of Linear, "
                 "Deceleration, Harmonic"},
        BadStory{"KeysOutOfOrder", [](json& z) { z["timelines"][0]["tracks"][1]["keys"][1]["time"] = 2; },
                 "zoos/ordinary.json: timelines[0].tracks[1].keys[1].time: must come after the key before"},
        BadStory{"ConversationWithoutSentences", [](json& z) { z["conversations"][0].erase("sentences"); },
                 "zoos/ordinary.json: conversations[0].sentences: missing"},
        BadStory{"UnknownSpeaker", [](json& z) { z["conversations"][1]["speaker"] = "lion"; },
                 "zoos/ordinary.json: conversations[1].speaker: 'lion' is not one of guide, keeper"},
        BadStory{"EventWithAMissingConversation", [](json& z) { z["guideEvents"][1]["conversation"] = 99; },
                 "zoos/ordinary.json: guideEvents[1].conversation: 99 is not an index of the 7 entries"},
        BadStory{"EventAfterAnUnknownCheckpoint",
                 [](json& z) { z["guideEvents"][2]["startsAfter"]["checkpoint"] = "Nope"; },
                 "zoos/ordinary.json: guideEvents[2].startsAfter.checkpoint: 'Nope' is not a checkpoint of chapter 0"},
        BadStory{"EventAfterALaterEvent", [](json& z) { z["guideEvents"][1]["startsAfter"] = {{"event", "GuideZebras"}}; },
                 "zoos/ordinary.json: guideEvents[1].startsAfter.event: 'GuideZebras' is not an earlier guide event"},
        BadStory{"EventBothIntroAndConversation", [](json& z) { z["guideEvents"][0]["conversation"] = 0; },
                 "zoos/ordinary.json: guideEvents[0]: a guide event holds a conversation or plays the intro: exactly "
                 "one of the two"},
        BadStory{"EventWithoutAName", [](json& z) { z["guideEvents"][3].erase("name"); },
                 "zoos/ordinary.json: guideEvents[3].name: missing"}),
    [](const ::testing::TestParamInfo<BadStory>& param) { return std::string(param.param.name); });

TEST(StoryScriptReaderTest, TextThatIsNotUtf8IsRefusedWhenRead) {
  std::string text = ShippedText();
  const std::string line = "I'm Gaby.";
  const auto at = text.find(line);
  // Without this stop, npos + 4 would wrap round to 3 and damage the wrong place.
  ASSERT_NE(at, std::string::npos);
  // Offset 4 is the "G" of "Gaby". The "a" after it cannot continue a two-byte letter, so the
  // sequence is invalid while the text keeps its length.
  text.replace(at + 4, 1, "\xC3");  // half of a two-byte letter
  auto read = content::zoo::ReadZooSpec(text, "zoos/ordinary.json");
  EXPECT_FALSE(read.spec);
  // rfind from position 0 tests for a prefix; the byte number is left open because it shifts with
  // edits to the shipped file.
  EXPECT_EQ(read.error.rfind("zoos/ordinary.json: not UTF-8 text near byte ", 0), 0u) << read.error;
}

}  // namespace
