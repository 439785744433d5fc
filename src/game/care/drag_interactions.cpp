/*
 * Drags objects by keeping the screen depth and grab offset from the press and projecting the
 * pointer back at that depth; objects left alone ease home a fraction per frame. DragObjectPointer
 * forwards pointer reports to its DragObject, whose press registers it as the target of its
 * Dropper. The Dropper takes over that object when it enters the volume still in use, and holds it
 * until ResetVal.
 */
#include "game/care/drag_interactions.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "game/player/camera_focus.h"

namespace game {

namespace {

// The share of the remaining way to cover this frame: rate 10 at 0.02 s gives 0.2. The upper limit
// keeps a long frame from overshooting, as 0.25 s would give 2.5.
float Step(float rate) { return std::clamp(rate * engine::Time::DeltaTime(), 0.0f, 1.0f); }

// The world point under the pointer at a remembered depth.
engine::Vector3 AtDepth(const engine::Camera& camera, engine::Vector2 pointer, float depth) {
  return camera.ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

}  // namespace

// DragObject --------------------------------------------------------------

engine::Camera* DragObject::Eye() const { return camera ? camera.Get() : engine::Camera::Main(); }

void DragObject::Awake() {
  if (!GetComponent<DragObjectPointer>()) gameObject().AddComponent<DragObjectPointer>();
}

void DragObject::Start() {
  m_Transform = transform().Position();
  collider = GetComponent<engine::Collider>();
  started_ = true;
}

void DragObject::Update() {
  // The glide home would otherwise pull against the finger or against the Dropper's easing.
  if (IsReached || InUse) return;
  engine::Vector3 p = transform().Position();
  transform().SetPosition(p + (m_Transform - p) * Step(time));
}

void DragObject::ReachedDestination(bool status) {
  IsReached = status;
  if (collider) collider->SetEnabled(!status);
}

// Without a drop zone the object is not part of any activity: it stays put.
void DragObject::Pressed(const engine::PointerEventData& data) {
  if (!DropZone) return;
  // Registered at the press because the drop zone accepts only its current target.
  DropZone->SetTarget(gameObject());
  engine::Camera* eye = Eye();
  if (IsReached || !eye) return;
  InUse = true;
  screenSpace = eye->WorldToScreenPoint(transform().Position());
  // Keeps the grabbed spot under the finger: pressed at x 2.1, an object at 2.0 gets offset -0.1,
  // and a pointer at 3.1 then puts it at 3.0.
  offset = transform().Position() - AtDepth(*eye, data.position, screenSpace.z);
  OnDown.Invoke();
}

void DragObject::Dragged(const engine::PointerEventData& data) {
  engine::Camera* eye = Eye();
  // InUse can be cleared while the finger is still down, by a drop or a finished shower step;
  // later drag reports are then ignored until a new press.
  if (!DropZone || IsReached || !eye || !InUse) return;
  transform().SetPosition(AtDepth(*eye, data.position, screenSpace.z) + offset);
  OnDrag.Invoke();
}

void DragObject::Released() {
  if (!DropZone) return;
  InUse = false;
  OnUP.Invoke();
}

void DragObjectPointer::OnPointerDown(const engine::PointerEventData& data) {
  if (auto* drag = GetComponent<DragObject>()) drag->Pressed(data);
}
void DragObjectPointer::OnDrag(const engine::PointerEventData& data) {
  if (auto* drag = GetComponent<DragObject>()) drag->Dragged(data);
}
void DragObjectPointer::OnPointerUp(const engine::PointerEventData&) {
  if (auto* drag = GetComponent<DragObject>()) drag->Released();
}

// Dropper -----------------------------------------------------------------

void Dropper::Start() { collider = GetComponent<engine::Collider>(); }

// The object last pressed settles where it was dropped.
void Dropper::Update() {
  if (!Reached || !dragger || !DropPos) return;
  engine::Transform& t = dragger->transform();
  const float k = Step(LerpTime);
  t.SetPosition(engine::Lerp(t.Position(), DropPos->Position(), k));
  t.SetRotation(engine::Slerp(t.Rotation(), DropPos->Rotation(), k));
}

// Entering the zone drops the object that was last pressed, if it belongs here.
void Dropper::OnTriggerEnter(engine::Collider& other) {
  TriggerEvents::OnTriggerEnter(other);
  if (Reached || !target || &other.gameObject() != target.Get()) return;
  DragObject* dropped = other.GetComponent<DragObject>();
  // An object that merely glides through the zone on its way home is not in use and is not taken.
  if (dropped && dropped->DropZone.Get() == this && dropped->InUseNow()) Drop(*dropped);
}

void Dropper::Drop(DragObject& dropped) {
  dragger = &dropped;
  dropped.ReachedDestination(true);
  dropped.InUseState(false);
  dropped.SetEnabled(false);
  // Must be read before SetParent below, since ResetVal hands the object back to this parent.
  draggerParent = dropped.transform().Parent();
  if (DropPos) dropped.transform().SetParent(DropPos.Get());
  Reached = true;
  if (collider) collider->SetEnabled(false);
  OnDrop.Invoke();
}

// Undoes a drop: the object gets its old parent, its updates and its collider back, and then
// glides to its resting place by itself. With nothing dropped, it only makes the zone ready again.
void Dropper::ResetVal() {
  if (DragObject* dropped = dragger.Get()) {
    dropped->transform().SetParent(draggerParent.Get());
    dropped->SetEnabled(true);
    dropped->ReachedDestination(false);
  }
  dragger = {};
  Reached = false;
  if (collider) collider->SetEnabled(true);
}

// Drag_3d_Objects -----------------------------------------------------------

void Drag_3d_Objects::Start() {
  defaultPosition = transform().Position();
  // Pointing at itself means that easing the rotation changes nothing until ChangeTarget names
  // another spot.
  if (!defaultRotation) defaultRotation = &transform();
  if (!cam) cam = engine::Camera::Main();
}

void Drag_3d_Objects::Update() {
  // Nothing in this class pauses the pull during a drag; that takes a call to CanReturn(false).
  if (!canReturn) return;
  engine::Vector3 p = transform().Position();
  transform().SetPosition(p + (defaultPosition - p) * Step(speed));
  if (rotationStatus && defaultRotation)
    transform().SetRotation(engine::Slerp(transform().Rotation(), defaultRotation->Rotation(), Step(speed)));
}

// The press depth comes from the tool's world position: under a moved parent
// its local position would put it at the wrong depth.
void Drag_3d_Objects::OnPointerDown(const engine::PointerEventData& data) {
  if (canDrag) mouseDownEvent.Invoke();
  if (!cam) return;
  // Measured even while canDrag is off, so a drag allowed in the middle of a press already has its
  // depth.
  screenPoint = cam->WorldToScreenPoint(transform().Position());
  offset = transform().Position() - AtDepth(*cam, data.position, screenPoint.z);
}

void Drag_3d_Objects::OnDrag(const engine::PointerEventData& data) {
  if (canDrag && cam) transform().SetPosition(AtDepth(*cam, data.position, screenPoint.z) + offset);
}

void Drag_3d_Objects::OnPointerUp(const engine::PointerEventData&) {
  if (canDrag) mouseUpEvent.Invoke();
}

// Parks the tool by making the spot its new home, so the glide in Update carries it there while
// canReturn is on. The position is copied once, while the rotation is read from the spot each
// frame and applied only with rotationStatus.
void Drag_3d_Objects::ChangeTarget(engine::Transform& targetSpot) {
  defaultPosition = targetSpot.Position();
  defaultRotation = &targetSpot;
  canDrag = false;
  StartRoutine(ShowInjectLater());
}

engine::Routine Drag_3d_Objects::ShowInjectLater() {
  co_await engine::WaitForSeconds{1.5f};
  if (Dest) Dest->SetActive(false);
  if (InjectBtn) InjectBtn->SetActive(true);
}

// The focus ends a fixed 2 seconds later, without waiting for the animation to report its end.
void Drag_3d_Objects::Injecting() {
  if (anim) anim->SetBool("Injected", true);
  StartRoutine(EndFocusLater());
}

engine::Routine Drag_3d_Objects::EndFocusLater() {
  co_await engine::WaitForSeconds{2};
  if (camFocus) camFocus->FocusEnd();
}

}  // namespace game
