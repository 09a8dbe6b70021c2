/*
 * Picks a colour by clamped index and sends it to one of three outlets, depending on the type.
 * Graphics and texts are looked up anew on each call, so children added since the last one are
 * coloured too.
 */
#include "widgets/index/UIColorIndex.h"

#include "engine/ui/Text.h"

using namespace engine;

namespace {

template <class T>
std::vector<T*> Painted(const SceneObject& object, bool withDescendants) {
  if (withDescendants) return object.GetAllInChildren<T>();
  T* own = object.Get<T>();
  return own ? std::vector{own} : std::vector<T*>{};
}

}  // namespace

void UIColorIndex::Describe(Fields<UIColorIndex>& fields) {
  fields.Add("colors", &UIColorIndex::colors)
      .Add("type", &UIColorIndex::colorType)
      .Add("index", &UIColorIndex::_index)
      .Add("colorEvent", &UIColorIndex::colorEvent)
      .Add("curColor", &UIColorIndex::curColor)
      .Add("forEachChild", &UIColorIndex::forEachChild)
      .Method("setIndex", &UIColorIndex::setIndex);
}

void UIColorIndex::setIndex(int value) {
  value = ClampIndex(value, colors.size());
  // With three colours, 5 becomes 2. The index is stored last, so a colorEvent listener that reads
  // index() still gets the former one.
  UpdateFromIndex(value);
  _index = value;
}

void UIColorIndex::UpdateFromIndex(int value) {
  // Without this, an empty list would paint everything in the white that GetColor falls back on.
  if (colors.empty()) return;
  const Color color = GetColor(value);
  switch (colorType) {
    case TYPE::UIElement: return PaintGraphics(color);
    case TYPE::Shadow: return PaintEffects(color);
    // Set before the event, so that listeners can already read it.
    case TYPE::Event: curColor = color; return colorEvent.Invoke(color);
  }
}

Color UIColorIndex::GetColor(int index) const {
  return colors.empty() ? kWhite : colors[ClampIndex(index, colors.size())];
}

void UIColorIndex::PaintGraphics(Color color) {
  for (Graphic* graphic : Painted<Graphic>(object(), forEachChild)) graphic->setColor(color);
}

void UIColorIndex::PaintEffects(Color color) {
  for (Text* text : Painted<Text>(object(), forEachChild)) {
    // Only effects in use are coloured: a zero outline width or a zero shadow offset means there
    // is none.
    if (text->outlineWidth() > 0) text->setOutlineColor(color);
    if (text->shadowOffset() != Vec2{0}) text->setShadowColor(color);
  }
}
