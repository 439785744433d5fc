// AudioClip: a named sound asset and its length in seconds. Sources hold clips
// by shared_ptr; the device decides what a clip sounds like (the silent device
// only keeps time).
#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds

  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length < 0 ? 0 : length});
  }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
