#include "game/Chance.h"
#include "game/fruits/FruitItemCtrl.h"

using namespace engine;

namespace {

/// Fruits with a gap of up to this between them count as touching.
constexpr float kTouchGap = 0.15f;
/// A fruit this high has left the game.
constexpr float kCeiling = 100;
constexpr float kBombRowHeight = 1.5f;
/// The gap between the bomb points of a row grows by this with each point.
constexpr float kBombGapStep = 2;

float HeightOf(const FruitRef& fruit) { return fruit->position().y; }

template <class Test>
FruitList Where(FruitList fruits, Test isWanted) {
  std::erase_if(fruits, [&](const FruitRef& fruit) { return !isWanted(*fruit); });
  return fruits;
}

/// Moves the candidates that touch a live member into the group, pass by pass, so that it is ordered from the inside.
void CollectGroup(FruitList& group, FruitList candidates, float reach) {
  const auto isLinked = [&](const FruitRef& candidate) {
    return std::ranges::any_of(group, [&](const FruitRef& member) {
      return !member->isDie() && glm::distance(member->position(), candidate->position()) <= reach;
    });
  };
  for (;;) {
    const auto rest = std::stable_partition(candidates.begin(), candidates.end(), isLinked);
    if (rest == candidates.begin()) return;
    group.insert(group.end(), candidates.begin(), rest);
    candidates.erase(candidates.begin(), rest);
  }
}

}  // namespace

FruitList FruitItemCtrl::GetTargetGroup(SceneObject& goTarget) const {
  FruitItem* tapped = goTarget.Get<FruitItem>();
  if (!tapped) return {};
  FruitList candidates = fruitArr.Of(tapped->typeId);
  std::erase(candidates, tapped);
  FruitList group{*tapped};
  CollectGroup(group, std::move(candidates), tapped->diameter + kTouchGap);
  return group;
}

FruitList FruitItemCtrl::GetAllFruitWithinRectangle(Vec2 pos, Vec2 rect) const {
  return Where(GetAllFruit(), [=](const FruitItem& fruit) {
    const Vec2 reach = rect + fruit.diameter / 2;
    return !fruit.isDie() && Rect{pos - reach, pos + reach}.Contains(fruit.position());
  });
}

FruitList FruitItemCtrl::GetAllFruitWithinCircle(Vec3 pos, float radius) const {
  return Where(GetAllFruit(), [=](const FruitItem& fruit) {
    return !fruit.isDie() && glm::distance(fruit.position(), pos) <= radius + fruit.diameter / 2;
  });
}

FruitList FruitItemCtrl::GetTargetGroupByRandomType() const {
  std::vector<FruitList> groups;
  for (const S_FruitInfo& entry : fruitInfo) {
    if (FruitList group = fruitArr.Of(entry.typeId()); !group.empty()) groups.push_back(std::move(group));
  }
  return groups.empty() ? FruitList{} : AnyEntryOf(groups);
}

FruitItem* FruitItemCtrl::GetRandomFruitItemLife() const {
  // Every kind seen since the reset has its turn, also one with no fruit left, which then yields nothing.
  const int count = static_cast<int>(std::distance(fruitLifeArr.begin(), fruitLifeArr.end()));
  int i = 0;
  for (const auto& [typeId, fruits] : fruitLifeArr) {
    // A fresh draw at each kind favours those that came first.
    const int draw = Random().Int(0, count);
    if (i == count - 1 || draw == i || draw == i + 1) {
      if (fruits.empty()) return nullptr;
      return AnyEntryOf(fruits);
    }
    ++i;
  }
  return nullptr;
}

FruitList FruitItemCtrl::GetRandomFruitItemsLifeSpecified(int num, int exitTypeId) const {
  FruitList live = fruitLifeArr.Joined();
  // Not Random().Shuffle: here no fruit keeps its place, as each is swapped with one before it.
  for (int i = static_cast<int>(live.size()) - 1; i > 0; --i) std::swap(live[i], live[Random().Int(0, i)]);
  FruitList picks;
  for (const FruitRef& fruit : live) {
    if (std::ssize(picks) >= num) break;
    if (exitTypeId == -1 || fruit->typeId != exitTypeId) picks.push_back(fruit);
  }
  return picks;
}

ByKind<Vec3> FruitItemCtrl::GetAllFruitPosBySort() const {
  ByKind<Vec3> places;
  FruitList unclaimed = GetAllFruit();
  Vec3 origin{-Screen().size(), 0};  // far down on the left
  for (const auto& [typeId, fruits] : fruitArr) {
    SortByOriginPos(unclaimed, origin);
    std::vector<Vec3>& patch = places[typeId];
    for (const FruitRef& nearest : unclaimed | std::views::take(fruits.size())) patch.push_back(nearest->position());
    unclaimed.erase(unclaimed.begin(), unclaimed.begin() + std::ssize(patch));
    origin = GetOriginPos(unclaimed);
  }
  return places;
}

void FruitItemCtrl::SortByOriginPos(FruitList& group, Vec3 posOrigin) {
  std::ranges::stable_sort(group, {},
                           [=](const FruitRef& fruit) { return glm::distance(fruit->position(), posOrigin); });
}

Vec3 FruitItemCtrl::GetOriginPos(const FruitList& group) {
  if (group.empty()) return Vec3{0};
  return std::ranges::min(group, {}, [](const FruitRef& fruit) { return fruit->position().x; })->position();
}

FruitItem* FruitItemCtrl::GetYMinFruitItem() const {
  const FruitList fruits = Where(GetAllFruit(), [](const FruitItem& fruit) { return fruit.position().y < kCeiling; });
  return fruits.empty() ? nullptr : std::ranges::min(fruits, {}, HeightOf).get();
}

FruitList FruitItemCtrl::GetAllBombPointFruitItem() const {
  const FruitList fruits = GetAllFruit();
  if (fruits.empty()) return {};
  const float floor = HeightOf(std::ranges::min(fruits, {}, HeightOf));

  struct Row {
    float lastX = 0;
    float gap = 0;
  };
  std::map<int, Row> rows;
  FruitList picks;
  for (const FruitRef& fruit : fruits) {
    const Vec3 place = fruit->position();
    Row& row = rows[static_cast<int>((place.y - floor) / kBombRowHeight)];
    if (std::abs(place.x - row.lastX) < row.gap) continue;
    row = {place.x, row.gap + kBombGapStep};
    picks.push_back(fruit);
  }
  Random().Shuffle(picks);
  return picks;
}
