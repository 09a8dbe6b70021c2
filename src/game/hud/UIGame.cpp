/*
 * Runs the HUD from the start of the scene through each level. OnCreate hands the scene's nodes to
 * shared controllers, OnEnable subscribes to game and reward events, and OnStart sets the first
 * state and calls InitGame, which the Game_Start event calls again for later levels. Button
 * presses arrive with the pressed object and are told apart by its name; a name not known here
 * goes on to OnRewardButton. Score, prop counts and glows change through the event handlers.
 */
#include "game/hud/UIGame.h"

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/developer/UIDoor.h"
#include "game/effects/BhvParticle.h"
#include "game/effects/EffectCtrl.h"
#include "game/hud/QueueWindow.h"
#include "game/hud/ScoreBlock.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "game/pools/E_EasyPollType.h"
#include "game/props/PropItem.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/tips/ComboTip.h"
#include "game/tips/TipManager.h"
#include "game/windows/UIPassLvPopUp.h"
#include "game/windows/UIPropGainPopUp.h"
#include "game/windows/UITaskTipPopUp.h"
#include "game/windows/UIUserSetting.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/hub/RBManager.h"
#include "widgets/animation/UIBhvAmn.h"

using namespace engine;
using namespace DaxEvents;
using namespace RBSDKWrapper;

namespace {

/// In the order of `txtPropArr`.
constexpr std::array kHeldProps{E_PropType::Position, E_PropType::Bomb_Circle, E_PropType::Rainbow, E_PropType::Knife};
constexpr int kPropsPerVideo = 3;
constexpr float kScoreGlideTime = 0.5f;

// The sparkle is handed to the star's animation as a callback owned by the star. It reads the
// position when it runs, not when it is set up, so it appears where the star is by then.
void LightStar(SceneObject& star) {
  const auto sparkle = [&star] {
    App::EffectCtrl().PlayAndAutoRecycle(&star, E_EasyPollType::Particle_StarCircle, star.transform().position());
  };
  star.SetActive(true);
  star.Get<UIBhvAmn>()->Act({&star, sparkle});
}

}  // namespace

void UIGame::Describe(Fields<UIGame>& fields) {
  fields.Add("trsCupRoot", &UIGame::trsCupRoot)
      .Add("cvs", &UIGame::cvs)
      .Add("mainCamera", &UIGame::mainCamera)
      .Add("effectTopRoot", &UIGame::effectTopRoot)
      .Add("fruitFlyRoot", &UIGame::fruitFlyRoot)
      .Add("propRoot", &UIGame::propRoot)
      .Add("goPropPosition", &UIGame::goPropPosition)
      .Add("goPropBomb", &UIGame::goPropBomb)
      .Add("goPropRainbow", &UIGame::goPropRainbow)
      .Add("goPropKnife", &UIGame::goPropKnife)
      .Add("goKnife", &UIGame::goKnife)
      .Add("goPsKnife_back", &UIGame::goPsKnife_back)
      .Add("goPsKnife_front", &UIGame::goPsKnife_front)
      .Add("goPsRainbow_front", &UIGame::goPsRainbow_front)
      .Add("goPsPosition_front", &UIGame::goPsPosition_front)
      .Add("txtPropArr", &UIGame::txtPropArr)
      .Add("trsScoreRoot", &UIGame::trsScoreRoot)
      .Add("imgScorePg", &UIGame::imgScorePg)
      .Add("trsScoreStarRoot", &UIGame::trsScoreStarRoot)
      .Add("txtLv", &UIGame::txtLv)
      .Add("txtUserLv", &UIGame::txtUserLv)
      .Add("trsUserLvUp", &UIGame::trsUserLvUp)
      .Add("comboTip", &UIGame::comboTip)
      .Add("goSign", &UIGame::goSign)
      .Add("redDotSign", &UIGame::redDotSign)
      .Add("btn1000RB", &UIGame::btn1000RB)
      .Add("btnMoreGame", &UIGame::btnMoreGame)
      .Add("adPlatform", &UIGame::adPlatform)
      .Add("adPlatformTips", &UIGame::adPlatformTips)
      .Add("goTestDoor", &UIGame::goTestDoor)
      .Add("tgTrue", &UIGame::tgTrue)
      .Add("tgFalse", &UIGame::tgFalse)
      .Method("OnBtnClick", &UIGame::OnBtnClick)
      .Method("EditorBtnPop", &UIGame::EditorBtnPop)
      .Method("EditorBtnMap", &UIGame::EditorBtnMap)
      .Method("EditorMsgMax", &UIGame::EditorMsgMax)
      .Method("EditorMsgMin", &UIGame::EditorMsgMin)
      .Method("TgTrue", &UIGame::TgTrue)
      .Method("TgFalse", &UIGame::TgFalse);
}

void UIGame::OnCreate() {
  // Other code reaches the HUD's nodes through this record. They are set at creation because
  // OnStart already builds the first level.
  NodeRecordCtrl& nodes = App::NodeRecordCtrl();
  nodes.trsUIGame = object();
  nodes.canvasGame = cvs;
  nodes.uiCupRoot = trsCupRoot;
  nodes.mainCam = mainCamera;
  nodes.effectTopRoot = effectTopRoot;
  nodes.fruitFlyRoot = fruitFlyRoot;
  App::TipManager().trsRoot = effectTopRoot;
  nodes.goPropRainbow = goPropRainbow;
  nodes.goPropBomb = goPropBomb;
  nodes.goPropPosition = goPropPosition;
  nodes.goPropKnife = goPropKnife;
  nodes.trsUserLvUp = trsUserLvUp;

  // Both stay hidden until OnSignDataDirty has sign-in data to judge by.
  redDotSign->SetActive(false);
  goSign->SetActive(false);
  ParticleSystem::ScaleWithHierarchy(object());
}

void UIGame::OnEnable() {
  GlobalEvent::Addlistener(GlobalEvents::UIProp_Knife_PS, this, &UIGame::EnableKnifePs);
  GlobalEvent::Addlistener(GlobalEvents::UIProp_Rainbow_PS, this, &UIGame::EnableRainbowPs);
  GlobalEvent::Addlistener(GlobalEvents::UIProp_BombCircle_PS, this, &UIGame::EnableBombCircle);
  GlobalEvent::Addlistener(GlobalEvents::Data_Score_Dirty, this, &UIGame::DataScoreDirty);
  GlobalEvent::Addlistener(GlobalEvents::UIPassLvPopUp_Show, this, &UIGame::Handle_ShowPassLvPopUp);
  GlobalEvent::Addlistener(GlobalEvents::Game_Start, this, &UIGame::InitGame);
  GlobalEvent::Addlistener(GlobalEvents::PropData_Dirty, this, &UIGame::RefreshPropData);
  GlobalEvent::Addlistener(GlobalEvents::UIComboTip, this, &UIGame::ComboTip);
  GlobalEvent::Addlistener(GlobalEvents::Test_CheckOpen, this, &UIGame::Test_CheckOpen);
  GlobalEvent::Addlistener(GlobalEvents::Close_RBReward, this, &UIGame::OnRPRewardCloseCall);
  // The reward layer has an event hub of its own. A listener added to it here needs its own
  // removal in OnDisable.
  RBEventManager::Addlistener(RBEvents::UserLv_Dirty, this, &UIGame::RefreshRoleLv);
  RBEventManager::Addlistener(RBEvents::FRBServer_SignData_Dirty, this, &UIGame::OnSignDataDirty);
  RBEventManager::Addlistener(RBEvents::ADRBSucc, this, &UIGame::RefreshADNum);
}

void UIGame::OnDisable() {
  // One call drops the GlobalEvent listeners by their target; those of RBEventManager are removed
  // by event and method.
  GlobalEvent::RemoveTarget(*this);
  RBEventManager::Removelistener(RBEvents::UserLv_Dirty, this, &UIGame::RefreshRoleLv);
  RBEventManager::Removelistener(RBEvents::FRBServer_SignData_Dirty, this, &UIGame::OnSignDataDirty);
  RBEventManager::Removelistener(RBEvents::ADRBSucc, this, &UIGame::RefreshADNum);
}

void UIGame::OnStart() {
  RBManager::I().RequestPermissions();
  App::AudioManager().PlayBGM(E_AudioType::BGM);
  // Passing false also clears the isDie flag of the knife and the rainbow, since both methods set
  // it together with the glow.
  EnableKnifePs(false);
  EnableRainbowPs(false);
  UIManager::AddBtnListener(object());
  RefreshPropData();
  // Placed once for this HUD; nothing else in this class moves the block if the hub's isOpen
  // changes later.
  PlaceScoreBlock(*trsScoreRoot);
  InitGame();
  Test_CheckOpen();
}

void UIGame::InitGame() {
  // Shown one higher than stored: a stored 0 reads as level 1.
  txtLv->setText(std::to_string(App::DataManager().Lv() + 1));

  GameCtrl& game = App::GameCtrl();
  // A fill routine left from the level before is stopped first, or it could run on alongside the
  // new one.
  initialFill.Stop();
  game.InitGame(App::GameData().lv());
  // The fill goes on as a routine while the rest of this method runs. The handle is kept so that
  // the next InitGame can stop it.
  initialFill = StartRoutine(game.InitAllFruits());
  game.InitAllCups();

  ResetScoreBar();
  // True redraws the number without the level-up display.
  RefreshRoleLv(true);
  // The exchange returns the old flag and clears it, so the first level sends no SwitchCustomer
  // and each later one does.
  if (!std::exchange(isFristGame, false)) GlobalEvent::Dispatcher(GlobalEvents::SwitchCustomer);
  App::DataManager().setPreLv(App::GameData().lv());
  FRBManager::I().isGainFRedBagCurGame = false;
  // Comes before the task tip is pushed, so a promotion window stands ahead of it in the queue.
  // QueueWindow only pushes; DoCommand is what sets the queue going.
  SetUpPromotions();
  QueueWindow<UITaskTipPopUp>(*this).DoCommand();
}

void UIGame::OnBtnClick(SceneObject& trsTarget) {
  if (App::GameCtrl().isTaskComplete) return;
  // Names must match the scene objects exactly. Renaming an object disconnects its button without
  // an error, because OnRewardButton ignores a name that it has no branch for.
  const std::string& name = trsTarget.name();
  if (name == "btnBomb") {
    OnPropButton(E_PropType::Bomb_Circle, trsTarget, E_AudioType::PropBombCircle);
  } else if (name == "btnRainbow") {
    OnPropButton(E_PropType::Rainbow, trsTarget, E_AudioType::PropRainbow);
  } else if (name == "btnKnife") {
    OnPropButton(E_PropType::Knife, trsTarget, E_AudioType::PropKnife);
  } else if (name == "btnPosition") {
    OnPropButton(E_PropType::Position, trsTarget, E_AudioType::PropPosition);
  } else if (name == "btnHeader") {
    App::UIManager()->OpenWindow<UIUserSetting>()->Open();
    App::AudioManager().Play(E_AudioType::Click);
  } else if (name == "btnTestSetting") {
    App::UIManager()->OpenWindow<UIDoor>()->Open();
  } else {
    OnRewardButton(name);
  }
}

void UIGame::OnPropButton(E_PropType type, SceneObject& button, std::string_view sound) {
  // A prop that cannot be used leads to the gain window and nothing more: it is not passed to the
  // game and its sound does not play.
  if (!App::DataManager().IsCanUseProp(type)) {
    return App::UIManager()->OpenWindow<UIPropGainPopUp>()->Open(type, kPropsPerVideo);
  }
  // The knife's isDie flag doubles as its in-use mark. While it is set, another press is not
  // passed on to the game, though the sound below still plays.
  if (type != E_PropType::Knife || !goKnife->isDie()) App::GameCtrl().HandleClick_propItem(*this, button);
  if (type == E_PropType::Position) goPsPosition_front->Play();
  App::AudioManager().Play(sound);
}

void UIGame::Handle_ShowPassLvPopUp() { App::UIManager()->OpenWindow<UIPassLvPopUp>()->Open(); }

void UIGame::RefreshPropData() {
  // Text i shows the count of prop i, so text 1 belongs to the circle bomb. The scene has to
  // supply at least four texts; with fewer, at() throws.
  for (std::size_t i = 0; i < kHeldProps.size(); ++i) {
    txtPropArr.at(i)->setText(std::to_string(App::DataManager().GetPropNumByType(kHeldProps[i])));
  }
}

void UIGame::ResetScoreBar() {
  // A glide still under way would go on to overwrite the zero set below.
  tween::Kill(*imgScorePg);
  imgScorePg->setFillAmount(0);
  for (SceneObject* stage : trsScoreStarRoot->children()) stage->Child(0)->SetActive(false);
}

void UIGame::DataScoreDirty(int starIndex) {
  // Scores can follow each other faster than the glide takes, and two tweens must not pull at the
  // one bar.
  tween::Kill(*imgScorePg);
  tween::Fill(*imgScorePg, App::GameData().scorePg, kScoreGlideTime);
  // Stages count from zero, so 2 lights the star of the third stage.
  if (starIndex >= 0) LightStar(*trsScoreStarRoot->Child(starIndex)->Child(0));
}

void UIGame::ComboTip() { comboTip->Show(App::GameCtrl().comboIndex()); }

// The glow and the flag change together; OnPropButton reads the flag to hold back a second use
// while the glow is on.
void UIGame::EnableKnifePs(bool isEnable) {
  goPsKnife_back->SetActive(isEnable);
  goPsKnife_front->SetActive(isEnable);
  goKnife->setIsDie(isEnable);
}

void UIGame::EnableRainbowPs(bool isEnable) {
  goPsRainbow_front->SetActive(isEnable);
  // The flag sits on the PropItem of the rainbow's own object, which is looked up at each call;
  // the knife has a direct reference instead.
  goPropRainbow->Get<PropItem>()->setIsDie(isEnable);
}
