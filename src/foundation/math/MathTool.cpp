#include "foundation/math/MathTool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace DaxUtils::MathTool {
namespace {

constexpr int kLargestPowerOfTwo = 1 << 30;

float Snap(float input, float gap, float start, float (*round)(float)) {
  return gap == 0 ? input : start + gap * round((input - start) / gap);
}

}  // namespace

float Map(float x, float xMin, float xMax, float yMin, float yMax) {
  return xMin == xMax ? yMin : (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int Map(int x, int xMin, int xMax, int yMin, int yMax) {
  const auto real = [](int value) { return static_cast<float>(value); };
  return static_cast<int>(std::lrint(Map(real(x), real(xMin), real(xMax), real(yMin), real(yMax))));
}

double Lerp(double a, double b, double t) { return t >= 0 && t <= 1 ? a + (b - a) * t : a; }

int GetNextPowerOfTwo(int value) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(value, 1, kLargestPowerOfTwo))));
}

float MapScaler(float value) { return value > 0 ? value + 1 : 1 / (1 - value); }

float SnapTo(float input, float gap, float start) { return Snap(input, gap, start, nearbyintf); }

float SnapToFloor(float input, float gap, float start) { return Snap(input, gap, start, floorf); }

float SnapToCeil(float input, float gap, float start) { return Snap(input, gap, start, ceilf); }

int Wrap(int value, int min, int max) {
  if (max <= min) return 0;
  const std::int64_t width = std::int64_t{max} - min;
  return static_cast<int>(((std::int64_t{value} - min) % width + width) % width + min);
}

float Wrap(float value, float min, float max) {
  if (max <= min) return 0;
  const float width = max - min;
  return std::fmod(std::fmod(value - min, width) + width, width) + min;
}

float Percent(float a, float b, float start) {
  if (a > b || b < start) return 1;
  return a <= start ? 0 : (a - start) / b;
}

float Average(std::span<const float> values) {
  return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

int Average(std::span<const int> values) {
  if (values.empty()) return 0;
  return static_cast<int>(std::accumulate(values.begin(), values.end(), std::int64_t{0}) / std::ssize(values));
}

}  // namespace DaxUtils::MathTool
