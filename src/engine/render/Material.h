#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Effects.h"

namespace engine {

class Texture;

/// A look that several renderers or images can share: changing it changes them all.
class Material {
 public:
  static constexpr std::string_view kDefaultShader = "Sprites/Default";

  /// A new material. The shaders are "Sprites/Default", "Sprites/Additive", "Custom/SpriteGray" (which starts gray),
  /// "UI/Default", "UI/Gray" and "UI/ScrollMask". Throws for any other.
  static std::shared_ptr<Material> Create(std::string_view shader = kDefaultShader);
  /// The runtime's one material of that name: a shader's name, alone or followed by ":" and a label.
  static std::shared_ptr<Material> Load(std::string_view name);

  const std::string& name() const { return mName; }
  std::string_view shader() const { return std::string_view(mName).substr(0, mName.find(':')); }

  /// "ALPHAOUTLINE_ON" draws a glow round the picture, "INNEROUTLINE_ON" lights it up from within.
  void SetKeyword(std::string_view keyword, bool enabled);
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
  bool IsKeywordEnabled(std::string_view keyword) const;

  /// The properties are "_GrayRatio", "_Dissolve" and "_Shine". Throws for any other.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;

  /// The texture is "_MainTex". Throws for any other.
  void SetTextureOffset(std::string_view texture, Vec2 offset);
  Vec2 mainTextureOffset() const { return effects.scroll; }
  void setMainTextureOffset(Vec2 offset) { effects.scroll = offset; }

  Color color;
  const Texture* mainTexture = nullptr;  ///< what a mesh renderer shows
  Effects effects;

 private:
  std::string mName{kDefaultShader};
};

}  // namespace engine
