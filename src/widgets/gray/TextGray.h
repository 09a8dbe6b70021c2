#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

/// Grays the labels that are active on and below its object when it comes up.
class TextGray final : public engine::Component {
 public:
  static void Describe(engine::Fields<TextGray>& fields);

  /// False brings back the colours that the labels came up with.
  void setIsGray(bool isGray);

 private:
  struct Recorded {
    engine::Ref<engine::Text> label;
    engine::Color color;
  };

  void OnCreate() override;

  std::vector<engine::Ref<engine::Text>> exitGrayArr;
  std::vector<Recorded> txtColorRecord;
};
