/*
 * Draws numbers, codes, weighted picks, splits and points from one generator held by the shared
 * instance. The functions share its sequence, so the same seed and the same order of calls give
 * the same results. An added or dropped draw shifts what comes after it, until the next seeding.
 */
#include "foundation/random/MyRandom.h"

#include <fmt/format.h>

#include <cstdint>
#include <numeric>
#include <span>
#include <unordered_set>

namespace DaxUtils {
namespace {

using namespace engine;

constexpr std::string_view kCodeAlphabet = "0123456789abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPPQRSTUVWXYZ";

/// From 0 up to but never 1, with all 53 bits of a double.
double Unit(RandomSource& random) { return std::ldexp(static_cast<double>(random.Bits() >> 11), -53); }

}  // namespace

// From the game's seed, so that a seeded game repeats whatever the day; and without a draw from the rules' chance, so
// that the moment of its first use cannot change one.
MyRandom::MyRandom() : random(RandomSource(~Runtime::Current().config().seed).Bits()) {}

void MyRandom::SetSeed(int seed) { Instance().random = RandomSource(seed); }

void MyRandom::ResetSeed() { Instance().random = RandomSource(Random().Bits()); }

int MyRandom::Range(int min, int max) { return Instance().random.Int(min, std::max(min, max)); }

float MyRandom::Range(float min, float max) {
  return static_cast<float>(min + Unit(Instance().random) * (double{max} - min));
}

bool MyRandom::Bool() { return Range(0.0f, 1.0f) > 0.5f; }

std::string MyRandom::String(int codeLength) {
  std::string code;
  while (std::ssize(code) < codeLength) code += List(kCodeAlphabet);
  return code;
}

std::vector<int> MyRandom::GetNoRepeatIdList(int size, int min, int max) {
  const bool holdsZero = min <= 0 && max > 0;
  // In 64 bits, as max - min can overflow an int. For [-2, 3) it is 5 - 1 = 4, because 0 is left
  // out.
  const std::int64_t available = std::max<std::int64_t>(std::int64_t{max} - min - holdsZero, 0);
  if (size > available) {
    LogError(fmt::format("{} different ids were asked for, but [{}, {}) holds {}", size, min, max, available));
    size = static_cast<int>(available);
  }
  std::vector<int> ids;
  // With 0 taken from the start, a draw of 0 is rejected like a repeat.
  std::unordered_set<int> taken{0};
  while (std::ssize(ids) < size) {
    if (const int id = Range(min, max); taken.insert(id).second) ids.push_back(id);
  }
  return ids;
}

int MyRandom::WeightIndex(const std::vector<int>& weights, int limitCount) {
  std::span<const int> counted = weights;
  if (limitCount >= 1 && limitCount < std::ssize(weights)) counted = counted.first(limitCount);
  const std::int64_t sum = std::accumulate(counted.begin(), counted.end(), std::int64_t{0});

  // From 1 to the sum; 1 when that is below 1.
  const std::int64_t ticket =
      1 + static_cast<std::int64_t>(Unit(Instance().random) * static_cast<double>(std::max<std::int64_t>(sum, 0)));
  // With weights {2, 0, 3}, tickets 1 and 2 give index 0, and 3 to 5 give index 2. A weight of 0
  // adds nothing, so its index is never the first to reach the ticket.
  std::int64_t total = 0;
  for (int index = 0; index < std::ssize(counted); ++index) {
    total += counted[index];
    if (total >= ticket) return index;
  }
  return -1;
}

int MyRandom::WeightIndexOrLast(const std::vector<int>& weights, int count) {
  const int index = WeightIndex(weights, count);
  return index < 0 ? count - 1 : index;
}

std::vector<int> MyRandom::SplitInt(int sum, int piece) {
  std::vector<int> parts(std::max(piece, 1));
  // A reference to the first part, so the remainder is already in place at the end. For 10 in 3
  // parts and draws of 0.5, ceil(0.5 * 5) = 3 leaves 7 and ceil(0.5 * 3) = 2 leaves 5, giving {5,
  // 2, 3}.
  int& left = parts.front() = sum;
  for (int i = piece - 1; i > 0; --i) {
    parts[i] = static_cast<int>(std::ceil(double{Range(0.0f, 1.0f)} * (left / 2)));
    left -= parts[i];
  }
  return parts;
}

std::vector<float> MyRandom::SplitFloat(float sum, int piece) {
  if (piece <= 1) return {sum};
  std::vector<float> parts(piece);
  std::generate(parts.rbegin(), parts.rend(), [] { return Range(0.0f, 1.0f); });
  const float total = std::accumulate(parts.begin(), parts.end(), 0.0f);
  // Scales the raw draws to the sum: 0.2 and 0.6 for a sum of 4 become 1 and 3, up to rounding.
  for (float& part : parts) part *= sum / total;
  return parts;
}

Vec2 MyRandom::Circle2D(float rMin, float rMax) {
  // Distance, not area, is drawn evenly, so points lie denser towards the centre.
  const float distance = Range(rMin, rMax);
  const float angle = Range(0.0f, 2 * kPi);
  return distance * Vec2{std::cos(angle), std::sin(angle)};
}

Vec3 MyRandom::Circle3D(float rMin, float rMax, Vec3 direction) {
  const Vec2 point = Circle2D(rMin, rMax);
  // Only the exact unit vectors up and down count: {0, 2, 0} gives a point in the x-y plane.
  return glm::abs(direction) == Vec3{0, 1, 0} ? Vec3{point.x, 0, point.y} : Vec3{point, 0};
}

void MyRandom::Test() {
  constexpr int kSeed = 1000;
  constexpr int kDraws = 10;
  random = RandomSource(kSeed);
  std::string line;
  for (int i = 0; i < kDraws; ++i) line += fmt::format("{},", random.Int(1, 100));
  Log(line);
}

}  // namespace DaxUtils
