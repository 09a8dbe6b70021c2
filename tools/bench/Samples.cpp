/*
 * Reduces measurements to one figure, a mean or a nearest-rank percentile, and needs at least one
 * sample.
 */
#include "bench/Samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

double Mean(const Samples& samples) {
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// Takes a copy to sort. Five samples at 0.5 give ceil(2.5) - 1 = 2, the third smallest.
double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

}  // namespace bench
