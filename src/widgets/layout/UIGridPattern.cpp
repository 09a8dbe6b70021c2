/*
 * Turns a text pattern into places for children. The text is split into rows of characters, read
 * as digits, rotated, and then turned into centred grid positions. LoadFromData stores those
 * positions and makes the missing children before UpdateDisplay scales the positions by `gridSize`
 * and applies them.
 */
#include "widgets/layout/UIGridPattern.h"

#include "engine/text/Utf8.h"
#include "widgets/layout/Children.h"

using namespace engine;

void UIGridPattern::Describe(Fields<UIGridPattern>& fields) {
  fields.Add("pattern", &UIGridPattern::pattern)
      .Add("angle", &UIGridPattern::angle)
      .Add("gridSize", &UIGridPattern::gridSize)
      .Add("patternPos", &UIGridPattern::patternPos)
      .Method("ApplySettings", &UIGridPattern::ApplySettings)
      .Method("UpdateDisplay", &UIGridPattern::UpdateDisplay);
}

std::vector<Vec2> UIGridPattern::GetArrayPos(std::string_view pattern, int angle) {
  const Grid<int> grid = GetArrayData(pattern, angle);
  std::vector<Vec2> positions;
  for (int row = 0; row < std::ssize(grid); ++row) {
    // A 3 by 3 grid starts at (-1, 1), and its middle cell is (0, 0). The first row's width
    // centres all rows. Taken inside the loop, `front()` is never called on an empty grid.
    const Vec2 topLeft = Vec2(1 - std::ssize(grid.front()), std::ssize(grid) - 1) / 2.0f;
    for (int column = 0; column < std::ssize(grid[row]); ++column) {
      if (grid[row][column] > 0) positions.push_back(topLeft + Vec2(column, -row));
    }
  }
  return positions;
}

UIGridPattern::Grid<int> UIGridPattern::GetArrayData(std::string_view pattern, int angle) {
  return DaxUtils::ArrayTool::Rotate2D(ConvertToIntArray2D(pattern), angle);
}

UIGridPattern::Grid<int> UIGridPattern::ConvertToIntArray2D(std::string_view pattern) {
  Grid<int> grid;
  for (const auto& row : ConvertToCharArray2D(pattern)) {
    auto& cells = grid.emplace_back();
    for (const char32_t cell : row) cells.push_back(cell >= U'0' && cell <= U'9' ? static_cast<int>(cell - U'0') : 0);
  }
  return grid;
}

// Decoding first lets a character of several bytes take up one cell.
UIGridPattern::Grid<char32_t> UIGridPattern::ConvertToCharArray2D(std::string_view pattern) {
  Grid<char32_t> grid;
  bool isRowOver = true;
  for (const char32_t character : DecodeUtf8(pattern)) {
    // A row is opened only when another character follows, so "11," gives one row, while "1,,1"
    // gives three with an empty one between.
    if (isRowOver) grid.emplace_back();
    isRowOver = character == U',';
    if (!isRowOver) grid.back().push_back(character);
  }
  return grid;
}

// `turn` applies to this load only; `angle` keeps its value.
void UIGridPattern::LoadFromData(std::string newPattern, int turn) {
  pattern = std::move(newPattern);
  patternPos = GetArrayPos(pattern, turn);
  for (SceneObject* cell : FillWithCopies(object(), object().Child(0), static_cast<int>(patternPos.size()))) {
    // The copies get a scale of 1, whatever the model's scale is.
    cell->transform().setLocalScale(1);
  }
  UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() {
  // Keeps the object's turn about x and y and clears the one about z.
  transform().setLocalEulerAngles({Vec2(transform().localEulerAngles()), 0});
  const int count = static_cast<int>(patternPos.size());
  ShowFirstChildren(object(), count);
  for (int i = 0; i < std::min(count, object().childCount()); ++i) {
    object().Child(i)->transform().setLocalPosition({patternPos[i] * gridSize, 0});
  }
}
