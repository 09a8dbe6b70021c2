#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "foundation/singletons/Singleton.h"

namespace DaxUtils {

/// The kit's own generator, seeded from the runtime's seed, and the ways of drawing from it.
class MyRandom final : public Singleton<MyRandom> {
 public:
  MyRandom();

  static void SetSeed(int seed);
  /// Seeds it anew from the runtime's chance.
  static void ResetSeed();

  /// From `min` up to but never `max`; `min` when there is no such number.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static bool Bool();
  /// A code of digits and letters, without the letter O.
  static std::string String(int codeLength);

  /// Different numbers of [min, max), never 0. Asked for more than there are, it logs an error and gives them all,
  /// where drawing on for the rest would never end.
  static std::vector<int> GetNoRepeatIdList(int size, int min, int max);
  /// An index drawn by weight, among the first `limitCount` when that is 1 or more; -1 when nothing has weight. The
  /// weights are not to be negative.
  static int WeightIndex(const std::vector<int>& weights, int limitCount = 0);

  /// Any element; a default value for an empty list.
  template <class Items>
  static auto List(const Items& list) {
    const int count = static_cast<int>(std::size(list));
    return count == 0 ? std::ranges::range_value_t<Items>{} : list[count == 1 ? 0 : Range(0, count)];
  }
  template <class Items>
  static auto Array(const Items& array) {
    return List(array);
  }
  /// An element drawn by weight; the last when nothing has weight.
  template <class T>
  static T ListWeight(const std::vector<T>& list, const std::vector<int>& weights) {
    const int count = static_cast<int>(list.size());
    return count == 0 ? T{} : list[count == 1 ? 0 : WeightIndexOrLast(weights, count)];
  }

  /// `count` different elements, in the order drawn. A list of one is given whatever the count.
  template <class T>
  static std::vector<T> ListMult(std::vector<T> list, int count) {
    return Draw(std::move(list), count, [](int left) { return Range(0, left); });
  }
  template <class T>
  static std::vector<T> ListMultWeight(std::vector<T> list, std::vector<int> weights, int count) {
    weights.resize(list.size());
    return Draw(std::move(list), count, [&weights](int left) {
      const int index = WeightIndexOrLast(weights, left);
      weights.erase(weights.begin() + index);
      return index;
    });
  }

  /// Every order is equally likely.
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> inputList) {
    ShuffleSelf(inputList);
    return inputList;
  }
  template <class T>
  static void ShuffleSelf(std::vector<T>& inputList) {
    Instance().random.Shuffle(inputList);
  }

  /// `piece` parts that add up to `sum`. Each is drawn from half of what is left; the remainder comes first.
  static std::vector<int> SplitInt(int sum, int piece);
  static std::vector<float> SplitFloat(float sum, int piece);

  /// A point in any direction, at a distance from `rMin` to `rMax`.
  static engine::Vec2 Circle2D(float rMin, float rMax);
  static engine::Vec2 Circle2D(float radius) { return Circle2D(0, radius); }
  /// The same on the ground for a `direction` straight up or down, and facing the viewer for any other.
  static engine::Vec3 Circle3D(float rMin, float rMax, engine::Vec3 direction);

  /// Reseeds with a fixed number and logs ten draws, for comparing builds.
  void Test();

 private:
  static int WeightIndexOrLast(const std::vector<int>& weights, int count);

  template <class T, class Pick>
  static std::vector<T> Draw(std::vector<T> left, int count, Pick pick) {
    if (left.size() < 2) return left;
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !left.empty()) {
      const auto taken = left.begin() + pick(static_cast<int>(left.size()));
      drawn.push_back(std::move(*taken));
      left.erase(taken);
    }
    return drawn;
  }

  engine::RandomSource random;
};

}  // namespace DaxUtils
