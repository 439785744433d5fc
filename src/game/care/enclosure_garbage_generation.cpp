// The garbage generation chain of EnclosureCleaning: a timer, then spawn steps
// of one piece each, each walking the spots from 0 with a fair coin at every
// empty one. Chains started by several timers run side by side.
#include "engine/core/random.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/enclosure_garbage.h"

namespace game {

void EnclosureCleaning::ActivateRandomGarbage() { StartRoutine(SpawnStep(GarbageeSpawnTime)); }

engine::Routine EnclosureCleaning::GenerationTimer(float time) {
  co_await engine::WaitForSeconds{time};
  StartRoutine(SpawnStep(GarbageeSpawnTime));
}

engine::Routine EnclosureCleaning::SpawnStep(float time) {
  co_await engine::WaitForSeconds{time};
  AllGarbageActive = GetAllGarbageActiveState();
  if (!AllGarbageActive) StartRoutine(SpotCheck(0));
  SetGarbageAmount();
}

// Stops once every spot is full: a second chain may have filled the last
// empty spot while this one was walking, and the walk would never end.
engine::Routine EnclosureCleaning::SpotCheck(int spot) {
  const int spots = static_cast<int>(Garbage.size());
  while (true) {
    co_await engine::NextFrame{};
    if (GetAllGarbageActiveState()) co_return;
    EnclosureGarbage* garbage = Garbage[spot].Get();
    if (!garbage) co_return;
    if (garbage->GetGarbageState() || engine::Random::Range(0, 2) == 1) {
      spot = (spot + 1) % spots;
      SetGarbageAmount();
      continue;
    }
    garbage->ActivateGarbage();
    StartRoutine(SpawnStep(GarbageeSpawnTime));
    ++GarbageAmount;
    SetGarbageAmount();
    co_return;
  }
}

}  // namespace game
