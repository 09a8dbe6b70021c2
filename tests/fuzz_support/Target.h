#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Runtime.h"

namespace fuzz {

/// One way in for outside bytes. Whatever they are, `take` must return; it throws when a rule of its own is broken.
struct Target {
  /// Also the name of its folder of seeds, below corpus/.
  const char* name;
  void (*take)(std::string_view input);
  /// 1 where an input leaves state behind. More where a start is slow, and inputs only fill caches.
  int inputsPerRuntime = 1;
  /// Prepares each runtime.
  void (*setUp)() = nullptr;
};

std::span<const Target> Targets();

/// Feeds a target, in scripted runtimes without a profile.
class Runner {
 public:
  explicit Runner(const Target& target) : target(target) {}

  /// Throws what the target throws, and engine::Error for a fault that it logged.
  void Feed(std::string_view input);

 private:
  const Target& target;
  std::unique_ptr<engine::Runtime> runtime;
  int inputs = 0;
};

void TakeTable(std::string_view input);
void TakeRichText(std::string_view input);
void TakeTemplate(std::string_view input);
/// Lines of "key=text" for the preference store.
void TakeRecords(std::string_view input);
/// A letter that picks one of the SDK's callbacks or queries, and then its text.
void TakeSdkAnswer(std::string_view input);

/// Throws engine::Error, naming the rule, unless it holds.
void Require(bool holds, std::string_view rule);

}  // namespace fuzz
