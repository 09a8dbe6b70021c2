#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/math/ArrayTool.h"

/// Lays its children out on a grid, from a pattern such as "111,000,111": rows from the top, and a child on each digit
/// above 0. Its first child is the model for any more that are needed.
class UIGridPattern final : public engine::Component {
 public:
  template <class T>
  using Grid = DaxUtils::ArrayTool::Grid<T>;

  static void Describe(engine::Fields<UIGridPattern>& fields);

  /// The cells that hold a child, row by row, in grid units from the middle.
  static std::vector<engine::Vec2> GetArrayPos(std::string_view pattern, int angle);
  /// Turned clockwise by a multiple of 90 degrees.
  static Grid<int> GetArrayData(std::string_view pattern, int angle);
  /// Anything but a digit is a 0.
  static Grid<int> ConvertToIntArray2D(std::string_view pattern);
  static Grid<char32_t> ConvertToCharArray2D(std::string_view pattern);

  void LoadFromData(std::string pattern, int angle);
  /// Loads its own `pattern` and `angle`.
  void ApplySettings() { LoadFromData(pattern, angle); }
  /// Places a child on each of `patternPos`, and hides the rest.
  void UpdateDisplay();

  std::string pattern = "111,000,111";
  int angle = 0;
  float gridSize = 70;
  std::vector<engine::Vec2> patternPos;
};
