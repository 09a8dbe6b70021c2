#pragma once

#include <chrono>
#include <vector>

namespace bench {

/// Real time since it was made.
class Stopwatch {
 public:
  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// Many measurements of one thing.
using Samples = std::vector<double>;

double Mean(const Samples& samples);
/// The value that this share of the samples does not exceed.
double Percentile(Samples samples, double share);
inline double Median(const Samples& samples) { return Percentile(samples, 0.5); }

}  // namespace bench
