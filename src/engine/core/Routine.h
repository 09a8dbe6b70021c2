#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Wait;

/// A stepwise routine: a coroutine that a behaviour hosts (`StartRoutine`) or another routine awaits. It does nothing
/// until then. It takes its parameters by value and objects as Refs, and is never a capturing lambda. One that is a
/// method of an Object ends with that object as well as with its host.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Parameters>
    requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit promise_type(Self& self, Parameters&...) : self(self.handle()) {}

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Handle self;
    Wait* wait = nullptr;      // what it is suspended on: a wait,
    Routine* inner = nullptr;  // or another routine
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame outer) { outer.promise().inner = this; }
  void await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Something a routine can `co_await`. It always suspends; derive from it to wait for something new.
class Wait {
 public:
  /// The point of the frame at which the routine goes on.
  enum class Point { Frame, PhysicsStep, FrameEnd };

  explicit Wait(Point point = Point::Frame) : point(point) {}
  virtual ~Wait() = default;

  /// Asked at its point: for Frame from the next frame on, for the others at the next such point.
  virtual bool IsOver() { return true; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) { frame.promise().wait = this; }
  void await_resume() const {}

  const Point point;
};

class NextFrame final : public Wait {};

class PhysicsStep final : public Wait {
 public:
  PhysicsStep() : Wait(Point::PhysicsStep) {}
};

class FrameEnd final : public Wait {
 public:
  FrameEnd() : Wait(Point::FrameEnd) {}
};

/// Seconds of game time.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds);
  bool IsOver() override;

 private:
  double due;
};

/// Seconds that pass whatever the time scale is.
class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(float seconds);
  bool IsOver() override;

 private:
  double due;
};

/// Until the condition holds; no time passes when it already does. Capture by reference: the routine's locals last.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  bool await_ready() { return condition(); }
  bool IsOver() override { return condition(); }

 private:
  Condition condition;
};

/// Controls a started routine. Every operation does nothing once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle run) : run(run) {}

  /// True until it ends, also while paused.
  bool isRunning() const;
  void Stop();
  /// Holds it where it stands.
  void Pause();
  void Resume();

 private:
  Handle run;
};

}  // namespace engine
