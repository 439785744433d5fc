/*
 * Records by mixing each frame's voices onto the end of one growing sample buffer, which Write
 * later turns into a WAV file. Advance alone moves the recording forward, so a voice started
 * between two calls begins at the next sample to be mixed, and its cue carries that time.
 */
#include "engine/audio/wav_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Writes the low byte first, as WAV requires on any machine: 88200 becomes 88 58 01 00 in hex.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

void WavRecorder::StartVoice(VoiceId voice, const AudioClip& clip, float volume, float pitch,
                             bool loop) {
  cues_.push_back({static_cast<double>(samples_.size()) / kRate, clip.name, volume});
  mixer_.Start(voice, clip, volume, pitch, loop);
}

void WavRecorder::Advance(float seconds) {
  // Written this way round, the test also turns NaN away.
  if (!(seconds > 0)) return;
  owed_ += static_cast<double>(seconds) * kRate;
  int frames = static_cast<int>(owed_);
  // A frame of 1/64 s is 689.0625 samples: 689 are mixed and the rest is carried, giving one extra
  // sample every 16 frames.
  owed_ -= frames;
  std::size_t at = samples_.size();
  // Mix adds to its output, so the new samples must start at zero. The pointer is taken after the
  // resize, which may move the buffer.
  samples_.resize(at + static_cast<std::size_t>(frames), 0.0f);
  mixer_.Mix(samples_.data() + at, frames);
}

float WavRecorder::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

bool WavRecorder::Write(const std::string& path, std::string& error) const {
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples_.size() * 2);
  std::string out;
  out.reserve(44 + bytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: one second has 88200 data bytes and stores
  // 88236.
  Put32(out, 36 + bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, bytes);
  for (float s : samples_) {
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = "cannot open '" + path + "' for writing: " + std::strerror(errno);
    return false;
  }
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) {
    error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine
