#pragma once

#include <string_view>

namespace app {

/// Makes the current runtime Zefaro's: every subsystem's types and launch hooks, the settings, the profile and
/// whatever stands behind the Java interop. Throws UsageError for a wrong setting.
void Install();

/// Install, then the first scene. Throws UsageError when there is no scene of that name.
void Launch(std::string_view scene);

}  // namespace app
