/*
 * Builds one object for each registered type with no attributes, runs it for two frames and
 * expects no faults.
 */
#include "foundation/FoundationTest.h"

using namespace engine;

namespace {

using FoundationTypes = FoundationTest;

TEST_F(FoundationTypes, EachRunsFromATemplateWithNothingSet) {
  TypeRegistry kit;
  RegisterFoundationTypes(kit);
  for (const auto& [name, type] : kit.all()) {
    SceneObject& object = Build("<object><" + name + "/></object>");
    Step(2);
    // Destroyed before the faults are read, so those raised during teardown count too.
    object.DestroyNow();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << name;
  }
}

}  // namespace
