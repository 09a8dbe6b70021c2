/*
 * Opens a gift box. Both ways in reach TriggerIn, whose arguments are ignored, and Act then draws
 * a prize and pays it out on the board or by a flight to a button. Either way DestroySelf ends the
 * use and recycles the box.
 */
#include "game/props/PropBox.h"

#include "engine/render/Sprite.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/Chance.h"
#include "game/E_AudioType.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/PropCtrl.h"

using namespace engine;

namespace {

constexpr float kTakeOffTime = 0.5f;  // of its prize

}  // namespace

void PropBox::Describe(Fields<PropBox>& fields) {
  fields.Inherit<PropItem>().Add("spriteAtlasProp", &PropBox::spriteAtlasProp);
}

void PropBox::TriggerBegin_Effects() {
  PlayBurst(E_EasyPollType::Particle_BoxOpen, transform().position());
  TriggerIn(transform().position(), kChainDelay);
}

void PropBox::TriggerIn(Vec3 /*posCenter*/, float /*deltaTime*/) {
  App::AudioManager().Play(E_AudioType::BoxOpen);
  Act();
}

void PropBox::Act() {
  const E_PropType prize = AnyEntryOf(propArr);
  // The other kinds in propArr have a HUD button. A further board kind in that list would need its
  // place in this condition, since GenerateProp relies on a button.
  if (prize == E_PropType::Bomb_line || prize == E_PropType::Bomb_cross) {
    GenerateBombInGame(prize);
  } else {
    GenerateProp(prize);
  }
}

void PropBox::GenerateBombInGame(E_PropType type) {
  App::PropCtrl().GeneratePropByType(type, transform().position());
  StartRoutine(DestroySelf(0));
}

void PropBox::GenerateProp(E_PropType type) {
  App::PropCtrl().GeneratePropByBox(type, transform().position(), *spriteAtlasProp);
  StartRoutine(DestroySelf(kTakeOffTime));
}

// With 0.5 seconds the box stays in place while its prize takes off; a bomb replaces it without
// that delay.
Routine PropBox::DestroySelf(float dt) {
  co_await Seconds(dt);
  TriggerEnd();
}
