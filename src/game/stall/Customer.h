#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// A guest who walks up to the counter from the right, and leaves to the left.
class Customer final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<Customer>& fields);

  /// Walks in with a look other than `roleFrameIndex`, which becomes the new look.
  void Enter(int& roleFrameIndex);
  void SwitchCustomer(int& roleFrameIndex);
  void Exit();

 private:
  void OnCreate() override;
  void ShowExpression();

  /// The templates of the bubbles.
  std::vector<engine::Ref<engine::SceneObject>> expressionArr;
  /// Just out of sight on either side.
  float xInit = 0;
  float xEnd = 0;
  float roleWidth = 4.5f;
  int roleFrameMaxNum = 5;
};
