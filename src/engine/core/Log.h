#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// The runtime's log. Any thread may write to it.
class Logger {
 public:
  /// A fault is a mistake in our own code or data; it and a notice are written even while the log is off.
  enum class Level { Info, Warning, Error, Notice, Fault };

  /// A recording log keeps its lines for TakeLines instead of printing them.
  explicit Logger(bool isRecording) : isRecording(isRecording) {}

  void Write(Level level, std::string_view text);
  bool enabled() const;
  void setEnabled(bool enabled);

  /// The lines recorded since last asked.
  std::vector<std::string> TakeLines();
  /// The faults since last asked. A test fails on any that it does not take.
  std::vector<std::string> TakeFaults();

 private:
  const bool isRecording;
  mutable std::mutex mutex;
  bool mEnabled = true;
  std::vector<std::string> lines;
  std::vector<std::string> faults;
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
/// Something the player has to know, such as a full disk.
void LogNotice(std::string_view text);
void LogFault(std::string_view text);

/// Logs an exception as a fault of the object that was running, when that is known.
void LogFault(const std::exception& error, const Object* culprit);

/// Runs game code so that an exception in it is logged as a fault and the frame goes on.
template <class Body>
void Guarded(Body&& body, const Object* culprit = nullptr) {
  try {
    body();
  } catch (const std::exception& error) {
    LogFault(error, culprit);
  }
}

}  // namespace engine
