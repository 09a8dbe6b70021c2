/*
 * Hands out the fixed table of fuzz targets and runs inputs through one of them. Feed passes an
 * input to the target, advances one frame, and turns a logged fault into an exception.
 */
#include "fuzz_support/Target.h"

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/core/Error.h"

using namespace engine;

namespace fuzz {

std::span<const Target> Targets() {
  static constexpr Target kTargets[] = {
      {"tables", TakeTable, 1000},
      {"records", TakeRecords},
      {"sdk", TakeSdkAnswer},
      {"text", TakeRichText, 1000},
      {"templates", TakeTemplate, 1000, app::Install},
  };
  return kTargets;
}

void Runner::Feed(std::string_view input) {
  // The count is read before it grows, so with 1000 inputs per runtime, inputs 0, 1000 and 2000
  // start a new one.
  if (inputs++ % target.inputsPerRuntime == 0) {
    static const RuntimeConfig kConfig{
        .startUtcMillis = 1'767'607'200'000, .settings = app::SettingsWith("{}"), .isScripted = true};
    // The old runtime has to be gone before the next is built; assignment alone would let both
    // live at once.
    runtime.reset();
    runtime = std::make_unique<Runtime>(kConfig);
    if (target.setUp) target.setUp();
  }
  target.take(input);
  runtime->RunFrame(1 / 60.0);
  runtime->log().TakeLines();  // lines that pile up would look like a leak
  for (const std::string& fault : runtime->log().TakeFaults()) throw Error("fault: " + fault);
}

void Require(bool holds, std::string_view rule) {
  if (!holds) throw Error("broken rule: " + std::string(rule));
}

}  // namespace fuzz
