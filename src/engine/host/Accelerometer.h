#pragma once

namespace engine {

/// Keeps the device's accelerometer open, if it has one, so that its readings arrive among the window's events.
class Accelerometer {
 public:
  Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;
  ~Accelerometer();

 private:
  bool hasSensors;
};

}  // namespace engine
