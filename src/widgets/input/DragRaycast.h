#pragma once

#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics/Collider3D.h"
#include "foundation/singletons/Singleton.h"

/// Dragging an icon off the UI onto things in the world.
namespace Dax::DragRaycast {

/// A component, beside a 3D collider, that icons can be dragged onto.
class IDragRaycastReceiver {
 public:
  /// Only senders with this tag reach it; all do when it is empty.
  virtual std::string GetReceiveTag() const = 0;
  virtual void OnHitRayCast(const engine::RaycastHit& hit) = 0;

 protected:
  ~IDragRaycastReceiver() = default;
};

/// Lets its icon be dragged, and tells the receiver behind that in each frame and once more at the release.
class UIDragRaycast final : public engine::Behaviour, public engine::DragHandler {
 public:
  static void Describe(engine::Fields<UIDragRaycast>& fields);

  bool isDragging() const { return mIsDragging; }
  void OnRaycastHit(const engine::RaycastHit& hit);
  void OnRaycastHitCancel() {}

  void OnBeginDrag(const engine::PointerEvent& /*event*/) override { mIsDragging = true; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  /// From the pointer to the icon, in pixels of the screen.
  engine::Vec2 offset{0};
  std::vector<std::string> emitTags;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  /// Its debug line stays for so many seconds.
  void CastRay(float lineTime);
  void PutIconBack();

  engine::Ref<engine::SceneObject> mIcon;
  bool mIsDragging = false;
};

/// Raises one event in each frame in which an icon is over it, and another shortly after the last.
class DragRaycastReceiver final : public engine::Behaviour, public IDragRaycastReceiver {
 public:
  static void Describe(engine::Fields<DragRaycastReceiver>& fields);

  std::string GetReceiveTag() const override { return receiveTag; }
  void OnHitRayCast(const engine::RaycastHit& hit) override;
  bool isRaycastHit() const { return mIsRaycastHit; }

  std::string receiveTag;
  engine::Event<> onRaycastHit;
  engine::Event<> onRaycastExit;
  /// Seconds from the last hit to the exit.
  float hitKeepDuration = 0.1f;

 private:
  void OnUpdate() override;

  float _hitKeepDuration = 0;
  bool mIsRaycastHit = false;
};

/// A scene may carry one. It takes no part: senders and receivers find each other by themselves.
class DragRaycastManager final : public engine::Component {
 public:
  static engine::Ref<DragRaycastManager>& Instance() { return DaxUtils::InstanceSlot<DragRaycastManager>(); }

  void OnRaycastHit(const engine::RaycastHit& /*hit*/) {}
};

}  // namespace Dax::DragRaycast
