// For tests about something other than the story: a keeper who has already
// watched the ordinary zoo's intro and heard its guide, so no cut-scene or
// conversation takes the controls in the middle of the scenario.
#pragma once

#include <gtest/gtest.h>

#include "content/data_files.h"
#include "content/zoo/zoo_spec_reader.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"

namespace content_testing {

inline void MarkStorySeen(engine::PreferenceStore& prefs) {
  const auto read = content::zoo::LoadZooSpec(content::DataFile("zoos/ordinary.json"), "zoos/ordinary.json");
  ASSERT_TRUE(read.spec) << read.error;
  for (const auto& event : read.spec->script.guideEvents) prefs.SetInt(game::keys::GuideEventComplete(event.name), 1);
}

}  // namespace content_testing
