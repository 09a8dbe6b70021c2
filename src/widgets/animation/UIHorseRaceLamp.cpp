/*
 * Moves the children through a window one at a time. A routine runs while the widget is enabled,
 * and shows the next child after each displayTime; `index` only grows and is wrapped by the child
 * count.
 */
#include "widgets/animation/UIHorseRaceLamp.h"

#include "engine/tween/Tween.h"

using namespace engine;

void UIHorseRaceLamp::Describe(Fields<UIHorseRaceLamp>& fields) {
  fields.Add("height", &UIHorseRaceLamp::height)
      .Add("transitionTime", &UIHorseRaceLamp::transitionTime)
      .Add("displayTime", &UIHorseRaceLamp::displayTime)
      .Method("ResetState", &UIHorseRaceLamp::ResetState);
}

void UIHorseRaceLamp::ResetState() {
  float place = 0;
  for (SceneObject* child : object().children()) child->transform().setLocalPosition({0, height * place++, 0});
}

Routine UIHorseRaceLamp::Tick() {
  for (;; ++index) {
    ShowCurrent();
    co_await Seconds(displayTime);
  }
}

void UIHorseRaceLamp::ShowCurrent() {
  const int count = object().childCount();
  for (int i = 0; i < count; ++i) {
    SceneObject& child = *object().Child(i);
    // With three children and index 4, child 1 moves to 0, child 0 to `height`, and child 2 is put
    // below. At index 0 the remainder is -1, so no child is pushed out.
    const bool isCurrent = i == index % count;
    if (isCurrent || i == (index - 1) % count) {
      tween::MoveLocal(child, {0, isCurrent ? 0 : height, 0}, transitionTime);
    } else {
      child.transform().setLocalPosition({0, -height, 0});
    }
  }
}
