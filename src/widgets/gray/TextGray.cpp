/*
 * Grays labels by overwriting their colour, and restores them from a record taken at creation. A
 * colour set on a label later is therefore lost at the next call.
 */
#include "widgets/gray/TextGray.h"

#include "engine/ui/Text.h"
#include "widgets/gray/Grayable.h"

using namespace engine;

namespace {

constexpr float kGrayLevel = 171 / 255.0f;
// Alpha is 1, so a translucent label turns opaque while gray.
constexpr Color kGray{kGrayLevel, kGrayLevel, kGrayLevel, 1};

}  // namespace

void TextGray::Describe(Fields<TextGray>& fields) {
  fields.Add("exitGrayArr", &TextGray::exitGrayArr, "labels that keep their colour")
      .Method("setIsGray", &TextGray::setIsGray);
}

void TextGray::OnCreate() {
  for (Text* label : CollectGrayable(object(), exitGrayArr)) txtColorRecord.push_back({label, label->color()});
}

void TextGray::setIsGray(bool isGray) {
  for (const auto& [label, color] : txtColorRecord) {
    if (label) label->setColor(isGray ? kGray : color);
  }
}
