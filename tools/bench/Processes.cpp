/*
 * Runs the programs that are installed in the bin folder and reads what they cost or print.
 * RunToFirstFrame and RunForNumber both start a child with Spawn and wait for it with Await; the
 * first expects it to stop, the second to exit with 0. Sizes in memory, of a child or of this
 * process, are read from Linux's /proc. FreshProfile lends a run a temporary folder and deletes it
 * afterwards.
 */
#include "bench/Processes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "bench/Samples.h"
#include "engine/core/Error.h"
#include "engine/core/Runtime.h"

namespace bench {
namespace {

using engine::Error;

std::string Beside(const std::string& name) { return engine::InstallDir() / "bin" / name; }

/// `name` is a line of the process's status file, which counts in kilobytes.
double StatusMegabytes(pid_t process, std::string_view name) {
  std::ifstream status{fmt::format("/proc/{}/status", process)};
  for (std::string line; std::getline(status, line);) {
    // "VmHWM:   20480 kB" gives 20: the conversion skips the blanks and ends at the unit.
    if (line.starts_with(name)) return std::stod(line.substr(name.size())) / 1024;
  }
  throw Error(fmt::format("process {} does not tell its size", process));
}

/// Starts the command with these variables before our own, and with its standard output going to `output`.
pid_t Spawn(Command command, std::vector<std::string> variables, int output = STDERR_FILENO) {
  command[0] = Beside(command[0]);
  // Placed ahead of the inherited variables because getenv takes the first entry of a name, so a
  // driver set outside does not win.
  variables.emplace_back("SDL_VIDEODRIVER=offscreen");
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  const auto pointersTo = [](std::vector<std::string>& texts) {
    // The extra pointer stays null and ends the array, as posix_spawn requires. The others point
    // into the strings, which must therefore outlive the call.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
  };

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // By default the child's output goes to standard error, which keeps it out of this program's
  // own.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = 0;
  const int error = posix_spawn(&child, command[0].c_str(), &actions, nullptr, pointersTo(command).data(),
                                pointersTo(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw Error("cannot start " + command[0]);
  return child;
}

int Await(pid_t child) {
  int status = 0;
  // With WUNTRACED this also returns when the child stops, not only when it ends.
  waitpid(child, &status, WUNTRACED);
  return status;
}

}  // namespace

FreshProfile::FreshProfile() {
  std::string pattern = std::filesystem::temp_directory_path() / "zefaro-bench-XXXXXX";
  // Replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw Error("cannot make " + pattern);
  mPath = pattern;
}

FreshProfile::~FreshProfile() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

FirstFrame RunToFirstFrame(const Command& command) {
  const Stopwatch watch;
  const pid_t child = Spawn(command, {"LD_PRELOAD=" + Beside("zefaro-first-frame.so")});
  if (!WIFSTOPPED(Await(child))) throw Error(command[0] + " ended without drawing a frame");
  // The watch is read before the status file, so reading that is not timed. The child is only
  // stopped, so its sizes can still be read.
  const FirstFrame cost{watch.seconds(), StatusMegabytes(child, "VmHWM:")};
  kill(child, SIGKILL);
  // Reaps the killed child, which would otherwise remain as a zombie.
  Await(child);
  return cost;
}

double RunForNumber(const Command& command) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> output(std::tmpfile(), std::fclose);
  const bool endedWell = output && Await(Spawn(command, {}, fileno(output.get()))) == 0;
  double number = 0;
  // The child shares the file's offset and leaves it at the end of what it wrote, so reading has
  // to go back to the start.
  if (!endedWell || std::fseek(output.get(), 0, SEEK_SET) != 0 || std::fscanf(output.get(), "%lf", &number) != 1) {
    throw Error(command[0] + " gave no figure");
  }
  return number;
}

double ResidentMegabytes() { return StatusMegabytes(getpid(), "VmRSS:"); }

double PeakMegabytes() { return StatusMegabytes(getpid(), "VmHWM:"); }

}  // namespace bench
