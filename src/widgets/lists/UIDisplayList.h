#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/layout/Children.h"

/// Shows the chosen children of its object, by name or by index, and hides the rest.
class UIDisplayList final : public engine::Component {
 public:
  using ChildAction = std::function<void(engine::SceneObject& child)>;

  static void Describe(engine::Fields<UIDisplayList>& fields);

  void SetDisplay(const std::string& name) { SetDisplay(std::vector{name}); }
  void SetDisplay(const std::vector<std::string>& nameList);
  void SetDisplay(int index) { SetDisplay(std::vector{index}); }
  void SetDisplay(const std::vector<int>& indexList);

  void ForEachDisplayChild(const ChildAction& action) const;
  std::vector<engine::SceneObject*> GetDisplayObjects() const { return ActiveChildren(object()); }
  /// Null when none is shown.
  engine::SceneObject* GetDisplayFirst() const;

  [[deprecated("does nothing; use ForEachDisplayChild")]] void UpdateDisplayChild(const ChildAction& /*action*/) {}

 private:
  std::vector<int> _indexList;
};
