/*
 * Spreads the shown children evenly along a direction from the object's world position. Changing
 * the count lays them out at once, while other settings wait for UpdateLayout.
 */
#include "widgets/layout/BhvLineLayout.h"

#include <cmath>

#include "widgets/layout/Children.h"

using namespace engine;

void BhvLineLayout::Describe(Fields<BhvLineLayout>& fields) {
  fields.Add("count", &BhvLineLayout::_count)
      .Add("gridSize", &BhvLineLayout::gridSize)
      .Add("direction", &BhvLineLayout::direction)
      .Add("pivot", &BhvLineLayout::pivot)
      .Method("setCount", &BhvLineLayout::setCount)
      .Method("UpdateLayout", &BhvLineLayout::UpdateLayout);
}

void BhvLineLayout::setCount(int count) {
  _count = std::clamp(count, 0, object().childCount());
  UpdateLayout();
}

void BhvLineLayout::UpdateLayout() {
  ShowFirstChildren(object(), _count);
  // With a pivot of 0.5, four children start at 0.5 - 2 = -1.5 steps and three at -1, so both
  // lines are centred.
  float steps = (_count % 2 == 0 ? 0.5f : 0) - std::floor(pivot * static_cast<float>(_count));
  for (SceneObject* child : ActiveChildren(object())) {
    child->transform().setPosition(transform().position() + Normalized(direction) * gridSize * steps++);
  }
}
