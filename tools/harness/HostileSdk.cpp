/*
 * Stands between the game and the sandbox's SDK and spoils some of what passes. The game's calls
 * reach Forward through a Front, which swaps each listener for an Eavesdropper. Answers then
 * gather in the inbox until Deliver, at the start of a frame, passes them to Tamper and calls the
 * real listeners when they are due. The latest genuine answer of each name is kept, so that Volley
 * and Volunteer can send it unasked. With an empty repertoire nothing is altered, though answers
 * still wait for the frame.
 */
#include "harness/HostileSdk.h"

#include "engine/core/Runtime.h"
#include "engine/java/Java.h"
#include "engine/java/JavaBackEnd.h"
#include "engine/java/JavaProxy.h"
#include "harness/Chance.h"
#include "harness/Lies.h"

using namespace engine;

namespace harness {
namespace {

constexpr const char* kSdkClass = "com.rumo.MoneyAdsManager";
/// In seconds; longer than the game waits for anything.
constexpr float kLatestAnswer = 45;

}  // namespace

/// What the game takes for the SDK.
class HostileSdk::Front final : public JavaTarget {
 public:
  Front(HostileSdk& owner, std::shared_ptr<JavaTarget> sdk) : owner(owner), sdk(std::move(sdk)) {}

  std::string className() const override { return sdk->className(); }
  JavaValue ReadField(std::string_view field) override { return sdk->ReadField(field); }
  JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) override {
    // Copied, because Forward replaces listeners in its own list and the caller's span is
    // read-only.
    return owner->Forward(*sdk, method, {arguments.begin(), arguments.end()});
  }

 private:
  Ref<HostileSdk> owner;
  std::shared_ptr<JavaTarget> sdk;
};

/// What the sandbox takes for one of the game's listeners.
class HostileSdk::Eavesdropper final : public JavaTarget {
 public:
  Eavesdropper(std::shared_ptr<Inbox> inbox, std::shared_ptr<JavaTarget> listener)
      : inbox(std::move(inbox)), listener(std::move(listener)) {}

  std::string className() const override { return listener->className(); }
  JavaValue ReadField(std::string_view field) override { return listener->ReadField(field); }
  JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) override {
    const std::scoped_lock lock(inbox->mutex);
    // The listener is not called here but in Deliver. The arguments are copied, as the span need
    // not outlast this call.
    inbox->answers.push_back({listener, std::string(method), {arguments.begin(), arguments.end()}});
    return {};
  }

 private:
  // Shared, so that a listener still held by the sandbox has an inbox even after the HostileSdk is
  // gone.
  std::shared_ptr<Inbox> inbox;
  std::shared_ptr<JavaTarget> listener;
};

HostileSdk::HostileSdk() : chance(Random().Bits()) {
  InProcessBackEnd& classes = *Single<Java>().inProcess();
  // The sandbox's instance is fetched before a class of the same name is added below; afterwards
  // the name is meant to lead to the front.
  const JavaValue sandbox = classes.FindClass(kSdkClass)->Invoke("getInstance", {});
  const auto front = std::make_shared<Front>(*this, std::get<JavaObject>(sandbox).target());
  const auto sdkClass = std::make_shared<JavaProxy>(kSdkClass);
  sdkClass->Define("getInstance", [front] { return JavaObject(front); });
  classes.Add(sdkClass);
  Runtime::Current().Join(Phase::FrameStart, {this, &HostileSdk::Deliver});
}

void HostileSdk::Volley() {
  // Tamper takes its answer by value, so the stored one stays as it was, and it does not touch
  // this map during the loop.
  for (const auto& [name, answer] : lastAnswers) Tamper(answer);
}

void HostileSdk::Volunteer() {
  // OneOf needs a list that is not empty.
  if (!lastAnswers.empty()) Tamper(OneOf(chance, lastAnswers).second);
}

JavaValue HostileSdk::Forward(JavaTarget& sdk, std::string_view method, std::vector<JavaValue> arguments) {
  for (JavaValue& argument : arguments) {
    if (auto* listener = std::get_if<JavaObject>(&argument)) *listener = Overhear(*listener);
  }
  // The sandbox has done the work whatever happens next; only the result told to the game may be
  // false.
  const JavaValue result = sdk.Invoke(method, arguments);
  if (!liesToQueries || repertoire.empty() || !OneIn(chance, rarity)) return result;
  return OneIn(chance, 2) ? Broken(result, chance) : Huge(result, chance);
}

JavaObject HostileSdk::Overhear(const JavaObject& listener) {
  const auto proxy = std::dynamic_pointer_cast<JavaProxy>(listener.target());
  // Objects other than the game's own proxies are passed on unchanged.
  if (!proxy) return listener;
  for (const std::string& method : proxy->methodNames()) {
    const Answer blank{proxy, method, proxy->ParametersOf(method)};
    // Emplace leaves an existing entry alone, so a real answer is not overwritten by a blank. The
    // blank lets a method be called that the SDK has not yet answered.
    lastAnswers.emplace(blank.name(), blank);
  }
  return JavaObject(std::make_shared<Eavesdropper>(inbox, proxy));
}

void HostileSdk::Deliver() {
  const std::scoped_lock lock(inbox->mutex);
  for (const Answer& answer : std::exchange(inbox->answers, {})) {
    // Stored before the tampering, so lies do not build on earlier lies.
    lastAnswers.insert_or_assign(answer.name(), answer);
    Tamper(answer);
  }
  // The list is moved out first, since answers not yet due are pushed back into outgoing during
  // the loop.
  for (Answer& answer : std::exchange(outgoing, {})) {
    if (answer.due > Time().realNow()) {
      outgoing.push_back(std::move(answer));
    } else {
      answer.listener->Invoke(answer.method, answer.arguments);
    }
  }
}

void HostileSdk::Tamper(Answer answer) {
  // With a rarity of 10, about nine answers in ten pass untouched.
  if (repertoire.empty() || !OneIn(chance, rarity)) return outgoing.push_back(std::move(answer));
  const Mischief mischief = OneOf(chance, repertoire);
  ++mRecord[answer.name()][mischief];
  switch (mischief) {
    case Mischief::Broken:
      // Nothing to break without arguments; the answer goes out as it came, though it has been
      // counted.
      if (answer.arguments.empty()) break;
      // The upper bound is exclusive, so there are one or two changes, perhaps both to the same
      // argument.
      for (int changes = chance.Int(1, 3); changes > 0; --changes) {
        JavaValue& argument = OneOf(chance, answer.arguments);
        argument = Broken(argument, chance);
      }
      break;
    case Mischief::Huge:
      for (JavaValue& argument : answer.arguments) argument = Huge(argument, chance);
      break;
    case Mischief::Repeated:
      // Two or three copies go in with the old due time, before it is changed. The answer itself
      // follows up to two seconds later, which makes three or four calls in all.
      outgoing.insert(outgoing.end(), chance.Int(2, 4), answer);
      answer.due = Time().realNow() + chance.Real(0, 2);
      break;
    // The product of two draws favours short delays: 0.5 and 20 give 10 seconds, and the limit is
    // hardly ever neared.
    case Mischief::Late: answer.due = Time().realNow() + chance.Real(0, 1) * chance.Real(0, kLatestAnswer); break;
    // Returns before the push below, so the listener does not hear this answer.
    case Mischief::Missing: return;
  }
  outgoing.push_back(std::move(answer));
}

}  // namespace harness
