#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

// Components that a template may put on a label, and that leave it as it is.

class UITextRollTo final : public engine::Component {};

class TypeWrite final : public engine::Component {};

class TypeWriterLabel final : public engine::Component {
 public:
  static void Describe(engine::Fields<TypeWriterLabel>& fields);

 private:
  engine::Ref<engine::Text> txt;
};
