#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "widgets/index/IUIIndex.h"

/// Gives one colour of its list to graphics, to the outlines and shadows of texts, or to an event.
class UIColorIndex final : public engine::Component, public IUIIndex {
 public:
  enum class TYPE { UIElement, Shadow, Event };

  static void Describe(engine::Fields<UIColorIndex>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// Applies that colour without storing the index.
  void UpdateFromIndex(int value);
  /// The entry nearest to the index; white for an empty list.
  engine::Color GetColor(int index) const;

  std::vector<engine::Color> colors;
  TYPE colorType = TYPE::UIElement;
  engine::Event<engine::Color> colorEvent;
  /// The colour last sent to `colorEvent`.
  engine::Color curColor;
  /// Colours the active descendants too.
  bool forEachChild = false;

 private:
  void PaintGraphics(engine::Color color);
  void PaintEffects(engine::Color color);

  int _index = 0;
};
