// Tag matching of the trigger volumes: a collider's object matches once for
// every entry of the volume's tag list that equals its tag.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

inline int MatchingTagCount(const std::vector<std::string>& tags, const engine::GameObject& other) {
  int count = 0;
  for (const std::string& tag : tags) count += other.CompareTag(tag);
  return count;
}

}  // namespace game
