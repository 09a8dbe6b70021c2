#include "widgets/labels/UITextSpacing.h"

#include <span>

#include "engine/ui/Text.h"

using namespace engine;

namespace {

using HorizontalAlignmentType = UITextSpacing::HorizontalAlignmentType;

constexpr std::size_t kVerticesPerCharacter = 4;

HorizontalAlignmentType HorizontalPartOf(Alignment alignment) {
  return static_cast<HorizontalAlignmentType>(2 * AlignmentPoint(alignment).x);
}

/// The place in a line of so many characters that stays where it is.
float FixedPlace(HorizontalAlignmentType alignment, int length) {
  return static_cast<float>((length - 1) * static_cast<int>(alignment)) / 2;
}

}  // namespace

void UITextSpacing::Describe(Fields<UITextSpacing>& fields) {
  fields.Add("Spacing", &UITextSpacing::mSpacing).Method("setSpacing", &UITextSpacing::setSpacing);
}

void UITextSpacing::setSpacing(float spacing) {
  mSpacing = spacing;
  MarkGraphicDirty();
}

void UITextSpacing::ModifyMesh(Mesh& mesh) {
  if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
  const auto* label = object().Get<Text>();
  if (!label) return LogError("Missing Text component");

  // By the lines as they are set, not as they are written: tags take no place, and a long line may be wrapped.
  const TextLayout layout = label->LayOut();
  std::vector<int> lengths(layout.lineCount);
  for (const PlacedCharacter& character : layout.characters) lengths[character.line] += character.code != U'\n';

  std::vector<float> places(layout.lineCount);
  std::span rest{mesh.vertices};
  for (const PlacedCharacter& character : layout.characters) {
    if (rest.size() < kVerticesPerCharacter) break;
    const float steps =
        places[character.line]++ - FixedPlace(HorizontalPartOf(label->align()), lengths[character.line]);
    for (Vertex& vertex : rest.first(kVerticesPerCharacter)) vertex.position.x += mSpacing * steps;
    rest = rest.subspan(kVerticesPerCharacter);
  }
}
