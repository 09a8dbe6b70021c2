/*
 * Picks random fruits, sends light trails to them and converts each fruit handed to its callback.
 * RefreshSprite has to set the kind first, because the choice of fruits and the conversion both
 * read it. Opening plays a burst and starts the routine, which ends the prop after a short linger.
 */
#include "game/props/PropMagicItem.h"

#include "engine/render/SpriteRenderer.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/LightTrails.h"

using namespace engine;

namespace {

constexpr int kFewestConverted = 4;
constexpr int kMostConverted = 6;

}  // namespace

void PropMagicItem::Describe(Fields<PropMagicItem>& fields) {
  fields.Inherit<PropItem>()
      .Add("spriteAtlas", &PropMagicItem::spriteAtlas)
      .Add("spItem", &PropMagicItem::spItem)
      .Add("typeId", &PropMagicItem::typeId);
}

void PropMagicItem::RefreshSprite(int inTypeId) {
  typeId = inTypeId;
  spItem->setSprite(spriteAtlas->GetSprite("magic_" + std::to_string(FruitTypeOf(typeId))));
}

void PropMagicItem::TriggerBegin_Effects() {
  PlayBurst(E_EasyPollType::Particle_BoxOpen, transform().position());
  Trigger_InGame();
}

Routine PropMagicItem::HandleProp_rainbow() {
  FruitItemCtrl& fruits = App::FruitItemCtrl();
  const Callback<FruitItem&> convert{&fruits,
                                     [&fruits, kind = typeId](FruitItem& fruit) { fruits.Convert(fruit, kind); }};
  // Int leaves out its upper bound, so the added 1 lets 6 be drawn.
  const int count = Random().Int(kFewestConverted, kMostConverted + 1);
  co_await SendLightTrails(fruits.GetRandomFruitItemsLifeSpecified(count, typeId), convert);
  co_await Seconds(kTrailsLingerTime);
  TriggerEnd();
}
