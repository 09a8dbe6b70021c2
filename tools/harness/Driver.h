#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "engine/core/Math.h"
#include "engine/input/ScriptedPointer.h"

namespace harness {

/// What follows a command's name, taken a word at a time. Each throws engine::Error when the word is missing or wrong.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool empty() const { return text.empty(); }
  std::string Word();
  int Int();
  float Number();
  engine::Vec2 Point();
  /// All that is left, blanks included.
  std::string Rest();

 private:
  std::string_view text;
};

/// Plays the current runtime by text commands, one frame of 1/60 s at a time. docs/DRIVER.md lists them.
class Driver {
 public:
  /// Adds its findings to `answer`. Throws to refuse.
  using Command = std::function<void(Arguments& arguments, engine::Json& answer)>;

  Driver();

  /// The answer to one line: {"ok": true, …} or {"ok": false, "error": …}.
  engine::Json Execute(std::string_view line);

 private:
  void AddTimeAndPointerCommands();
  void AddInspectionCommands();

  std::map<std::string, Command, std::less<>> commands;
  engine::ScriptedPointer pointer;
};

}  // namespace harness
