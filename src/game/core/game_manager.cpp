/*
 * Drives three callback lists from the engine's own calls: initialisation from the first-frame
 * start, then the frame and physics-step lists. Other components join through the static helpers,
 * which look the manager up and drop the entry when there is none.
 */
#include "game/core/game_manager.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {

void GameManager::Awake() { ClaimInstance(this); }

void GameManager::Start() {
  // Set before the initialisation callbacks, so a time scale chosen by one of them is not
  // overwritten here.
  engine::Time::SetTimeScale(1);
  InitAllBehavior();
}

void GameManager::Update() { m_TickUpdate.Invoke(); }
void GameManager::FixedUpdate() { m_FixedTickUpdate.Invoke(); }

void GameManager::TimeScale(float time) { engine::Time::SetTimeScale(time); }

void GameManager::InitAllBehavior() {
  // An entry added after this pass stays unrun until InitAllBehavior is called again.
  m_InitAllBehavior.Invoke();
  // The remaining steps (BGM mute, player form, drive modes, the player's
  // re-activation, the hoverboard tutorial) land with the player's systems.
}

void GameManager::AddTick(Entry entry) {
  if (GameManager* gm = Instance()) gm->m_TickUpdate.Add(std::move(entry));
}
void GameManager::RemoveTick(const Entry& entry) {
  if (GameManager* gm = Instance()) gm->m_TickUpdate.Remove(entry);
}
void GameManager::AddFixedTick(Entry entry) {
  if (GameManager* gm = Instance()) gm->m_FixedTickUpdate.Add(std::move(entry));
}
void GameManager::RemoveFixedTick(const Entry& entry) {
  if (GameManager* gm = Instance()) gm->m_FixedTickUpdate.Remove(entry);
}
void GameManager::AddInit(Entry entry) {
  if (GameManager* gm = Instance()) gm->m_InitAllBehavior.Add(std::move(entry));
}

}  // namespace game
