#pragma once

#include "foundation/FoundationTypes.h"
#include "support/EngineTest.h"

/// A runtime whose templates may name the kit's components.
class FoundationTest : public EngineTest {
 protected:
  void Register(engine::TypeRegistry& types) override { RegisterFoundationTypes(types); }
};
