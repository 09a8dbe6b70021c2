#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Atlas;
struct Sprite;
}  // namespace engine

/// Picks a sprite from an atlas, by name or by an index set into a name template. A subclass shows it.
class AtlasFrame : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<AtlasFrame>& fields);

  int index() const { return _index; }
  /// Clamped from 0 to `indexMax`.
  void setIndex(int value);
  /// The name last asked for.
  const std::string& frameName() const { return _frameName; }
  void setFrameName(std::string name);

  std::string GetNameFromTemplate(int index) const;
  /// Shows the atlas's sprite of that name, else `defaultSprite`, else none. Returns the name of what it shows.
  virtual std::string ResetImageSprite(std::string_view name);
  /// From `min` up to but never `max`.
  void SetRandomIndex(int min, int max);
  void SetRandomFrameName();

  const engine::Atlas* atlas = nullptr;
  const engine::Sprite* defaultSprite = nullptr;
  /// Every "*" stands for the index.
  std::string atlasNameTemplate = "*";
  int indexMax = 99999;

 private:
  virtual void Show(const engine::Sprite* sprite) = 0;

  int _index = 0;
  std::string _frameName;
};
