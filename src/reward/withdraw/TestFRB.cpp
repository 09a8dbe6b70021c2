/*
 * Registers its object for button clicks at the start, and picks the server request by the name of
 * the button; other names do nothing.
 */
#include "reward/withdraw/TestFRB.h"

#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManagerServer.h"

using namespace engine;
using namespace RBSDKWrapper;

void TestFRB::Describe(Fields<TestFRB>& fields) {
  fields.Add("testPanel", &TestFRB::testPanel).Method("btn", &TestFRB::btn).Method("OnBtnClick", &TestFRB::OnBtnClick);
}

void TestFRB::OnStart() { UIManager::AddBtnListener(object()); }

void TestFRB::OnBtnClick(SceneObject& target) {
  FRBManagerServer& server = FRBManagerServer::I();
  // The names are compared in full and differ from each other, so one click sends at most one
  // request.
  const std::string& button = target.name();
  if (button == "btnWithdrawReward") server.GetRedPacketReward();
  if (button == "btnWithdrawList") server.GetRedPacketWithdrawalItems();
  if (button == "btnSignList") server.GetSignTask4Vexo();
  if (button == "btnSignReward") server.GetSignReward(1);
  if (button == "btnSign") server.DoSign();
}
