#pragma once

#include <string>

namespace engine {

class Runtime;

/// Plays in a desktop window until it is closed or the game quits.
/// Throws, with one clear line, when there is no display or no OpenGL ES 3.
void RunInWindow(Runtime& runtime, const std::string& title = "Zefaro");

}  // namespace engine
