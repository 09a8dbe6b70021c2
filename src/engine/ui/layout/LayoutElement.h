#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Tells layout groups and fitters how to treat its object. A negative size leaves that axis as it would be.
class LayoutElement final : public Component {
 public:
  static void Describe(Fields<LayoutElement>& fields);

  /// The enabled element on the object; null when there is none.
  static const LayoutElement* Of(const SceneObject& object);

  float preferredWidth() const { return mPreferredWidth; }
  void setPreferredWidth(float width);
  float preferredHeight() const { return mPreferredHeight; }
  void setPreferredHeight(float height);
  float PreferredSize(int axis) const { return axis == 0 ? mPreferredWidth : mPreferredHeight; }

  /// Its share of the room left over along a row or a column.
  float flexible() const { return mFlexible; }
  /// Whether the group above leaves the object alone.
  bool ignoreLayout() const { return mIgnoreLayout; }
  void setIgnoreLayout(bool ignore);

  void OnFieldsChanged() override;

 private:
  void OnEnable() override { OnFieldsChanged(); }
  void OnDisable() override { OnFieldsChanged(); }

  float mPreferredWidth = -1;
  float mPreferredHeight = -1;
  float mFlexible = 0;
  bool mIgnoreLayout = false;
};

}  // namespace engine
