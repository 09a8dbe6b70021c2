#include "app/Launch.h"
#include "app/Options.h"
#include "engine/host/Window.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
  return app::RunProgram(app::Program::Windowed, argc, argv, [](const app::Options& options) {
    engine::Runtime runtime{options.config};
    app::Prepare(options.scene);
    // Without a display nothing of the game runs, and the reason is all that is said.
    engine::RunInWindow(runtime, [&] { engine::Single<engine::Scenes>().Launch(options.scene); });
  });
}
