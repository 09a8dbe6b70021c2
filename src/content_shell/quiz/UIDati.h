#pragma once

#include <string>
#include <vector>

#include "content_shell/windows/ShellWindow.h"

class UISwitchChild;

namespace engine {
class Button;
}

namespace Empty {

/// One of the quiz's answer buttons.
struct AanswerItem {
  static void Describe(engine::Fields<AanswerItem>& fields);

  engine::Ref<engine::Button> button;
  /// The mark: child 0 says right, child 1 wrong.
  engine::Ref<UISwitchChild> swichBg;
  engine::Ref<engine::Text> text;
};

/// The question on show.
struct QuesionLevelData {
  int id = 0;
  std::string question;
  std::string rightAnswer;
  std::string wrongAnswer;
};

/// The quiz: one question at a time, by id from 0, with its two answers in random order. After the last comes the
/// first again.
class UIDati final : public ShellWindow {
 public:
  static void Describe(engine::Fields<UIDati>& fields);

  void Init();
  /// Shows the current question and flies its answers in. A number without a question shows the empty state.
  void Refresh();
  /// Takes the current question from the table; false when it has none with that id.
  bool RefreshQuesion();
  /// Marks that answer, and the right one after a miss. Every click counts a question.
  void ClickAnswerBtn(int index);
  void DoNext();

 private:
  void OnCreate() override;
  void OnStart() override;

  void DealAnswers();
  void ShowMark(int index);
  /// Counts the question on show as done, and offers the next.
  void Advance();
  engine::Routine RefreshAfterPause();

  engine::Ref<engine::Text> question;
  engine::Ref<engine::Text> questionCount;
  engine::Ref<engine::Text> answerAText;
  engine::Ref<engine::Text> answerBText;
  std::vector<AanswerItem> answerItemList;
  std::vector<engine::Ref<engine::SceneObject>> posList;
  engine::Ref<engine::SceneObject> btnNext;
  engine::Ref<engine::SceneObject> emptyState;

  std::vector<engine::Vec3> v3List;  // where each answer rests
  QuesionLevelData levelDataByCsv;
  int rightIndex = 0;
  int curIndex = 0;
};

}  // namespace Empty
