// Every sound the game names is made, sounds, stays under full scale and is
// made once; unknown names are not found, so zoo files naming them are refused.
#include "content/sounds/sound_library.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/models/species_models.h"

namespace {

TEST(SoundLibrary, EverySoundIsMadeAudibleAndUnderFullScale) {
  for (const std::string& name : content::SoundNames()) {
    SCOPED_TRACE(name);
    engine::AudioClipPtr clip = content::Sound(name);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->samples);
    EXPECT_GT(clip->length, 0.04f);
    float peak = 0;
    for (float s : *clip->samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 1.0f);
    EXPECT_EQ(clip, content::Sound(name));
  }
}

TEST(SoundLibrary, UnknownNamesAreNotFoundAndEveryLandAnimalCalls) {
  EXPECT_EQ(content::Sound("Kazoo"), nullptr);
  EXPECT_EQ(content::SpeciesCall("Unicorn"), "");
  for (const std::string& species : content::SpeciesNames())
    EXPECT_NE(content::Sound(content::SpeciesCall(species)), nullptr) << species;
}

}  // namespace
