// AudioClip: a named sound and its length in seconds. Sources hold clips by
// shared_ptr. A clip made by the synthesiser carries its samples (mono, at
// `sampleRate`); one with none still keeps time, and the mixer sounds a short
// tone named after it, so nothing asked for is ever silent.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  std::shared_ptr<const std::vector<float>> samples;
  int sampleRate = 44100;

  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length < 0 ? 0 : length});
  }
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                int sampleRate = 44100) {
    float length = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    return std::make_shared<AudioClip>(AudioClip{
        std::move(name), length, std::make_shared<const std::vector<float>>(std::move(samples)),
        sampleRate});
  }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
