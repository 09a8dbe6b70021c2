#include "engine/render/SceneView.h"
#include "engine/scene/Scenes.h"
#include "widgets/WidgetTest.h"

using namespace engine;

namespace {

class Kit : public WidgetTest {
 protected:
  void ExpectSoundAfter(float seconds, SceneObject& root) {
    const Ref<SceneObject> tree = root;
    Wait(seconds);
    Single<SceneView>().Build();
    if (tree) ExpectNumbersIn(*tree);
  }

 private:
  static void ExpectNumbersIn(const SceneObject& object) {
    EXPECT_TRUE(std::isfinite(glm::determinant(object.transform().localToWorld()) + object.transform().position().x +
                              glm::length(object.transform().size())))
        << object.Path();
    for (const SceneObject* child : object.children()) ExpectNumbersIn(*child);
  }
};

/// The attributes that set each of the type's numbers to 0.
std::string Zeros(const TypeInfo& type) {
  std::string attributes;
  for (const FieldInfo& field : type.fields) {
    const bool isNumber = field.codec == &CodecOf<float>() || field.codec == &CodecOf<int>();
    if (isNumber) attributes += fmt::format(R"( {}="0")", field.name);
  }
  return attributes;
}

TEST_F(Kit, EveryWidgetRunsFromATemplateWithNothingSetOrEveryNumberZero) {
  TypeRegistry widgets;
  RegisterWidgetTypes(widgets);
  for (const auto& [name, type] : widgets.all()) {
    for (const std::string& settings : {std::string{}, Zeros(*type)}) {
      for (const char* company : {"", "<Image/><Text/><object/><object/>"}) {
        SCOPED_TRACE(name + settings + company);
        const Ref<SceneObject> object =
            Build(fmt::format("<object><{}{}/>{}</object>", name, settings, company), &canvas());
        ExpectSoundAfter(0.1f, *object);
        // Methods that want an argument refuse to be called without.
        for (const MethodInfo& method : type->methods) {
          if (object) object->SendMessage(method.name);
        }
        if (object) ExpectSoundAfter(0.1f, *object);
        EXPECT_THAT(TakeFaults(), testing::Each(testing::HasSubstr("argument that does not fit")));
        if (object) object->DestroyNow();
      }
    }
  }
}

TEST_F(Kit, TheGalleryRuns) {
  Single<Scenes>().Launch("WidgetGallery");
  Step();
  ExpectSoundAfter(5, Find("gallery"));
}

}  // namespace
