/*
 * Routes log calls to the current runtime's Logger, or straight to stderr when no runtime exists.
 * The Logger filters by level, then either prints the labelled line or keeps it until TakeLines.
 * Faults are also kept apart, unlabelled, for TakeFaults. One mutex guards the switch and both
 * lists.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

using Level = Logger::Level;

constexpr std::size_t kMostKeptLines = 20000;

// The level is the index into the labels, so they must stay in the order of the enum.
std::string Labelled(Level level, std::string_view text) {
  constexpr std::string_view kLabels[] = {"", "warning: ", "error: ", "notice: ", "fault: "};
  return std::string(kLabels[static_cast<int>(level)]).append(text);
}

void Print(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

/// Keeps the newest lines when nobody takes them.
void Remember(std::vector<std::string>& kept, std::string line) {
  // Dropping half at once means the remaining lines are shifted once in 10000 additions, not on
  // each one.
  if (kept.size() >= kMostKeptLines) kept.erase(kept.begin(), kept.begin() + kMostKeptLines / 2);
  kept.push_back(std::move(line));
}

void Write(Level level, std::string_view text) {
  if (Runtime::Exists()) {
    Runtime::Current().log().Write(level, text);
  } else {
    Print(Labelled(level, text));
  }
}

}  // namespace

void Logger::Write(Level level, std::string_view text) {
  const std::scoped_lock lock{mutex};
  // Relies on Info, Warning and Error being declared before Notice and Fault.
  if (!mEnabled && level < Level::Notice) return;
  if (level == Level::Fault) Remember(faults, std::string(text));
  if (isRecording) {
    Remember(lines, Labelled(level, text));
  } else {
    Print(Labelled(level, text));
  }
}

bool Logger::enabled() const {
  const std::scoped_lock lock{mutex};
  return mEnabled;
}

void Logger::setEnabled(bool enabled) {
  const std::scoped_lock lock{mutex};
  mEnabled = enabled;
}

std::vector<std::string> Logger::TakeLines() {
  const std::scoped_lock lock{mutex};
  return std::exchange(lines, {});
}

std::vector<std::string> Logger::TakeFaults() {
  const std::scoped_lock lock{mutex};
  return std::exchange(faults, {});
}

void Log(std::string_view text) { Write(Level::Info, text); }
void LogWarning(std::string_view text) { Write(Level::Warning, text); }
void LogError(std::string_view text) { Write(Level::Error, text); }
void LogNotice(std::string_view text) { Write(Level::Notice, text); }
void LogFault(std::string_view text) { Write(Level::Fault, text); }

// The culprit must still be in memory, since its virtual Label is called.
void LogFault(const std::exception& error, const Object* culprit) {
  LogFault(culprit ? culprit->Label() + ": " + error.what() : error.what());
}

}  // namespace engine
