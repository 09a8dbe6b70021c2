#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/java/Java.h"
#include "engine/java/JavaBackEnd.h"
#include "engine/java/JavaProxy.h"
#include "engine/reflect/TypeRegistry.h"

/// Stands between the game and the sandbox and keeps back the answers to withdrawals until they are let through.
class SlowWithdrawals final : public engine::JavaTarget {
 public:
  /// Takes the sandbox's place; from a test's `Register`, once the sandbox is there.
  static std::shared_ptr<SlowWithdrawals> Install() {
    constexpr const char* kSdkClass = "com.rumo.MoneyAdsManager";
    engine::InProcessBackEnd& classes = *engine::Single<engine::Java>().inProcess();
    const engine::JavaValue sandbox = classes.FindClass(kSdkClass)->Invoke("getInstance", {});
    const auto front = std::make_shared<SlowWithdrawals>(std::get<engine::JavaObject>(sandbox).target());
    const auto sdkClass = std::make_shared<engine::JavaProxy>(kSdkClass);
    sdkClass->Define("getInstance", [front] { return engine::JavaObject(front); });
    classes.Add(sdkClass);
    return front;
  }

  explicit SlowWithdrawals(std::shared_ptr<engine::JavaTarget> sandbox) : sandbox(std::move(sandbox)) {}

  std::string className() const override { return sandbox->className(); }
  engine::JavaValue ReadField(std::string_view field) override { return sandbox->ReadField(field); }
  engine::JavaValue Invoke(std::string_view method, std::span<const engine::JavaValue> arguments) override {
    std::vector<engine::JavaValue> sent(arguments.begin(), arguments.end());
    if (method == "wxtx" || method == "txAll") {
      auto& listener = std::get<engine::JavaObject>(sent.back());
      withdrawals.push_back(std::make_shared<Kept>(listener.target()));
      listener = engine::JavaObject(withdrawals.back());
    }
    return sandbox->Invoke(method, sent);
  }

  /// Hands the game what the sandbox has answered to that withdrawal, counted from the first.
  void LetThrough(std::size_t withdrawal) {
    Kept& kept = *withdrawals.at(withdrawal);
    {
      const std::scoped_lock lock(kept.mutex);
      kept.letThrough = std::exchange(kept.answers, {});
    }
    Repeat(withdrawal);
  }
  /// Hands the game once more what was last let through for that withdrawal, as an SDK that answers twice would.
  void Repeat(std::size_t withdrawal) {
    const Kept& kept = *withdrawals.at(withdrawal);
    for (const auto& [method, arguments] : kept.letThrough) kept.listener->Invoke(method, arguments);
  }

 private:
  using Answer = std::pair<std::string, std::vector<engine::JavaValue>>;

  /// Called from the sandbox's thread.
  struct Kept final : engine::JavaTarget {
    explicit Kept(std::shared_ptr<engine::JavaTarget> listener) : listener(std::move(listener)) {}
    std::string className() const override { return listener->className(); }
    engine::JavaValue ReadField(std::string_view field) override { return listener->ReadField(field); }
    engine::JavaValue Invoke(std::string_view method, std::span<const engine::JavaValue> arguments) override {
      const std::scoped_lock lock(mutex);
      answers.emplace_back(std::string(method), std::vector<engine::JavaValue>(arguments.begin(), arguments.end()));
      return {};
    }

    std::shared_ptr<engine::JavaTarget> listener;
    std::mutex mutex;
    std::vector<Answer> answers;
    /// Only the test's thread touches it.
    std::vector<Answer> letThrough;
  };

  std::shared_ptr<engine::JavaTarget> sandbox;
  std::vector<std::shared_ptr<Kept>> withdrawals;
};

/// A fixture of the reward layer whose SDK answers withdrawals only when the test lets it.
template <class Fixture>
class AnsweringWithdrawalsSlowly : public Fixture {
 protected:
  void Register(engine::TypeRegistry& types) override {
    Fixture::Register(types);
    sdk = SlowWithdrawals::Install();
  }

  std::shared_ptr<SlowWithdrawals> sdk;
};
