/*
 * Lets an icon dragged on the UI hit objects in the world. While the drag lasts, each update casts
 * a ray from the main camera through the icon and passes a hit to a receiver whose tag fits. The
 * receiver has no word of the icon leaving, so it infers the exit from a timer that each hit
 * refills.
 */
#include "widgets/input/DragRaycast.h"

#include "engine/render/DebugLines.h"

using namespace engine;

namespace Dax::DragRaycast {
namespace {

// Of the debug lines.
constexpr Color kHitColor{1, 0, 0, 1};
constexpr Color kMissColor{0, 1, 0, 1};
constexpr float kMissLength = 100;
constexpr float kReleaseLineTime = 0.3f;

}  // namespace

void UIDragRaycast::Describe(Fields<UIDragRaycast>& fields) {
  fields.Add("mIcon", &UIDragRaycast::mIcon, "on a screen canvas; a new, empty child when not set")
      .Add("offset", &UIDragRaycast::offset)
      .Add("emitTags", &UIDragRaycast::emitTags);
}

void UIDragRaycast::OnCreate() {
  if (!mIcon) mIcon = SceneObject::Create("icon", &object());
}

void UIDragRaycast::OnDrag(const PointerEvent& event) {
  mIsDragging = true;
  // On a screen canvas a position is in pixels, so CastRay can use it as a screen point.
  if (mIcon) mIcon->transform().setPosition({event.position + offset, 0});
}

void UIDragRaycast::OnUpdate() {
  if (mIsDragging) CastRay(0);
}

void UIDragRaycast::OnEndDrag(const PointerEvent& event) {
  // Moves the icon to the release point, but also sets mIsDragging, which must therefore be
  // cleared afterwards.
  OnDrag(event);
  mIsDragging = false;
  // Must come before PutIconBack, because the ray goes through the icon's present position.
  CastRay(kReleaseLineTime);
  PutIconBack();
}

void UIDragRaycast::OnDisable() {
  if (std::exchange(mIsDragging, false)) PutIconBack();  // a drag that is cut off has no end of its own
}

void UIDragRaycast::CastRay(float lineTime) {
  const Camera* camera = Camera::Main();
  if (!camera || !mIcon) return;
  // Aims through the icon, not the pointer, so the offset shifts the target as well.
  const Ray ray = camera->ScreenPointToRay(mIcon->transform().position());
  const std::optional<RaycastHit> hit = Raycast(ray);
  DebugLines::DrawLine(ray.origin, hit ? hit->point : ray.PointAt(kMissLength), hit ? kHitColor : kMissColor, lineTime);
  if (hit) OnRaycastHit(*hit);
}

void UIDragRaycast::OnRaycastHit(const RaycastHit& hit) {
  auto* receiver = hit.collider ? hit.collider->object().Get<IDragRaycastReceiver>() : nullptr;
  if (!receiver) return;
  const std::string tag = receiver->GetReceiveTag();
  // A sender without emitTags reaches only receivers whose tag is empty.
  if (tag.empty() || std::ranges::count(emitTags, tag) > 0) receiver->OnHitRayCast(hit);
}

void UIDragRaycast::PutIconBack() {
  // The resting place is the origin of the icon's parent.
  if (mIcon) mIcon->transform().setLocalPosition(Vec3{0});
}

void DragRaycastReceiver::Describe(Fields<DragRaycastReceiver>& fields) {
  fields.Add("receiveTag", &DragRaycastReceiver::receiveTag)
      .Add("onRaycastHit", &DragRaycastReceiver::onRaycastHit)
      .Add("onRaycastExit", &DragRaycastReceiver::onRaycastExit)
      .Add("hitKeepDuration", &DragRaycastReceiver::hitKeepDuration);
}

void DragRaycastReceiver::OnHitRayCast(const RaycastHit&) {
  onRaycastHit.Invoke();
  mIsRaycastHit = true;
  // Must outlast a frame, or the exit is raised between two hits of a steady hover.
  _hitKeepDuration = hitKeepDuration;
}

void DragRaycastReceiver::OnUpdate() {
  if (!mIsRaycastHit) return;
  _hitKeepDuration -= Time().delta();
  // With 0.1 s and frames of 0.04 s, 0.06 and 0.02 remain, and the third update without a new hit
  // raises the exit. The flag is then false, so it is raised once.
  mIsRaycastHit = _hitKeepDuration > 0;
  if (!mIsRaycastHit) onRaycastExit.Invoke();
}

}  // namespace Dax::DragRaycast
