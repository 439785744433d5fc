/*
 * Counts sound and haptic cues, then plays the sound through the PuzzleSounds object's audio
 * source or logs the haptic. The counts are shared by the whole process and last until
 * ResetCounts.
 */
#include "game/puzzle/puzzle_feedback.h"

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game::puzzle {

namespace {

// One slot per SoundCue, indexed by its value, so adding a cue means enlarging this array.
std::array<int, 6> played{};
int vibrations = 0;

// Looked up afresh on every play, so no pointer is kept across a scene change.
engine::AudioSource* CueSource() {
  engine::World* world = engine::World::Current();
  engine::GameObject* go = world ? world->Find("PuzzleSounds") : nullptr;
  return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

std::string_view CueName(SoundCue cue) {
  switch (cue) {
    case SoundCue::ObstacleHit: return "obstacle hit";
    case SoundCue::ShortHorn: return "short horn";
    case SoundCue::DrivingAway: return "driving away";
    case SoundCue::Finish: return "finish";
    case SoundCue::Coin: return "coin";
    case SoundCue::Button: return "button";
  }
  return "?";
}

void PuzzleFeedback::Play(SoundCue cue, float pitch) {
  // Counted before the source is looked up, so a cue still counts when there is nothing to play it
  // on.
  ++played[static_cast<std::size_t>(cue)];
  if (engine::AudioSource* source = CueSource()) {
    // The pitch is set on the shared source and stays there until the next Play.
    source->pitch = pitch;
    engine::AudioClipPtr clip = clipFor ? clipFor(cue) : nullptr;
    source->PlayOneShot(clip ? clip : engine::AudioClip::Create(std::string(CueName(cue)), 0.3f));
  }
}

void PuzzleFeedback::Vibrate(Haptic haptic) {
  ++vibrations;
  engine::Log::Info(haptic == Haptic::Short ? "haptic: short vibration"
                                            : "haptic: level finish vibration");
}

int PuzzleFeedback::PlayedCount(SoundCue cue) { return played[static_cast<std::size_t>(cue)]; }
int PuzzleFeedback::VibrationCount() { return vibrations; }
void PuzzleFeedback::ResetCounts() {
  played.fill(0);
  vibrations = 0;
}

}  // namespace game::puzzle
