#pragma once

#include <string_view>

namespace app {

/// Makes the current runtime Zefaro's: every subsystem's types and launch hooks, the settings, the profile and
/// whatever stands behind the Java interop. Throws SettingError for a wrong setting.
void Install();

/// Checks the settings, and that there is such a scene, with no display and no profile touched yet. Throws UsageError.
void Check(std::string_view scene);

/// Checks, then installs, for a run that begins with this scene. Throws UsageError when there is no such scene.
void Prepare(std::string_view scene);

/// Prepares, and brings the scene up.
void Launch(std::string_view scene);

}  // namespace app
