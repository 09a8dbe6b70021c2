/*
 * Translates shader, property and keyword names into fields of Effects, so that a setter comes
 * down to writing one float or the scroll offset. Create derives the starting effects from the
 * shader part of the name, while Load keeps one shared material for each full name in a map held
 * by the runtime. The lookups throw on an unknown name before any field is written.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct NamedMaterials {
  // The transparent comparison lets Load search by string_view without building a std::string.
  std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

Effects EffectsOf(std::string_view shader) {
  if (shader == "Sprites/Additive") return {.blend = Blend::Additive};
  if (shader == "Custom/SpriteGray") return {.gray = 1};
  for (std::string_view plain : {"Sprites/Default", "UI/Default", "UI/Gray", "UI/ScrollMask"}) {
    if (shader == plain) return {};
  }
  throw Error(fmt::format("no shader \"{}\"", shader));
}

// A pointer to member lets SetFloat and GetFloat share this one lookup.
float Effects::*Property(std::string_view name) {
  if (name == "_GrayRatio") return &Effects::gray;
  if (name == "_Dissolve") return &Effects::dissolve;
  if (name == "_Shine") return &Effects::shine;
  throw Error(fmt::format("no material property \"{}\"", name));
}

/// A keyword gives one effect a set strength.
struct Keyword {
  float Effects::*effect;
  float strength;
};

Keyword KeywordNamed(std::string_view name) {
  if (name == "ALPHAOUTLINE_ON") return {&Effects::outlineWidth, 6};
  if (name == "INNEROUTLINE_ON") return {&Effects::flash, 0.3f};
  throw Error(fmt::format("no material keyword \"{}\"", name));
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string_view shader) {
  auto material = std::make_shared<Material>();
  material->mName = shader;
  // The name has to be stored first, since shader() reads it back up to the colon:
  // "UI/Default:Shop" gives "UI/Default".
  material->effects = EffectsOf(material->shader());
  return material;
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
  auto& materials = Single<NamedMaterials>().byName;
  const auto found = materials.find(name);
  // Create runs before the insertion, so a name that throws leaves no entry behind.
  return found != materials.end() ? found->second : materials.emplace(name, Create(name)).first->second;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  const auto [effect, strength] = KeywordNamed(keyword);
  // Disabling writes 0, even over a strength that was put into `effects` directly.
  effects.*effect = enabled ? strength : 0;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return effects.*KeywordNamed(keyword).effect > 0; }

void Material::SetFloat(std::string_view property, float value) { effects.*Property(property) = value; }

float Material::GetFloat(std::string_view property) const { return effects.*Property(property); }

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
  if (texture != "_MainTex") throw Error(fmt::format("no material texture \"{}\"", texture));
  setMainTextureOffset(offset);
}

}  // namespace engine
