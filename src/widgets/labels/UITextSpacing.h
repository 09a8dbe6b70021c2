#pragma once

#include "engine/ui/Graphic.h"

/// Spreads the characters of the label on its object, keeping each line aligned as it was.
class UITextSpacing final : public engine::MeshEffect {
 public:
  enum class HorizontalAlignmentType { Left, Center, Right };

  static void Describe(engine::Fields<UITextSpacing>& fields);

  /// Added between characters, in the label's own units.
  float Spacing() const { return mSpacing; }
  void setSpacing(float spacing);

  void ModifyMesh(engine::Mesh& mesh) override;

 private:
  float mSpacing = 1;
};
