#include "app/Launch.h"
#include "app/Options.h"
#include "engine/host/Window.h"

int main(int argc, char** argv) {
  return app::RunProgram(app::Program::Windowed, argc, argv, [](const app::Options& options) {
    engine::Runtime runtime{options.config};
    app::Check(options.scene);
    // Without a display nothing of the game runs, not even the profile's, and the reason is all that is said.
    engine::RunInWindow(runtime, [&] { app::Launch(options.scene); });
  });
}
