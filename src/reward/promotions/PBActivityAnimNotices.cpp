#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/random/MyRandom.h"
#include "foundation/time/TimeStamp.h"
#include "reward/promotions/PBActivityAnim.h"

using namespace engine;
using namespace DaxUtils;

namespace {

constexpr int kReadyNotices = 5;
constexpr float kFlightTime = 8;
constexpr std::array playName{"郑州", "武汉", "平顶山", "南京", "杭州", "西安", "洛阳",
                              "重庆", "成都", "济南",   "拉萨", "广州", "杭州", "青岛"};

std::string Today() {
  const std::chrono::year_month_day date{
      std::chrono::floor<std::chrono::days>(TimeStamp::GetDateTime(TimeStamp::Now()))};
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

Rect PBActivityAnim::RectTransToScreenPos(const SceneObject& rect) { return ScreenRectOf(rect); }

void PBActivityAnim::InitNoticePool() {
  PoolManager::Instance().InitPool(withdrawItem, kReadyNotices, PoolInflationType::INCREMENT);
}

void PBActivityAnim::PlayWithdrawTips() {
  const Vec2 area = withdrawItemParent->transform().size();
  const Vec2 size = withdrawItem->transform().size();
  const int reach = static_cast<int>(std::floor(area.y / 2 - size.y));
  const Vec3 start{size.x / 2 + std::floor(area.x / 2), MyRandom::Range(-reach, reach), 0};

  const Ref notice = PoolManager::Instance().GetFromPool(withdrawItem->name(), false);
  notice->SetParent(withdrawItemParent, Keep::Local);
  notice->transform().setLocalPosition(start);
  notice->transform().setLocalScale(1.0f);
  const auto isInTheWay = [place = RectTransToScreenPos(*notice)](const SceneObject* other) {
    return RectTransToScreenPos(*other).Overlaps(place);
  };
  if (std::ranges::any_of(ListItem, isInTheWay)) return RecycleNotice(*notice);

  notice->SetActive(true);
  const char* city = playName[MyRandom::Range(0, static_cast<int>(playName.size()))];
  const Ref label = Ref(notice->Find("Text"))->Get<Text>();
  label->setText(fmt::format("{0}的***成功提现<color=#FFE32B>1000</color>元！{1}", city, Today()));
  const auto recycle = [this, notice] { RecycleNotice(*notice); };
  tween::MoveLocalX(*notice, -start.x, kFlightTime).Ease(Ease::Linear).OnComplete({this, recycle});
  ListItem.push_back(notice);
}

void PBActivityAnim::RecycleNotice(SceneObject& notice) {
  std::erase_if(ListItem, [&notice](const SceneObject* flying) { return flying == &notice; });
  tween::Kill(notice);
  PoolManager::Instance().PutToPool(&notice);
}

void PBActivityAnim::RecycleAllNotices() {
  while (!ListItem.empty()) RecycleNotice(*ListItem.back());
}
