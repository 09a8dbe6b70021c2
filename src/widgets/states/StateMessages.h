#pragma once

#include <string>
#include <string_view>

/// What the state machines say, in messages and in the log.
namespace StateMessages {

/// With its first letter in upper case, and the rest as it is.
std::string GetStringUpper(std::string_view s);
/// The state "jump" and the moment "Enter" give "OnJumpEnter".
std::string MethodName(std::string_view state, std::string_view moment);

void WarnAddedTwice(std::string_view state);
void WarnNotListed(std::string_view state);
void LogChange(std::string_view from, std::string_view to);

}  // namespace StateMessages
