/*
 * Walks a customer in from the right, gives it a look, and shows an expression bubble once it has
 * arrived; Exit walks it off to the left. Enter and Exit first kill the tweens on the object, so
 * that two walks never pull at it together. The caller owns the index of the last look, and each
 * Enter reads and updates it.
 */
#include "game/stall/Customer.h"

#include "engine/tween/Tween.h"
#include "game/Chance.h"
#include "game/effects/BhvParticle.h"
#include "game/stall/ViewFit.h"
#include "widgets/sprites/BhvAtlasFrame.h"

using namespace engine;

namespace {

constexpr float kWalkTime = 1;

constexpr Vec3 kBubbleStart{2.3f, 1.5f, 0};
constexpr Vec3 kBubbleEnd{2.3f, 2, 0};
constexpr float kBubbleRiseTime = 2.5f;
constexpr float kBubbleScale = 1.5f;
constexpr float kBubbleGrowTime = 2;

}  // namespace

void Customer::Describe(Fields<Customer>& fields) {
  fields.Add("expressionArr", &Customer::expressionArr)
      .Add("roleWidth", &Customer::roleWidth)
      .Add("roleFrameMaxNum", &Customer::roleFrameMaxNum);
}

void Customer::OnCreate() {
  // Half the role's width beyond the edge hides it fully: a half view of 5 and a width of 2 give
  // 6, and -6 for the way out.
  xInit = HalfView().x + roleWidth / 2;
  xEnd = -xInit;
}

void Customer::Enter(int& roleFrameIndex) {
  tween::Kill(object());
  transform().setLocalPosition({xInit, 0, 0});
  tween::MoveLocal(object(), Vec3{0}, kWalkTime).Ease(Ease::InOutSine).OnComplete({this, &Customer::ShowExpression});
  SwitchCustomer(roleFrameIndex);
}

void Customer::SwitchCustomer(int& roleFrameIndex) {
  int look = Random().Int(0, roleFrameMaxNum);
  // A repeated look gives way to a neighbour, so that two customers in a row differ. With five
  // looks, 0 becomes 1, 4 becomes 0, and 2 becomes 1 or 3.
  if (look == roleFrameIndex) {
    if (look == 0) {
      look = 1;
    } else if (look == roleFrameMaxNum - 1) {
      look = 0;
    } else {
      look += Random().Real() > 0.5f ? -1 : 1;
    }
  }
  roleFrameIndex = look;
  Log(fmt::format("SwitchCustomer = index = {}", look));
  object().Get<BhvAtlasFrame>()->setIndex(look);
}

void Customer::Exit() {
  tween::Kill(object());
  tween::MoveLocal(object(), {xEnd, 0, 0}, kWalkTime).Ease(Ease::InOutSine);
}

void Customer::ShowExpression() {
  // The bubble is a child of the customer, so its places are relative to the customer and it goes
  // along on the way out.
  SceneObject& bubble = AnyEntryOf(expressionArr)->Clone(&object());
  bubble.Get<BhvParticle>()->Play("");
  bubble.transform().setLocalPosition(kBubbleStart);
  bubble.transform().setLocalScale(0);
  tween::MoveLocal(bubble, kBubbleEnd, kBubbleRiseTime).Ease(Ease::InSine);
  tween::Scale(bubble, kBubbleScale, kBubbleGrowTime).Ease(Ease::InOutBack);
}
