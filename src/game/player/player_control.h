// The two things the scripted scenes do to the player's avatar through the
// scene's GameManager: place it on a marker (the camera then turns behind it)
// and give or take away the player's control. Both do nothing without a
// GameManager or a player.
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

}  // namespace game
