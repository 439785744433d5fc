// What the subsystems do to the player's avatar through the scene's
// GameManager, which sits above them: find its body, place it on a marker (the
// camera then turns behind it), give or take away the player's control, and
// bring it back into the human form or on and off the hoverboard. Each does
// nothing without a GameManager or a player.
#pragma once

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The player's scene object (the GameManager's animated body), or null.
engine::GameObject* PlayerObject();
// The player's animated body, or null.
engine::Animator* PlayerAnimator();

void PlacePlayer(const engine::Transform& marker);
void SetPlayerControl(bool canControl);
// Whether the player's input is applied; true when there is no player input.
bool PlayerCanControl();
// The keeper's human form (the selected character), as after a ride.
void SwitchKeeperToHuman();
void SetKeeperOnHoverboard(bool on);

}  // namespace game
