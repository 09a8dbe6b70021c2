/*
 * Builds the message names and log lines shared by the state machines.
 */
#include "widgets/states/StateMessages.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"

namespace StateMessages {

std::string GetStringUpper(std::string_view s) {
  std::string upper{s};
  // std::toupper is defined only for unsigned char values and EOF, and a plain char may be
  // negative, hence the cast. "wallJump" becomes "WallJump"; an empty string has no front and is
  // skipped.
  if (!upper.empty()) upper.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(upper.front())));
  return upper;
}

std::string MethodName(std::string_view state, std::string_view moment) {
  return fmt::format("On{}{}", GetStringUpper(state), moment);
}

void WarnAddedTwice(std::string_view state) { engine::LogWarning(fmt::format("FSM:Had added {}", state)); }

void WarnNotListed(std::string_view state) { engine::LogWarning(fmt::format("FSM:STATE {} NOT IN LIST", state)); }

void LogChange(std::string_view from, std::string_view to) { engine::Log(fmt::format("{} > {}", from, to)); }

}  // namespace StateMessages
