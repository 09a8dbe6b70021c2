// The flight of coin and red-bag tags, and the stamp.

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/effects/AmnCommon.h"
#include "game/pools/EasyPoolMgr.h"
#include "reward/events/RBEventManager.h"

using namespace engine;

namespace {

constexpr float kAppearTime = 0.01f;
constexpr float kScatterTime = 0.4f;
constexpr float kFlightTime = 1;
constexpr float kFadeTime = 0.3f;  // the end of the flight
constexpr float kFadedAlpha = 0.3f;
constexpr float kTagRestTime = 0.1f;
constexpr float kRefreshDelay = 1.5f;
/// How far along the way a control point may lie.
constexpr float kNearestControl = 0.5f;
constexpr float kFarthestControl = 1.3f;

constexpr Vec3 kStampOffset{-36, 100, 0};
constexpr float kStampScale = 2.5f;
constexpr float kStampTime = 0.35f;

using Bezier = std::array<Vec2, 4>;

// Taking a tag and putting it back both get the pool's name here, so a tag returns to the pool it
// came from.
std::string_view PoolOf(E_CoinType type) {
  return type == E_CoinType::Coin ? E_EasyPollType::UICoinTag : E_EasyPollType::UIRBTag;
}

Bezier DrawCurve(Vec2 init, Vec2 begin, Vec2 aim) {
  const auto share = [] { return Random().Real(kNearestControl, kFarthestControl); };
  // A control point lies 0.5 to 1.3 of the way to the aim, drawn separately for x and y. Its x
  // counts from `init` and its y from `begin`: with init (0, 0), begin (10, 20), aim (110, 220)
  // and shares 0.5 and 1, it is (50, 220).
  const auto control = [&] { return Vec2{init.x, begin.y} + (aim - begin) * Vec2{share(), share()}; };
  Bezier curve{begin, control(), control(), aim};
  // The control point nearer to the start in x comes first, so the tag does not swing far out and
  // back again between the two. A share above 1 can still carry it past the aim.
  if (std::abs(curve[1].x - begin.x) > std::abs(curve[2].x - begin.x)) std::swap(curve[1], curve[2]);
  return curve;
}

Vec3 PointOn(const Bezier& curve, float t) {
  const float a = 1 - t;
  return {curve[0] * (a * a * a) + curve[1] * (3 * a * a * t) + curve[2] * (3 * a * t * t) + curve[3] * (t * t * t), 0};
}

}  // namespace

void AmnCommon::FlyTag(int flyNum, Vec3 posW_begin, Vec3 posW_end, SceneObject* trsParent, Vec3 pos_random,
                       Behaviour& actor, E_CoinType type, float localScale, float timeRate) {
  // Drops the depth, so that tags fly in the plane z = 0.
  const Vec3 init{Vec2{posW_begin}, 0};
  for (int i = 0; i < flyNum; ++i) {
    const Target tag = EasyPoolMgr::I()->GetTarget(PoolOf(type), trsParent, init);
    tag->transform().setLocalScale(localScale);
    // An area of (200, 100) scatters tags by up to 100 to either side and up to 50 up or down.
    const Vec3 scatter = pos_random * Vec3{Random().Real(-0.5f, 0.5f), Random().Real(-0.5f, 0.5f), 0};
    actor.StartRoutine(ActBezier(tag, init, init + scatter, {Vec2{posW_end}, 0}, type, timeRate));
  }
  // One refresh for the whole flight, not one for each tag.
  actor.StartRoutine(DelayDispatchChange(type == E_CoinType::Coin));
  App::AudioManager().Play(E_AudioType::CoinFly, 1, true);
}

Routine AmnCommon::ActBezier(Target n_tag, Vec3 posW_init, Vec3 posW_begin, Vec3 pos_aim, E_CoinType type,
                             float timeRate) {
  SceneObject& tag = *n_tag;
  Image& image = *Ref(tag.Get<Image>());
  const Bezier curve = DrawCurve(posW_init, posW_begin, pos_aim);
  // At a rate of 1 the flight starts as the scattering ends, at 0.4 s. At a rate of 2 it starts at
  // 0.8 s, and the tag rests for 0.4 s in between.
  const float takeOff = timeRate * kScatterTime;
  // The curve is captured by value because the sequence belongs to the tag and may outlast this
  // routine and its locals.
  const auto follow = [&tag, curve](float t) { tag.transform().setPosition(PointOn(curve, t)); };

  // One sequence on the tag itself: should the host go first, as a theme does, no tag is left hanging on the screen.
  tag.transform().setPosition(posW_init);
  // At a rate of 1 the tag scatters until 0.4 s, flies until 1.4 s, fades from 1.1 s on, rests
  // until 1.5 s and then goes back to its pool.
  const Tween flight = tween::Sequence(tag)
                           .Insert(0, tween::Fade(image, 1, kAppearTime))
                           .Insert(0, tween::Move(tag, posW_begin, kScatterTime))
                           .Insert(takeOff, tween::Number(tag, 0, 1, kFlightTime, follow).Ease(Ease::Linear))
                           .Insert(takeOff, tween::Scale(tag, 1, kFlightTime))
                           .Insert(takeOff + kFlightTime - kFadeTime, tween::Fade(image, kFadedAlpha, kFadeTime))
                           .AppendInterval(kTagRestTime)
                           .OnComplete({&tag, [&tag, type] { EasyPoolMgr::I()->PutTarget(PoolOf(type), &tag); }});
  co_await Until([&] { return !flight.isRunning(); });
}

Routine AmnCommon::DelayDispatchChange(bool isCoin) {
  // Matches the 1.5 s that a tag takes at a rate of 1. The delay does not grow with `timeRate`.
  co_await Seconds(kRefreshDelay);
  if (!isCoin) RBSDKWrapper::RBEventManager::Dispatcher(RBSDKWrapper::RBEvents::RB_Refresh);
}

float AmnCommon::ActSigned(SceneObject& trsTag) {
  trsTag.SetActive(true);
  Transform& transform = trsTag.transform();
  // Place and scale are read before the tag is displaced, because they are where the stamp ends.
  // The tag should be at rest when this is called, or a passing state becomes the final one.
  const Vec3 position = transform.position();
  const Vec3 scale = transform.localScale();
  transform.setPosition(position + kStampOffset);
  transform.setLocalScale(scale * kStampScale);
  tween::Sequence(trsTag)
      .Append(tween::Move(trsTag, position, kStampTime).Ease(Ease::OutQuart))
      .Join(tween::Scale(trsTag, scale, kStampTime).Ease(Ease::OutQuart))
      .OnComplete({&trsTag, [&trsTag] { tween::Kill(trsTag); }});
  // Returned while the tweens are still running, so the caller can time what follows. Both last
  // 0.35 s side by side.
  return kStampTime;
}
