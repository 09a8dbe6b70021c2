#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"

/// Gives a click to every button and toggle whose press made no sound of its own.
class ClickSound final : public engine::Object {
 public:
  /// Starts listening, for the rest of the run. Further calls change nothing.
  static void Install();
  /// Leaves the press that is being handled without a click.
  static void Withhold();

  ClickSound();

 private:
  std::optional<std::int64_t> silentFrame;
};
