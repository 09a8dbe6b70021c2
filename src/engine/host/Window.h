#pragma once

#include <functional>
#include <string>

namespace engine {

class Runtime;

/// Plays in a desktop window until it is closed or the game quits. `onOpen` runs before the first frame.
/// Throws, with one clear line, when there is no display or no OpenGL ES 3.
void RunInWindow(Runtime& runtime, const std::function<void()>& onOpen = {}, const std::string& title = "Zefaro");

}  // namespace engine
