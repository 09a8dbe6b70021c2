/*
 * Sends bursts of copies of a template from a start point to a target. Emit settles start, target,
 * count and time and starts FlyToDelay, which fetches items through Get, lets the emit callback
 * adjust them, and hands them to Launch. There a sequence springs the item out, flies it and
 * shrinks it, and Land then gives it back through Put. Start, target and callback are members read
 * item by item, so a new Emit also redirects a burst that is still being sent out.
 */
#include "game/effects/FlyEmitter.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float kShortestSpring = 0.1f;
constexpr float kLongestSpring = 0.5f;
constexpr float kDropHeight = 300;
constexpr int kHighestJump = 300;
constexpr float kHighestBend = 2;  // world units above the camera
constexpr float kRestTime = 0.3f;  // the allowance for the spring-out before the shrink begins
constexpr float kShrinkTime = 0.3f;

}  // namespace

void FlyEmitter::Describe(Fields<FlyEmitter>& fields) {
  fields.Add("cloneObject", &FlyEmitter::cloneObject)
      .Add("isPool", &FlyEmitter::isPool)
      .Add("initCacheSize", &FlyEmitter::initCacheSize)
      .Add("targetObject", &FlyEmitter::targetObject)
      .Add("emitCount", &FlyEmitter::emitCount)
      .Add("emitTime", &FlyEmitter::emitTime)
      .Add("duration", &FlyEmitter::duration)
      .Add("moveDelayTime", &FlyEmitter::moveDelayTime)
      .Add("radiusMin", &FlyEmitter::radiusMin)
      .Add("radiusMax", &FlyEmitter::radiusMax)
      .Add("burstMode", &FlyEmitter::burstMode)
      .Add("spawnType", &FlyEmitter::spawnType)
      .Add("moveType", &FlyEmitter::moveType);
}

void FlyEmitter::OnCreate() {
  const bool isFound = !cloneObject;
  if (isFound) cloneObject = object().Child(0);
  if (!cloneObject) return;
  // A template found as the first child is always hidden; an assigned one only when
  // HidesGivenTemplate says so.
  if (isFound || HidesGivenTemplate()) cloneObject->SetActive(false);
  originScale = cloneObject->transform().localScale();
  // Skips the stock when there are already more children than its size: a size of 5 makes five
  // copies beside one child, but none beside six.
  if (!isPool || initCacheSize < object().childCount()) return;
  for (int i = 0; i < initCacheSize; ++i) Put(&MakeCopy());
}

void FlyEmitter::Emit(Vec3 startPos, Vec3 endPos, int count, float seconds, EmitCallback callback) {
  if (!isActiveAndEnabled()) return;
  onParticleEmit = std::move(callback);
  startPosition = startPos;
  // Count and time stay behind as the defaults that a later Emit uses when it passes 0.
  emitCount = count;
  duration = seconds;
  Emit(endPos, count, seconds);
}

void FlyEmitter::Emit(Vec3 endPos, int count, float seconds) {
  if (!isActiveAndEnabled() || !cloneObject) return;
  targetPosition = endPos;
  // Zero stands for "use the stored value", for the count and the time separately.
  StartRoutine(FlyToDelay(count == 0 ? emitCount : count, seconds == 0 ? duration : seconds));
}

void FlyEmitter::Emit(int count, float seconds) {
  startPosition = transform().position();
  // Without a target object the items fly to the world origin.
  Emit(targetObject ? targetObject->transform().position() : Vec3{0}, count, seconds);
}

void FlyEmitter::SetPicture(const Sprite* sprite) {
  // Goes through all children, so spare copies and items in flight under this object change too,
  // not just the template.
  for (const SceneObject* item : object().children()) {
    if (auto* image = item->GetInChildren<Image>()) {
      image->setSprite(sprite);
      image->SetNativeSize();
    } else if (auto* renderer = item->GetInChildren<SpriteRenderer>()) {
      renderer->setSprite(sprite);
    }
  }
}

SceneObject& FlyEmitter::Get() {
  SceneObject* spare = stack.Pop();
  SceneObject& item = spare ? *spare : MakeCopy();
  CopyStack::HandOut(item, *cloneObject, &object());
  // Set anew at each handing out, so the scale follows the present canvas scale and not that of an
  // earlier use.
  item.transform().setLocalScale(originScale * CanvasScale());
  return item;
}

void FlyEmitter::Put(SceneObject* item) {
  if (!item) return;
  if (isPool) return stack.TakeBack(*item, &object());
  // With pooling off, the first item to come back ends the emitter, whose own object is destroyed.
  stack.Clear();
  object().Destroy();
}

// The height may be negative, so items bow to either side of the straight way.
float FlyEmitter::DrawJumpHeight() const { return static_cast<float>(Random().Int(-kHighestJump, kHighestJump)); }

SceneObject& FlyEmitter::MakeCopy() {
  SceneObject& copy = cloneObject->Clone(&object());
  copy.setName(cloneObject->name());
  return copy;
}

Routine FlyEmitter::FlyToDelay(int count, float seconds) {
  // The whole burst is counted before the first item leaves. Counting item by item would let an
  // early one land and bring the count to zero while others still wait.
  itemsToLand += count;
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> item = Get();
    item->transform().setPosition(startPosition);
    onParticleEmit(*item, i, count);
    // Read after the callback, which may have rescaled the item. The item is then shrunk to
    // nothing until it springs out.
    const Vec3 ownScale = item->transform().localScale();
    item->transform().setLocalScale(0);
    item->SetAsLastSibling();
    if (emitTime > 0) co_await Seconds(emitTime);
    // With four items the shares are 0, 0.25, 0.5 and 0.75. Stopping short of 1 keeps the last
    // item off the first one's angle on a full circle.
    Launch(*item, ownScale, static_cast<float>(i) / static_cast<float>(count), seconds);
  }
}

void FlyEmitter::Launch(SceneObject& item, Vec3 ownScale, float shareOfBurst, float seconds) {
  const TweenSequence sequence = tween::Sequence(item);
  const Vec3 springPoint = SpringOut(sequence, item, ownScale, shareOfBurst);
  sequence.AppendInterval(moveDelayTime)
      .Append(Flight(item, springPoint, seconds))
      .Insert(seconds + moveDelayTime + kRestTime, tween::Scale(item, 0, kShrinkTime))
      .OnComplete({this, [this, item = Ref(item), ownScale] { Land(*item, ownScale); }});
}

Vec3 FlyEmitter::SpringOut(TweenSequence sequence, SceneObject& item, Vec3 ownScale, float shareOfBurst) const {
  if (spawnType == SpawnType::Liner) {
    item.transform().setLocalScale(ownScale);
    return startPosition;
  }
  const bool isDrop = spawnType == SpawnType::Drop;
  // A drop spreads the burst over a quarter circle, other springs over a full one: a share of 0.25
  // is 22.5 or 90 degrees.
  const float angle = shareOfBurst * (isDrop ? kPi / 2 : 2 * kPi);
  const Vec3 point = startPosition + Random().Real(radiusMin, radiusMax) * Vec3{std::cos(angle), std::sin(angle), 0};
  const float time = Random().Real(kShortestSpring, kLongestSpring);
  // Runs beside the sequence, not in it, so the item grows while it moves out.
  tween::Scale(item, isDrop ? Vec3{1} : ownScale, time).Ease(Ease::OutBack);
  sequence.Append(isDrop ? tween::Jump(item, point, kDropHeight, 1, time).Ease(Ease::OutBounce)
                         : tween::Move(item, point, time));
  return point;
}

Tween FlyEmitter::Flight(SceneObject& item, Vec3 from, float seconds) const {
  if (moveType == MoveType::Liner) return tween::Move(item, targetPosition, seconds);
  if (moveType == MoveType::JumpTo) return tween::Jump(item, targetPosition, DrawJumpHeight(), 1, seconds);
  // The path bends halfway to the target in x, at a height of 0 to 2 units above the main camera's
  // centre.
  const float bendY = Ref(Camera::Main())->transform().position().y + Random().Real(0, kHighestBend);
  return tween::Path(item, {{(from.x + targetPosition.x) / 2, bendY, 0}, targetPosition}, seconds);
}

void FlyEmitter::Land(SceneObject& item, Vec3 ownScale) {
  onActEnd(item);
  // Remaining tweens must end before the item is put back, or they would go on moving it in its
  // next use. The scale is restored because the shrink left it at zero.
  tween::Kill(item);
  item.transform().setLocalScale(ownScale);
  Put(&item);
  // The count is shared by overlapping bursts, so onFinished runs when the last item of all of
  // them has landed.
  if (--itemsToLand == 0 && isPool) onFinished();
}
