/*
 * Starts the banner's animation, reports the current level and plays a sound, all from Open. After
 * that the animation is in charge: it sets off the particles and finally hides the banner through
 * the registered methods. OnCreate has to run before Open, because it fetches the animator.
 */
#include "game/windows/UIPassLvAmn.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Records.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/save/DataManager.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/Sdk.h"

using namespace engine;
using namespace RBSDKWrapper;

// The methods are registered by name so that the animation can call them; a name changed here has
// to change in the animation as well.
void UIPassLvAmn::Describe(Fields<UIPassLvAmn>& fields) {
  fields.Add("psTop", &UIPassLvAmn::psTop)
      .Add("psBottom", &UIPassLvAmn::psBottom)
      .Add("psRainbow", &UIPassLvAmn::psRainbow)
      .Add("psBomb", &UIPassLvAmn::psBomb)
      .Method("PSStarTop", &UIPassLvAmn::PSStarTop)
      .Method("PSStarBottom", &UIPassLvAmn::PSStarBottom)
      .Method("PSStarRainbow", &UIPassLvAmn::PSStarRainbow)
      .Method("Close", &UIPassLvAmn::Close);
}

void UIPassLvAmn::OnCreate() { animator = object().Get<Animator>(); }

void UIPassLvAmn::Open() {
  animator->Play("passLvAmn");
  Sdk().FunReprt(std::string(DotCommand::Dot_GameLevel), ToJson(GameLevelJson{App::DataManager().Lv()}));
  App::AudioManager().Play(E_AudioType::OverHeart);
}

void UIPassLvAmn::PSStarTop() { psTop->Play(); }

void UIPassLvAmn::PSStarBottom() { psBottom->Play(); }

void UIPassLvAmn::PSStarRainbow() {
  psRainbow->Play();
  psBomb->Play();
}
