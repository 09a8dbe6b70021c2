/*
 * Turns an index or a name into a sprite and hands it to the subclass's Show. An index goes
 * through the name template to setFrameName, which looks the sprite up through ResetImageSprite
 * and then stores the name.
 */
#include "widgets/sprites/AtlasFrame.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

using namespace engine;

void AtlasFrame::Describe(Fields<AtlasFrame>& fields) {
  fields.Add("atlas", &AtlasFrame::atlas)
      .Add("defaultSprite", &AtlasFrame::defaultSprite)
      .Add("atlasNameTemplate", &AtlasFrame::atlasNameTemplate)
      .Add("index", &AtlasFrame::_index)
      .Add("indexMax", &AtlasFrame::indexMax)
      .Add("frameName", &AtlasFrame::_frameName)
      .Method("setIndex", &AtlasFrame::setIndex)
      .Method("setFrameName", &AtlasFrame::setFrameName)
      .Method("SetRandomFrameName", &AtlasFrame::SetRandomFrameName);
}

void AtlasFrame::setIndex(int value) {
  value = std::max(0, std::min(value, indexMax));
  setFrameName(GetNameFromTemplate(value));
  // Stored last, because the lookup sets `_index` to 0 when it falls back to `defaultSprite`. The
  // index asked for is kept even then.
  _index = value;
}

void AtlasFrame::setFrameName(std::string name) {
  // The lookup comes first, as the move leaves `name` without a dependable value.
  ResetImageSprite(name);
  _frameName = std::move(name);
}

std::string AtlasFrame::GetNameFromTemplate(int index) const {
  // A template of "coin_*" and an index of 7 give "coin_7".
  return ReplaceAll(atlasNameTemplate, "*", std::to_string(index));
}

std::string AtlasFrame::ResetImageSprite(std::string_view name) {
  const Sprite* sprite = atlas ? atlas->GetSprite(name) : nullptr;
  if (!sprite && defaultSprite) {
    sprite = defaultSprite;
    _index = 0;
  }
  Show(sprite);
  return std::string(sprite ? sprite->shortName() : "");
}

void AtlasFrame::SetRandomIndex(int min, int max) { setIndex(Random().Int(min, max)); }

void AtlasFrame::SetRandomFrameName() {
  if (!atlas || atlas->sprites().empty()) return;
  const auto& sprites = atlas->sprites();
  // The upper bound is exclusive, so the size reaches the last sprite without going past it.
  // `_index` isn't matched to the sprite chosen.
  setFrameName(std::string(sprites[Random().Int(0, static_cast<int>(sprites.size()))]->shortName()));
}
