/*
 * Keeps one dot per page, dims the unselected ones and gives a pressed dot a short punch.
 */
#include "widgets/lists/UIPageHandle.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "widgets/layout/Children.h"

using namespace engine;

namespace {

constexpr float kDimAlpha = 0.6f;
constexpr float kPunch = 0.1f;
constexpr float kPunchTime = 0.5f;

}  // namespace

void UIPageHandle::Init(int /*page*/, int pageMax) {
  ShowFirstChildren(object(), pageMax);
  for (SceneObject* dot : FillWithCopies(object(), object().Child(0), pageMax)) {
    // A copy starts upright and at scale 1, even if the model is turned or scaled.
    dot->transform().setLocalScale(1);
    dot->transform().setLocalRotation(kNoRotation);
  }
  // The base set-up comes last, when the dots exist.
  Init();
}

void UIPageHandle::UpdateTabState(SceneObject& dot, bool isSelected) {
  // The first child of a dot, if it has one, takes the colour instead of the dot itself.
  const SceneObject& face = dot.childCount() > 0 ? *dot.Child(0) : dot;
  if (auto* graphic = face.Get<Graphic>()) graphic->setColor(kWhite.WithAlpha(isSelected ? 1 : kDimAlpha));
}

void UIPageHandle::OnButtonDown(int index) {
  // A punch begun in the middle of another would come to rest at the wrong size.
  SceneObject* dot = object().Child(index);
  if (dot && !tween::IsRunning(*dot)) tween::PunchScale(*dot, Vec3{kPunch}, kPunchTime);
}
