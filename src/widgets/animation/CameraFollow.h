#pragma once

#include "engine/core/Runtime.h"

/// A single instance that holds nothing: the camera is moved by those who use it.
class CameraFollow {
 public:
  static CameraFollow& I() { return engine::Single<CameraFollow>(); }
};
