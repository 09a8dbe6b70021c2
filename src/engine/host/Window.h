#pragma once

#include <functional>
#include <string>

#include "engine/core/Error.h"

namespace engine {

class Runtime;

/// The environment names a display that nobody serves: a mistake in how the game was started, like a bad option, and
/// not a desktop that is missing.
class UnreachableDisplay : public Error {
 public:
  using Error::Error;
};

/// Plays in a desktop window until it is closed or the game quits. `onOpen` runs before the first frame.
/// Throws, with one clear line, when there is no display or no OpenGL ES 3.
void RunInWindow(Runtime& runtime, const std::function<void()>& onOpen = {}, const std::string& title = "Zefaro");

/// Hands an address to the desktop's browser, as a window does for `Platform::OpenPage`. Empty when it went; otherwise
/// why it did not, as when there is no xdg-open to start one.
std::string OpenInBrowser(const std::string& url);

}  // namespace engine
