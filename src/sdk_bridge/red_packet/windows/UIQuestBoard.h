#pragma once

#include "sdk_bridge/red_packet/windows/RedpacketWindow.h"

namespace DaxNative::RedPacket {

struct QuestData;

/// Lists today's quests. A reached one is claimed with a money video; the button of any other leads towards it.
class UIQuestBoard final : public RedpacketWindow {
 public:
  static void Describe(engine::Fields<UIQuestBoard>& fields);

  void Init();
  void Refresh();
  /// Adds cells until there are that many.
  void FillChildren(int total);
  void OnTouchCell(int index);
  void Close() { PopOut(); }
  /// "close".
  void OnButtonDown(const std::string& type);
  /// For developers: moves the counted quests on by one.
  void TestIII();

 private:
  void OnDisable() override;

  static void ShowQuest(engine::SceneObject& cell, const QuestData& quest);
  void LeaveFor(int questId);
  void Claim(int questId);

  engine::Ref<engine::SceneObject> layout;
  engine::Ref<engine::SceneObject> layoutCell;
};

}  // namespace DaxNative::RedPacket
