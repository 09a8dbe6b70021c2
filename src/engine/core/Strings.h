#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// The trimmed pieces between separators; none for blank text.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator);
/// The text with every `what`, which is not empty, replaced.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
/// The text as a message shows it, on one line: control characters, which a terminal would act on or break the line
/// at, and backslashes are written as escapes (\n, \u001b, \\), and bytes that are not UTF-8 as \xff.
std::string Escaped(std::string_view text);
/// The text escaped and in double quotes, for a message.
std::string Quoted(std::string_view text);
/// A type's name with dots between its namespaces: "RBSDKWrapper.FRBData".
std::string QualifiedName(const std::type_info& type);

}  // namespace engine
