#pragma once

#include <string_view>

/// The version of this build, as "1.0.0".
std::string_view ApplicationVersion();
