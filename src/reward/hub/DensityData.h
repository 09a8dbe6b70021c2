#pragma once

#include <string>

#include "engine/reflect/Fields.h"

namespace RBSDKWrapper {

/// The SDK's game configuration: the densities as decimal texts, in the order of their kinds.
struct DensityData {
  std::string param1, param2, param3, param4;

  static void Describe(engine::Fields<DensityData>& fields) {
    fields.Add("param1", &DensityData::param1)
        .Add("param2", &DensityData::param2)
        .Add("param3", &DensityData::param3)
        .Add("param4", &DensityData::param4);
  }
};

}  // namespace RBSDKWrapper
