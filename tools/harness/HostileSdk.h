#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/core/Ref.h"
#include "engine/java/JavaObject.h"

namespace harness {

/// What can be done to an answer.
enum class Mischief { Broken, Huge, Repeated, Late, Missing };
inline constexpr Mischief kMischiefs[] = {Mischief::Broken, Mischief::Huge, Mischief::Repeated, Mischief::Late,
                                          Mischief::Missing};

/// Stands between the game and the sandbox, and tampers with what comes back: `Single<HostileSdk>()`, first used after
/// the sandbox is installed and before the first scene. It is honest while its `repertoire` is empty.
class HostileSdk final : public engine::Object {
 public:
  HostileSdk();

  /// Calls, unasked, every callback of every listener that the game has handed over. Each is given the sandbox's last
  /// answer to it, or empty values, and is tampered with like any other.
  void Volley();
  /// The same for one callback, chosen at random.
  void Volunteer();

  /// How often each callback, named "interface.method", has suffered each mischief.
  const std::map<std::string, std::map<Mischief, int>>& record() const { return mRecord; }

  std::vector<Mischief> repertoire;
  /// One answer in so many is tampered with.
  int rarity = 1;
  /// Whether queries, which are answered on the spot, also get broken and huge results.
  bool liesToQueries = false;

 private:
  class Front;
  class Eavesdropper;

  struct Answer {
    std::shared_ptr<engine::JavaTarget> listener;
    std::string method;
    std::vector<engine::JavaValue> arguments;
    double due = 0;

    std::string name() const { return listener->className() + "." + method; }
  };

  /// Where the sandbox's thread leaves its answers.
  struct Inbox {
    std::mutex mutex;
    std::vector<Answer> answers;
  };

  engine::JavaValue Forward(engine::JavaTarget& sdk, std::string_view method, std::vector<engine::JavaValue> arguments);
  engine::JavaObject Overhear(const engine::JavaObject& listener);
  void Deliver();
  void Tamper(Answer answer);

  engine::RandomSource chance;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  std::vector<Answer> outgoing;
  std::map<std::string, Answer> lastAnswers;
  std::map<std::string, std::map<Mischief, int>> mRecord;
};

}  // namespace harness
