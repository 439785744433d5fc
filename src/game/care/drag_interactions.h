// Touch interactions of the care activities. DragObject: a world object the
// finger drags at its pressed depth and that glides back to its resting place
// when let go (the shower's tool). Dropper: the volume a drag object belongs
// to; a dragged object entering it is dropped there and eased onto DropPos.
// Drag_3d_Objects: a treatment tool dragged to the animal, parked at a target
// where its inject button shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/input/pointer_handler.h"
#include "game/scripting/trigger_events.h"

namespace engine {
class Animator;
class Camera;
class Collider;
}  // namespace engine

namespace game {

class CameraFocus;
class Dropper;

class DragObject : public engine::Component {
 public:
  engine::Vector3 Screen_Offset{0, 0, 0};
  float time = 10;
  engine::Ref<Dropper> DropZone;
  engine::Ref<engine::Camera> camera;
  bool IsReached = false;
  engine::SceneEvent<> OnDrag, OnDown, OnUP;

  void Awake() override;
  void Start() override;
  void Update() override;
  // The pointer's reports on the object's collider (through DragObjectPointer).
  void Pressed(const engine::PointerEventData& data);
  void Dragged(const engine::PointerEventData& data);
  void Released();

  virtual void ReachedDestination(bool status);
  void InUseState(bool state) { InUse = state; }
  bool InUseNow() const { return InUse; }
  engine::Vector3 RestingPosition() const { return m_Transform; }

 protected:
  engine::Vector3 m_Transform{0, 0, 0};

 private:
  engine::Camera* Eye() const;
  engine::Vector3 screenSpace{0, 0, 0};
  engine::Vector3 offset{0, 0, 0};
  engine::Ref<engine::Collider> collider;
  bool InUse = false;
  bool started_ = false;
};

// Hands the pointer's reports to the DragObject beside it (whose scene events
// take the names the pointer's hooks would have).
class DragObjectPointer : public engine::Component, public engine::IPointerHandler {
 public:
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
};

class Dropper : public TriggerEvents {
 public:
  engine::Ref<engine::Transform> DropPos;
  float LerpTime = 10;
  engine::SceneEvent<> OnDrop;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetTarget(engine::GameObject& obj) { target = &obj; }
  void Drop(DragObject& dropped);
  void ResetVal();
  bool HasDropped() const { return Reached; }

 protected:
  engine::Ref<engine::GameObject> target;
  bool Reached = false;
  engine::Ref<engine::Collider> collider;

 private:
  engine::Ref<DragObject> dragger;
  engine::Ref<engine::Transform> draggerParent;
};

class Drag_3d_Objects : public engine::Component, public engine::IPointerHandler {
 public:
  engine::Vector3 defaultPosition{0, 0, 0};
  engine::Ref<engine::GameObject> InjectBtn;
  engine::Ref<engine::GameObject> Dest;
  engine::SceneEvent<> mouseDownEvent, mouseUpEvent;
  bool canDrag = true;
  bool canReturn = true;
  float speed = 5;
  bool rotationStatus = false;
  engine::Ref<engine::Transform> defaultRotation;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Animator> anim;
  engine::Ref<CameraFocus> camFocus;

  void Start() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  void ChangeTarget(engine::Transform& targetSpot);
  void CanReturn(bool status) { canReturn = status; }
  void CanDrag(bool status) { canDrag = status; }
  void Injecting();

 private:
  engine::Routine ShowInjectLater();
  engine::Routine EndFocusLater();
  engine::Vector3 screenPoint{0, 0, 0};
  engine::Vector3 offset{0, 0, 0};
};

}  // namespace game
