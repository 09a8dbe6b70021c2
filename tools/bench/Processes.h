#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// A profile that no game has used, and that is removed afterwards.
class FreshProfile {
 public:
  FreshProfile();
  FreshProfile(const FreshProfile&) = delete;
  FreshProfile& operator=(const FreshProfile&) = delete;
  ~FreshProfile();

  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

/// The name of a program that lies beside this one, and its arguments. It is run without a display.
using Command = std::vector<std::string>;

/// What a program has cost by the time its first frame is drawn.
struct FirstFrame {
  double seconds = 0;
  double peakMegabytes = 0;
};

/// Both throw engine::Error when the program fails.
FirstFrame RunToFirstFrame(const Command& command);
double RunForNumber(const Command& command);

/// This process's resident size: as it is, and the largest it has been.
double ResidentMegabytes();
double PeakMegabytes();

}  // namespace bench
