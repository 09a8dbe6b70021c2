/*
 * Runs the app by text commands: each line of standard input is executed and answered in JSON,
 * until the input ends or the runtime is quitting.
 */
#include <iostream>
#include <string>

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/core/Json.h"
#include "harness/Driver.h"

int main(int argc, char** argv) {
  return app::RunProgram(app::Program::Scripted, argc, argv, [](const app::Options& options) {
    engine::Runtime runtime{options.config};
    harness::Driver driver;
    app::Launch(options.scene);
    // Quitting is tested first, so the loop does not block on another read after a quit.
    for (std::string line; !runtime.isQuitting() && std::getline(std::cin, line);) {
      // The flush of endl lets a caller on a pipe read the answer before it sends the next line.
      std::cout << engine::WriteJson(driver.Execute(line)) << std::endl;
    }
  });
}
