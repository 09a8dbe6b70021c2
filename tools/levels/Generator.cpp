/*
 * Makes the level table as CSV text, one row per level. Each row deals a theme, then a recipe with
 * enough cups for what the theme holds, then the fruit kinds, and sizes the orders by the planned
 * taps. The rotas and the last theme carry over between rows, so rows must be made in order from
 * level 0, and an extra deal can change the levels after it.
 */
#include "levels/Generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

#include "levels/Plan.h"

namespace levels {
namespace {

constexpr int kCodesPerType = 100;
/// The first level needs this many kinds at once. They are marked as new one by one, as they are first ordered.
constexpr int kStartingKinds = 3;
/// Several cups fill unevenly, and the slowest decides.
constexpr float kShrinkPerFurtherCup = 0.06f;
/// A bottle makes about five fruits.
constexpr float kSharePerBottlePercent = 0.04f;

const Beat& BeatOf(int level) { return kWave[level % std::size(kWave)]; }

// The plan's arrays are padded with zeros, so the first zero ends a list: {12, 0, 0} gives {12}.
std::vector<int> Given(std::span<const int> numbers) { return {numbers.begin(), std::ranges::find(numbers, 0)}; }

/// Deals out the entries of one of the plan's lists, so that none is left out for long and no pattern shows.
template <class Entry>
class Rota {
 public:
  /// It chooses by chance among the `leeway` entries that have rested longest.
  Rota(std::span<const Entry> entries, std::size_t leeway) : leeway(leeway) {
    for (const Entry& entry : entries) byRest.push_back(&entry);
  }

  /// Null when the level brings in none.
  const Entry* NewAt(int level) const {
    const auto found = std::ranges::find(byRest, level, &Entry::from);
    return found != byRest.end() ? *found : nullptr;
  }

  /// Null when none fits.
  const Entry* Deal(const auto& fits) {
    std::vector<const Entry*> rested;
    for (const Entry* entry : byRest) {
      if (fits(*entry)) rested.push_back(entry);
    }
    if (rested.empty()) return nullptr;
    // Half of those that fit are in the draw, but at least one and at most `leeway`: of 7 with a
    // leeway of 4, the first 3.
    const Entry* dealt = rested[chance() % std::clamp<std::size_t>(rested.size() / 2, 1, leeway)];
    std::erase(byRest, dealt);
    byRest.push_back(dealt);
    return dealt;
  }

 private:
  std::vector<const Entry*> byRest;
  std::size_t leeway;
  std::minstd_rand chance;
};

class Generator {
 public:
  std::string Row(int number) {
    level = number;
    const Theme& theme = DealTheme();
    const Recipe& recipe = DealRecipe(theme);
    // Weights and kinds run in parallel from here, those with a cup first.
    std::vector<int> weights = Given(recipe.ordered);
    const std::size_t cups = weights.size();
    for (const int weight : Given(recipe.others)) weights.push_back(weight);
    const std::vector<const Fruit*> kinds = DealKinds(theme, weights.size());

    float totalWeight = 0;
    for (const int weight : weights) totalWeight += static_cast<float>(weight);
    // Level 0 has 11 * 0.6 = 6.6 taps, and 6.6 * 9.0 * 1.07 gives about 63.6 fruits. Its one cup
    // has a share of 12 / 32, or 23.8, which is ordered as 24.
    const float cleared = PlannedTaps(level) * recipe.fruitsPerTap * theme.flow *
                          (1 - kShrinkPerFurtherCup * static_cast<float>(cups - 1));
    const float conjured = kSharePerBottlePercent * static_cast<float>(recipe.bottles);

    std::vector<std::string> orders, mix;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // Bottles make only the first kind. At 3 percent they make 0.12 of the fruits, so four even
      // weights give 0.25 * 0.88 + 0.12 = 0.34 for the first and 0.22 for each other.
      const float share = static_cast<float>(weights[i]) / totalWeight * (1 - conjured) + (i == 0 ? conjured : 0);
      if (i < cups) orders.push_back(fmt::format("{}_{}", kinds[i]->code, Rounded(cleared * share)));
      mix.push_back(fmt::format("{}_{}", kinds[i]->code, weights[i]));
    }
    const std::string bottles = recipe.bottles > 0 ? fmt::format("{}_{}", kinds[0]->code, recipe.bottles) : "";
    const std::string newFruit = fruits.NewAt(level) ? std::to_string(fruits.NewAt(level)->code) : "";
    // The lists hold commas, hence the quotes. The fields must keep the order of the header in
    // MakeLevelTable.
    return fmt::format("{},{},{},\"{}\",\"{}\",{},,{},0\n", level, theme.id, static_cast<int>(recipe.difficulty),
                       fmt::join(orders, ","), fmt::join(mix, ","), bottles, newFruit);
  }

 private:
  /// To a number that a customer would ask for.
  static long Rounded(float drops) {
    const long step = drops < 30 ? 2 : 5;
    return std::lround(drops / static_cast<float>(step)) * step;
  }

  template <class Entry>
  const Entry& Need(const Entry* entry, std::string_view what) const {
    if (!entry) throw std::runtime_error(fmt::format("level {}: the plan has no {} that fits", level, what));
    return *entry;
  }

  const Theme& DealTheme() {
    const Theme* debut = themes.NewAt(level);
    // Anything else that is new is met in a theme that does not distract from it.
    const bool staysPlain = fruits.NewAt(level) || recipes.NewAt(level);
    const auto fits = [&](const Theme& theme) {
      if (debut) return &theme == debut;
      // `lastTheme` is still the previous level's here. Level 14 plans 19.2 * 1.25 = 24 taps,
      // enough for the shaft's 18; level 10 has 10.2 and leaves it out.
      return theme.from < level && &theme != lastTheme && theme.fewestTaps <= PlannedTaps(level) &&
             (!staysPlain || Given(theme.holds).empty());
    };
    lastTheme = themes.Deal(fits);
    return Need(lastTheme, "theme");
  }

  const Recipe& DealRecipe(const Theme& theme) {
    const Recipe* debut = recipes.NewAt(level);
    const Recipe* dealt = nullptr;
    // The first levels make do with easier recipes.
    for (int difficulty = BeatOf(level).difficulty; !dealt && difficulty >= Easy; --difficulty) {
      // A debut is dealt whatever its difficulty. Level 4 asks for Hard, but no hard recipe comes
      // in before 19, so the second pass deals the Normal one of level 3.
      dealt = recipes.Deal([&](const Recipe& recipe) {
        if (Given(recipe.ordered).size() < Given(theme.holds).size()) return false;
        return debut ? &recipe == debut : recipe.from < level && recipe.difficulty == difficulty;
      });
    }
    return Need(dealt, "recipe");
  }

  /// Those that must be ordered come first.
  std::vector<const Fruit*> DealKinds(const Theme& theme, std::size_t count) {
    std::vector<int> wanted = Given(theme.holds);
    // In front, so that the new fruit gets the first cup.
    if (const Fruit* debut = fruits.NewAt(level)) wanted.insert(wanted.begin(), debut->code);

    std::vector<const Fruit*> kinds;
    const auto fits = [&](const Fruit& fruit) {
      const auto looksAlike = [&](const Fruit* other) {
        return other->code / kCodesPerType == fruit.code / kCodesPerType ||
               (other->isDarkAndSmooth && fruit.isDarkAndSmooth);
      };
      // The size is the position being filled. At level 0 only position 0 is held to the level;
      // the next two may take the fruits of levels 1 and 2. From level 2 on both limits are the
      // same.
      const bool isOrdered = kinds.size() <= static_cast<std::size_t>(level);
      if (fruit.from > (isOrdered ? level : std::max(level, kStartingKinds - 1))) return false;
      if (std::ranges::any_of(kinds, looksAlike)) return false;
      if (kinds.size() >= wanted.size()) return true;
      const int code = wanted[kinds.size()];
      // A wanted 301 admits that fruit alone, while 500 admits 501, 502 or 503.
      return fruit.code == code || fruit.code / kCodesPerType * kCodesPerType == code;
    };
    while (kinds.size() < count) kinds.push_back(&Need(fruits.Deal(fits), "fruit"));
    return kinds;
  }

  int level = 0;
  const Theme* lastTheme = nullptr;
  Rota<Theme> themes{kThemes, 4};
  Rota<Recipe> recipes{kRecipes, 2};
  Rota<Fruit> fruits{kFruits, 4};
};

}  // namespace

float PlannedTaps(int level) {
  // Skipping the first point leaves one before `next`. Level 20 is halfway from 10 to 30: 22.5
  // taps, times 0.6 for its beat, makes 13.5. The level must be within 0 to 199, the ends of the
  // curve.
  const CurvePoint* next = std::ranges::lower_bound(kCurve + 1, std::end(kCurve), level, {}, &CurvePoint::level);
  const CurvePoint* last = next - 1;
  const float along = static_cast<float>(level - last->level) / static_cast<float>(next->level - last->level);
  return std::lerp(last->taps, next->taps, along) * BeatOf(level).shareOfCurve;
}

std::string MakeLevelTable() {
  std::string table =
      "id,themeId,difficult,juiceInfo,fruits,magicBottle,barrierJuicer,newFruit,isAutoSynchronizingToTask\n"
      "int,int,int,string,string,string,string,string,int\n";
  Generator generator;
  for (int level = 0; level < kLevelCount; ++level) table += generator.Row(level);
  return table;
}

}  // namespace levels
