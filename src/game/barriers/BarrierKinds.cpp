/*
 * Gives each kind of barrier its looks and its outcome on breaking, on top of the hit counting in
 * BarrierFragileBase. RefreshSprite is called from Init and after each counted hit; HandleBroken
 * is called once, from HandleDie. Ice only bursts, a juicer pours into a cup, a bottle converts
 * fruits over time, a red bag opens a reward window and a shell releases its fruit. Overrides call
 * the base HandleBroken themselves, and where they do so decides when the barrier disappears and
 * the level hears of it.
 */
#include "game/barriers/BarrierKinds.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/pools/E_EasyPollType.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"
#include "reward/hub/RBAdType.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "widgets/sprites/BhvAtlasFrame.h"

using namespace engine;

namespace {

constexpr int kJuicerDrops = 5;

constexpr int kFewestConversions = 4;
constexpr int kMostConversions = 6;
constexpr float kSparkPause = 0.01f;
constexpr float kSparkSpeed = 10;
constexpr Color kSparkGlow{0.05f, 0.05f, 0.05f, 1};
/// How far above its fruit a spark turns down.
constexpr float kLowestArc = 0.5f;
constexpr float kHighestArc = 1.5f;
constexpr float kBottleLinger = 0.75f;

void PlayOpening(SceneObject* parent, Vec3 position) {
  App::GameCtrl().PlayParticleByBhv(E_EasyPollType::Particle_BoxOpen, parent, position);
}

/// Sends a spark that turns the fruit into the kind `typeId`, unless something else has claimed it by then.
void SendSpark(Vec3 start, FruitRef fruit, int typeId) {
  SceneObject& spark =
      *App::EasyPoolMgr()->GetTarget(E_EasyPollType::Particle_BarrierMagic, App::NodeRecordCtrl().themeRoot, start);
  ParticleSystem& particles = *spark.Get<ParticleSystem>();
  particles.startColor = GameCtrl::GetColorByType(FruitTypeOf(typeId)) + kSparkGlow;
  particles.Play();

  const auto land = [fruit, typeId] {
    // The flight takes time, so the fruit may have been destroyed or cleared before the spark
    // lands.
    if (!fruit || fruit->isDie()) return;
    PlayOpening(App::NodeRecordCtrl().barrierContainer, fruit->position());
    App::FruitItemCtrl().Convert(*fruit, typeId);
  };
  // The target point is fixed at launch. A fruit that rolls on is still converted, because landing
  // goes by the reference and not by the place.
  const Vec3 aim = fruit->position();
  const float arcX = Lerp(start.x, aim.x, Random().Real());
  // The middle point lies somewhere between bottle and fruit across, and 0.5 to 1.5 above the
  // fruit: for a fruit at height 2, between 2.5 and 3.5.
  const std::vector<Vec3> path{start, {arcX, aim.y + Random().Real(kLowestArc, kHighestArc), 0}, aim};
  GameCtrl::FlyAlong(spark, E_EasyPollType::Particle_BarrierMagic, path, kSparkSpeed, {&spark, land});
}

}  // namespace

void BarrierFragileItem::RefreshSprite() {
  // Without a sprite for this state the present one stays.
  if (const Sprite* look = SpriteForHitsLeft()) object().Get<SpriteRenderer>()->setSprite(look);
}

void BarrierFragileItem::HandleBroken() {
  BarrierFragileBase::HandleBroken();
  if (type != E_BarrierType::Ice_Circle_Fragile && type != E_BarrierType::Unshelled) return;
  // The burst is given the present scale, which is minScale after a last hit but may be larger
  // when HandleDie was called directly.
  App::GameCtrl().PlayParticleByBhv(E_EasyPollType::Particle_IceBlock, App::NodeRecordCtrl().themeRoot,
                                    transform().position(), transform().localScale().x);
}

void BarrierJuicer::Describe(Fields<BarrierJuicer>& fields) {
  fields.Inherit<BarrierFragileBase>()
      .Add("spriteBrokenArr", &BarrierJuicer::spriteBrokenArr)
      .Add("spriteItem", &BarrierJuicer::spriteItem)
      .Add("spriteSuffer", &BarrierJuicer::spriteSuffer)
      .Add("spriteCircle", &BarrierJuicer::spriteCircle)
      .Add("juicerTypeId", &BarrierJuicer::juicerTypeId);
}

void BarrierJuicer::Init() {
  BarrierFragileBase::Init();
  RefreshWaterColor();
}

void BarrierJuicer::RefreshWaterColor() {
  Log("RefreshWaterColor");
  // The colours come from the order for juicerTypeId, so that must be set before Init.
  const S_TaskInfo order = App::GameCtrl().GetTaskInfoByTypeId(juicerTypeId);
  spriteItem->setColor(order.colorWater());
  spriteSuffer->setColor(order.colorSurface());
}

void BarrierJuicer::RefreshSprite() {
  const auto hitsLeft = static_cast<std::size_t>(brokenTimes());
  // The array is indexed by hits left, so entry 0 is the broken look. With 4 entries and 5 hits
  // left the ring keeps its picture; a negative count turns into a huge index and is skipped as
  // well.
  const Sprite* ring = hitsLeft < spriteBrokenArr.size() ? spriteBrokenArr[hitsLeft] : nullptr;
  if (ring) spriteCircle->setSprite(ring);
}

void BarrierJuicer::HandleBroken() {
  BarrierFragileBase::HandleBroken();
  const NodeRecordCtrl& scene = App::NodeRecordCtrl();
  PlayOpening(scene.themeRoot, transform().position());

  GameCtrl& level = App::GameCtrl();
  const int order = level.FindTaskOfType(FruitTypeOf(juicerTypeId));
  // A negative index means that no order wants this juice; going on would index taskInfo and the
  // cups with it.
  if (level.isTaskComplete || order < 0) return;
  for (int i = 0; i < kJuicerDrops; ++i) {
    // The same index picks the order and the cup, so the children of cupRoot must stand in the
    // sequence of taskInfo.
    level.FruitJuice(level.taskInfo[order].colorWater(), transform().position(), *scene.cupRoot->Child(order), order);
  }
}

void BarrierMagicItem::Describe(Fields<BarrierMagicItem>& fields) {
  fields.Inherit<BarrierFragileBase>()
      .Add("spriteAtlas", &BarrierMagicItem::spriteAtlas)
      .Add("spItem", &BarrierMagicItem::spItem)
      .Add("typeId", &BarrierMagicItem::typeId);
}

void BarrierMagicItem::RefreshSprite() {
  Log(fmt::format(".........RefreshSprite.........{}", typeId));
  // All codes of one fruit type share a picture, named after the type times kCodesPerFruitType.
  spItem->setSprite(spriteAtlas->GetSprite(fmt::format("magic_{}", FruitTypeOf(typeId) * kCodesPerFruitType)));
}

void BarrierMagicItem::HandleBroken() {
  PlayOpening(App::NodeRecordCtrl().barrierContainer, transform().position());
  // In a finished level nothing is converted: the bottle is hidden but not destroyed, so it can
  // still be recycled.
  if (App::GameCtrl().isTaskComplete) {
    BarrierFragileBase::HandleBroken();
  } else {
    // The routine runs on the theme because the bottle is hidden and destroyed at the routine's
    // end. Until then the bottle stays in sight, though HandleDie has already taken it off the
    // count.
    App::NodeRecordCtrl().theme->StartRoutine(ConvertFruits());
  }
}

Routine BarrierMagicItem::ConvertFruits() {
  const int count = Random().Int(kFewestConversions, kMostConversions + 1);
  const FruitList targets = App::FruitItemCtrl().GetRandomFruitItemsLifeSpecified(count, typeId);
  const Vec3 start = transform().position();
  for (const FruitRef& fruit : targets) {
    // The routine pauses between sparks, so a fruit chosen at the start may be gone when its turn
    // comes, and SendSpark reads its position at once.
    if (!fruit) continue;
    SendSpark(start, fruit, typeId);
    co_await Seconds(kSparkPause);
  }
  co_await Seconds(kBottleLinger);
  // The base step comes this late so that the sound, the hiding and the group check follow the
  // sparks. It needs the object, so Destroy must be last.
  BarrierFragileBase::HandleBroken();
  object().Destroy();
}

void BarrierRedBag::HandleBroken() {
  BarrierFragileBase::HandleBroken();
  PlayOpening(App::NodeRecordCtrl().fruitContainer, transform().position());
  // In a finished level no window opens and both flags keep their values; the controller's next
  // Init clears them.
  if (App::GameCtrl().isTaskComplete) return;
  App::BarrierItemCtrl().isBrokenRB = true;
  App::BarrierItemCtrl().isOwnBarrierRedBag = false;
  if (UIFRBIntelligentForecast::ReplacesOffers()) {
    App::UIManager()->OpenWindow<UIFRBIntelligentForecast>()->Open(RBSDKWrapper::RBAdType::FullScreenVideo_Other);
  } else {
    App::UIManager()->OpenWindow<UIRBGameRedBag>()->Open();
  }
}

void ItemUnshelled::Describe(Fields<ItemUnshelled>& fields) {
  fields.Inherit<BarrierFragileBase>()
      .Add("unshelledType", &ItemUnshelled::unshelledType)
      .Add("spriteRenderers", &ItemUnshelled::spriteRenderers)
      .Add("spriteItem", &ItemUnshelled::spriteItem);
}

void ItemUnshelled::OnStart() {
  const GameCtrl& level = App::GameCtrl();
  const std::optional<int> code = level.ReadFruitCode("shell", HeldFruit());
  // If the sprite's name is not a fruit code, the picture is left alone.
  if (!code) return;
  const int order = level.FindTaskOfType(FruitTypeOf(*code));
  // The atlas frames are indexed by fruit code, so the order's typeId serves directly as the
  // index.
  if (order >= 0) spriteItem->object().Get<BhvAtlasFrame>()->setIndex(level.taskInfo[order].typeId);
}

void ItemUnshelled::RefreshSprite() {
  const Sprite* look = SpriteForHitsLeft();
  if (!look) return;
  for (SpriteRenderer* piece : spriteRenderers) piece->setSprite(look);
}

void ItemUnshelled::HandleBroken() {
  App::GameCtrl().PlayParticleByBhv(E_EasyPollType::Particle_IceBroken, App::NodeRecordCtrl().fruitContainer,
                                    transform().position(), transform().localScale().x);
  // Hiding the shell first keeps the new fruit from appearing inside a standing obstacle.
  BarrierFragileBase::HandleBroken();
  const std::string_view held = HeldFruit();
  // The sprite's name is the only record of what is inside. An empty or unreadable name ends here,
  // and the shell breaks without releasing anything.
  if (!App::GameCtrl().ReadFruitCode("shell", held)) return;
  App::FruitItemCtrl().GenerateFruitItem(held, transform().position());
}

std::string_view ItemUnshelled::HeldFruit() const {
  const Sprite* picture = spriteItem ? spriteItem->sprite() : nullptr;
  return picture ? picture->shortName() : std::string_view{};
}
