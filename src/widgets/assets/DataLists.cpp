/*
 * Describes the fields of the shared list components, and gives two of them a helper: one exports
 * its colours as source text, the other looks up an object by name.
 */
#include "widgets/assets/DataLists.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/host/Platform.h"
#include "engine/render/Sprite.h"

using namespace engine;

void ColorArray::Describe(Fields<ColorArray>& fields) {
  fields.Add("colors", &ColorArray::colors).Method("GenerateColorCode", &ColorArray::GenerateColorCode);
}

void ColorArray::GenerateColorCode() {
  std::string code = " public static Color[] TeamColors = new Color[]{\n";
  // Every entry ends in a comma, the last too, which a C# array initializer accepts.
  for (const Color& c : colors) code += fmt::format("new Color({0},{1},{2},{3}),\n", c.r, c.g, c.b, c.a);
  Single<Platform>().setClipboard(code + "\n};");
  Log("复制代码成功");
}

void PositionArray::Describe(Fields<PositionArray>& fields) { fields.Add("positions", &PositionArray::positions); }

void ScriptableObjectList::Describe(Fields<ScriptableObjectList>& fields) {
  fields.Add("objectList", &ScriptableObjectList::objectList);
}

SceneObject* ScriptableObjectList::GetByName(std::string_view name) const {
  for (SceneObject* entry : objectList) {
    // Empty entries are skipped. The name must match exactly, including case, and of duplicates
    // the first wins.
    if (entry && entry->name() == name) return entry;
  }
  return nullptr;
}

void ScriptableSpriteList::Describe(Fields<ScriptableSpriteList>& fields) {
  fields.Add("sprites", &ScriptableSpriteList::sprites);
}
