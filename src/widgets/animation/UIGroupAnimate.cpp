/*
 * Staggers tweens over the children of a group, to bring them in or send them out. PopStart notes
 * where the children rest, then AnimateEnter displaces each child and tweens it back to that rest
 * state; AnimateExit tweens each child away from where it stands. Both build the tweens per child
 * and hand them to Play, which adds the delay and keeps them in `playing`. The next run kills what
 * is in that list before it starts, so two runs don't pull at the same child.
 */
#include "widgets/animation/UIGroupAnimate.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/layout/Children.h"

using namespace engine;

namespace {

constexpr Vec3 kRise{0, 400, 0};

// An Image is preferred to a Text. Null when the child has neither, and Fade then yields no tweens
// for it.
Graphic* FadedGraphicOf(const SceneObject& child) {
  Graphic* image = child.Get<Image>();
  return image ? image : child.Get<Text>();
}

/// A step of the child's own width (axis 0) or height (1) away from the middle of its group.
Vec3 Outwards(const SceneObject& child, int axis) {
  // A child left of or below its group's position steps in the negative direction; one exactly
  // level with it counts as after. A child 100 wide on the left gives {-100, 0, 0}.
  const bool isBefore = child.transform().position()[axis] < child.parent()->transform().position()[axis];
  Vec3 step{0};
  step[axis] = child.transform().size()[axis] * (isBefore ? -1 : 1);
  return step;
}

}  // namespace

void UIGroupAnimate::Describe(Fields<UIGroupAnimate>& fields) {
  fields.Add("animateType", &UIGroupAnimate::animateType)
      .Add("isAutoStartAnimate", &UIGroupAnimate::isAutoStartAnimate)
      .Add("speedPopIn", &UIGroupAnimate::speedPopIn)
      .Add("easePopIn", &UIGroupAnimate::easePopIn)
      .Add("easeValuePopIn", &UIGroupAnimate::easeValuePopIn)
      .Add("speedPopOut", &UIGroupAnimate::speedPopOut)
      .Add("easePopOut", &UIGroupAnimate::easePopOut)
      .Add("easeValuePopOut", &UIGroupAnimate::easeValuePopOut)
      .Add("offsetDelayTime", &UIGroupAnimate::offsetDelayTime)
      .Add("delayTime", &UIGroupAnimate::delayTime)
      .Method("PopStart", &UIGroupAnimate::PopStart)
      .Method("PopEnd", &UIGroupAnimate::PopEnd);
}

void UIGroupAnimate::OnStart() {
  if (isAutoStartAnimate) PopStart();
}

void UIGroupAnimate::PopStart() {
  object().SetActive(true);
  // Must come before AnimateEnter, which moves and scales the children away from the state that is
  // noted here.
  CacheAllChildrenInfo();
  ShowFirstChildren(object(), 0);  // so that each is enabled afresh
  AnimateEnter(object(), {animateType, easePopIn, easeValuePopIn, speedPopIn, delayTime, offsetDelayTime});
}

void UIGroupAnimate::PopEnd() {
  AnimateExit(object(), {animateType, easePopOut, easeValuePopOut, speedPopOut, delayTime, offsetDelayTime});
}

void UIGroupAnimate::AnimateEnter(SceneObject& group, const Motion& motion) {
  StopPlaying();
  int turn = 0;
  // The loop walks a copy of the list, so it holds even if activating a child changes the group's
  // children.
  for (SceneObject* child : std::vector(group.children())) {
    child->SetActive(true);
    const Tweens tweens = Enter(*child, motion);
    // The turn advances only for children that have tweens, so one with nothing to animate leaves
    // no gap in the stagger.
    if (!tweens.empty()) Play(tweens, motion, turn++);
  }
}

void UIGroupAnimate::AnimateExit(SceneObject& group, const Motion& motion) {
  StopPlaying();
  // Counting down lets the last child leave first. With three children and 0.1 seconds per child,
  // the extra delays are 0.3, 0.2 and 0.1.
  int turn = group.childCount();
  for (SceneObject* child : std::vector(group.children())) {
    const Tweens tweens = Exit(*child, motion);
    if (!tweens.empty()) Play(tweens, motion, turn--);
  }
}

void UIGroupAnimate::CacheAllChildrenInfo() {
  for (const SceneObject* child : object().children()) SaveCacheData(*child);
}

void UIGroupAnimate::SaveCacheData(const SceneObject& child) {
  const Transform& rest = child.transform();
  // An existing entry is kept. Starting again in the middle of a tween therefore can't replace the
  // rest state with a halfway position.
  _cacheDic.try_emplace(child.id(), CacheState{rest.localPosition(), rest.localEulerAngles(), rest.localScale()});
}

UIGroupAnimate::CacheState UIGroupAnimate::GetCacheData(const SceneObject& child) const {
  const auto entry = _cacheDic.find(child.id());
  // A caller of AnimateEnter has to note the children first: with the zeros, a slide would end at
  // the local origin and a scale at nothing.
  return entry == _cacheDic.end() ? CacheState{} : entry->second;
}

UIGroupAnimate::Tweens UIGroupAnimate::Enter(SceneObject& child, const Motion& motion) const {
  const CacheState rest = GetCacheData(child);
  const auto slideFrom = [&](Vec3 step) {
    // The start position is set at once, not after the delay, so a child waits there for its turn.
    child.transform().setLocalPosition(rest.localPosition + step * motion.strength);
    return tween::MoveLocal(child, rest.localPosition, motion.duration);
  };
  const auto fadeFrom = [&](auto& faded, float alpha) {
    faded.setAlpha(Clamp01(alpha));
    return tween::Fade(faded, 1, motion.duration);
  };
  switch (motion.type) {
    case AnimateType::Fade:
      if (Graphic* graphic = FadedGraphicOf(child)) return {fadeFrom(*graphic, 1 - motion.strength)};
      break;
    case AnimateType::MoveCenterHorizontal: return {slideFrom(Outwards(child, 0))};
    // The minus sign starts the child on the inner side: one 50 high above the middle begins 50
    // lower at strength 1, and rises to its rest.
    case AnimateType::MoveCenterVertical: return {slideFrom(-Outwards(child, 1))};
    case AnimateType::Scale:
      // Strength is how much is taken off: 0.3 starts at scale 0.7, and 1 or more starts at 0.
      child.transform().setLocalScale(Clamp01(1 - motion.strength));
      return {tween::Scale(child, rest.localScale, motion.duration)};
    case AnimateType::MoveBottomToTop: return {slideFrom(-kRise), fadeFrom(child.GetOrAdd<CanvasGroup>(), 0)};
  }
  return {};
}

UIGroupAnimate::Tweens UIGroupAnimate::Exit(SceneObject& child, const Motion& motion) {
  const auto slideBy = [&](Vec3 step) {
    // Relative to the current position, not to the noted one, so an exit that interrupts an
    // entrance goes on from wherever the child is.
    return tween::MoveLocal(child, child.transform().localPosition() + step * motion.strength, motion.duration);
  };
  switch (motion.type) {
    case AnimateType::Fade:
      if (Graphic* graphic = FadedGraphicOf(child)) return {tween::Fade(*graphic, 0, motion.duration)};
      break;
    case AnimateType::MoveCenterHorizontal: return {slideBy(Outwards(child, 0))};
    case AnimateType::MoveCenterVertical: return {slideBy(Outwards(child, 1))};
    case AnimateType::Scale: return {tween::Scale(child, Clamp01(1 - motion.strength), motion.duration)};
    case AnimateType::MoveBottomToTop:
      child.SetActive(true);
      return {slideBy(-kRise), tween::Fade(child.GetOrAdd<CanvasGroup>(), 0, motion.duration)};
  }
  return {};
}

void UIGroupAnimate::Play(const Tweens& tweens, const Motion& motion, int turn) {
  // With a delay of 0.2 and 0.1 per child, turn 2 starts after 0.4 seconds.
  const float delay = motion.delay + motion.delayPerChild * static_cast<float>(turn);
  for (const Tween& step : tweens) playing.push_back(step.Ease(motion.ease).Delay(delay));
}

void UIGroupAnimate::StopPlaying() {
  // The list is emptied before the first kill, so anything a kill sets off finds it empty.
  for (const Tween& step : std::exchange(playing, {})) step.Kill();
}
