#include "app/Launch.h"
#include "app/Options.h"
#include "engine/host/Window.h"

int main(int argc, char** argv) {
  return app::RunProgram(app::Program::Windowed, argc, argv, [](const app::Options& options) {
    engine::Runtime runtime{options.config};
    app::Launch(options.scene);
    engine::RunInWindow(runtime);
  });
}
