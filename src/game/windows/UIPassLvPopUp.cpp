/*
 * Runs the dialog for a passed level. Open awards the experience, works out the stars from the
 * score and starts two independent routines, one that lands the stars and one that reveals the
 * buttons. A click on either button leads to Close, which hands the dialog a callback that goes on
 * to the map or the next level.
 */
#include "game/windows/UIPassLvPopUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/effects/BhvParticle.h"
#include "game/level/GameData.h"
#include "game/map/Map.h"
#include "game/save/DataManager.h"
#include "reward/economy/FRBDataManager.h"
#include "widgets/animation/UIBhvAmn.h"

using namespace engine;
using namespace DaxEvents;

namespace {

constexpr int kExpPerLevel = 2;

// Seconds.
constexpr float kPopInTime = 0.5f;
constexpr float kBurstDelay = 0.1f;
constexpr float kButtonDelay = 1.5f;
constexpr float kButtonFadeTime = 0.5f;
constexpr float kCountUpTime = 1;

void FadeIn(SceneObject& button) {
  // The group is added on first use. Its alpha drops to 0 before the button is activated, or the
  // button could flash at full strength.
  CanvasGroup& group = button.GetOrAdd<CanvasGroup>();
  group.setAlpha(0);
  button.SetActive(true);
  tween::Fade(group, 1, kButtonFadeTime);
}

}  // namespace

void UIPassLvPopUp::Describe(Fields<UIPassLvPopUp>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("trsStarShowRoot", &UIPassLvPopUp::trsStarShowRoot)
      .Add("trsRippleRoot", &UIPassLvPopUp::trsRippleRoot)
      .Add("trsFireworkRoot", &UIPassLvPopUp::trsFireworkRoot)
      .Add("goBtnNext", &UIPassLvPopUp::goBtnNext)
      .Add("goBtnHome", &UIPassLvPopUp::goBtnHome)
      .Add("txtScore", &UIPassLvPopUp::txtScore)
      .Add("scoreShowNum", &UIPassLvPopUp::scoreShowNum, "the stars that this level earned");
}

void UIPassLvPopUp::Open() {
  OpenDialog();
  Init();
  auto& redBags = RBSDKWrapper::FRBDataManager::I();
  redBags.setRbGainNums(redBags.rbGainNums() + 1);
}

void UIPassLvPopUp::Init() {
  App::DataManager().setRoleExp(App::DataManager().roleExp() + kExpPerLevel);
  // StarShow loops up to this number, so the roots need a star, a burst and a ripple for each star
  // that GetStarNum can return.
  scoreShowNum = GameData::GetStarNum(App::GameData().score());
  trsFireworkRoot->SetActive(false);
  // Ends the routines of an earlier opening, which would otherwise switch the same stars and
  // buttons. It stops all routines of this component, so new ones have to start after it.
  StopAllRoutines();
  StartRoutine(StarShow());
  StartRoutine(ButtonShow());
}

Routine UIPassLvPopUp::StarShow() {
  // The stars are the even children; the bursts between them are left as they are.
  for (int i = 0; i < trsStarShowRoot->childCount(); i += 2) trsStarShowRoot->Child(i)->SetActive(false);
  for (SceneObject* ripple : trsRippleRoot->children()) ripple->SetActive(false);
  co_await Seconds(kPopInTime);

  for (int i = 0; i < scoreShowNum; ++i) {
    // Star i is child 2i and its burst child 2i + 1, so the third star is child 4 and its burst
    // child 5. The ripples stand alone, so ripple i is simply child i.
    const Ref<SceneObject> star = trsStarShowRoot->Child(2 * i);
    star->SetActive(true);
    // Act starts the star's animation and returns how long it takes, which puts the sound on the
    // landing.
    const float landingTime = star->Get<UIBhvAmn>()->Act();
    co_await Seconds(landingTime);
    App::AudioManager().Play(E_AudioType::StarOk);
    co_await Seconds(kBurstDelay);
    trsStarShowRoot->Child(2 * i + 1)->Get<BhvParticle>()->Play();
    trsRippleRoot->Child(i)->SetActive(true);
  }
  // Comes after the last star, or right after the first pause when none was earned.
  trsFireworkRoot->SetActive(true);
}

Routine UIPassLvPopUp::ButtonShow() {
  goBtnNext->SetActive(false);
  goBtnHome->SetActive(false);
  // Timed apart from the stars, so the buttons come after 1.5 seconds even if stars are still
  // landing.
  co_await Seconds(kButtonDelay);
  FadeIn(*goBtnNext);
  FadeIn(*goBtnHome);
}

Routine UIPassLvPopUp::ScoreShow() {
  co_await Seconds(kPopInTime);
  // The tween counts in floats, and the cast drops the fraction: 99.9 shows as 99.
  const auto write = [this](float score) { txtScore->setText(std::to_string(static_cast<int>(score))); };
  tween::Number(*this, 0, static_cast<float>(App::GameData().score()), kCountUpTime, write);
}

void UIPassLvPopUp::OnBtnClick(SceneObject& trsTarget) {
  const bool isBackHome = trsTarget.name() == "btnHome";
  // A click on anything else ends here, before the sound.
  if (!isBackHome && trsTarget.name() != "btnNext") return;
  App::AudioManager().Play(E_AudioType::Click);
  Close(isBackHome);
}

void UIPassLvPopUp::Close(bool isBackHome) {
  // The choice is captured by value, because the callback can run after Close has returned.
  const auto goOn = [isBackHome] {
    if (isBackHome) {
      App::UIManager()->OpenWindow<Map>()->Open();
    } else {
      GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
    }
  };
  CloseDialog({this, goOn});
}
