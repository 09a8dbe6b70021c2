/*
 * Runs the quiz as a loop around curIndex. Refresh shows the question with that id and deals its
 * answers, a click marks them and moves curIndex on through Advance, and DoNext pauses before the
 * next Refresh. Init does not reset curIndex, so opening the same window again goes on from where
 * it stood.
 */
#include "content_shell/quiz/UIDati.h"

#include <fmt/format.h>

#include "content_shell/config/EpConfigManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/random/MyRandom.h"
#include "widgets/index/UISwitchChild.h"

using namespace engine;

namespace Empty {
namespace {

constexpr float kFlyTime = 0.6f;
constexpr float kNextPause = 0.5f;

}  // namespace

void AanswerItem::Describe(Fields<AanswerItem>& fields) {
  fields.Add("button", &AanswerItem::button).Add("swichBg", &AanswerItem::swichBg).Add("text", &AanswerItem::text);
}

void UIDati::Describe(Fields<UIDati>& fields) {
  fields.Inherit<ShellWindow>()
      .Add("question", &UIDati::question)
      .Add("questionCount", &UIDati::questionCount)
      .Add("answerAText", &UIDati::answerAText)
      .Add("answerBText", &UIDati::answerBText)
      .Add("answerItemList", &UIDati::answerItemList, "A, then B")
      .Add("posList", &UIDati::posList, "where each answer flies in from")
      .Add("btnNext", &UIDati::btnNext, "shown once there is a next question to go to")
      .Add("emptyState", &UIDati::emptyState)
      .Method("DoNext", &UIDati::DoNext);
}

void UIDati::OnCreate() {
  // Taken before any flight moves the buttons, as these places are the targets of every later
  // flight.
  for (const AanswerItem& item : answerItemList) v3List.push_back(item.button->transform().localPosition());
}

void UIDati::OnStart() {
  for (int i = 0; i < std::ssize(answerItemList); ++i) {
    answerItemList[i].button->onClick.Add({this, [this, i] { ClickAnswerBtn(i); }});
  }
}

void UIDati::Init() {
  PopIn();
  Refresh();
}

void UIDati::Refresh() {
  const auto count = std::ssize(EpConfigManager::epCSVQuesionList());
  // Wraps at the number of rows: with 10 questions the ids 0 to 9 are shown, and 10 becomes 0. An
  // empty table also gives 0.
  if (curIndex >= count) curIndex = 0;
  questionCount->setText(fmt::format("第{}题", curIndex + 1));

  const bool hasQuestion = RefreshQuesion();
  emptyState->SetActive(!hasQuestion);
  // Hidden before the branches below, since Advance may show it again at once.
  btnNext->SetActive(false);
  for (const AanswerItem& item : answerItemList) item.button->object().SetActive(hasQuestion);
  if (hasQuestion) {
    DealAnswers();
  } else if (count > 0) {
    Advance();  // with nothing to answer, a gap in the ids would end the quiz for good
  }
}

bool UIDati::RefreshQuesion() {
  const CSVQuesion* row = EpConfigManager::GetCSVQuesion(curIndex);
  // A missing row gives an empty question, so the text of the one before does not stay on show.
  levelDataByCsv =
      row ? QuesionLevelData{row->id, row->description, row->rightAnswer, row->wrongAnswer} : QuesionLevelData{};
  question->setText(levelDataByCsv.question);
  return row != nullptr;
}

void UIDati::DealAnswers() {
  // A draw of 1 puts the right answer at position 0, which is A; any other draw puts it at 1,
  // which is B.
  rightIndex = DaxUtils::MyRandom::Range(0, 2) == 1 ? 0 : 1;
  (rightIndex == 0 ? answerAText : answerBText)->setText(levelDataByCsv.rightAnswer);
  (rightIndex == 0 ? answerBText : answerAText)->setText(levelDataByCsv.wrongAnswer);

  for (std::size_t i = 0; i < answerItemList.size(); ++i) {
    SceneObject& answer = answerItemList[i].button->object();
    answerItemList[i].swichBg->object().SetActive(false);
    // The old flight is stopped before the button goes to its start, or two tweens could pull at
    // it. The start is a world position, the target a local one. posList needs an entry for each
    // answer, as at() throws on a shorter list.
    tween::Kill(answer);
    answer.transform().setPosition(posList.at(i)->transform().position());
    tween::MoveLocal(answer, v3List.at(i), kFlyTime);
  }
}

void UIDati::ClickAnswerBtn(int index) {
  ShowMark(index);
  // After a hit this repeats the same mark. After a miss, say a click on 0 with rightIndex 1,
  // button 0 shows wrong and button 1 right.
  ShowMark(rightIndex);
  Advance();
}

void UIDati::ShowMark(int index) {
  UISwitchChild& mark = *answerItemList.at(index).swichBg;
  mark.setIndex(index == rightIndex ? 0 : 1);
  mark.object().SetActive(true);
}

void UIDati::Advance() {
  ++curIndex;
  btnNext->SetActive(true);
}

void UIDati::DoNext() {
  // Hidden before the pause, so that a second press cannot start another routine in the meantime.
  btnNext->SetActive(false);
  StartRoutine(RefreshAfterPause());
}

Routine UIDati::RefreshAfterPause() {
  co_await Seconds(kNextPause);
  Refresh();
}

}  // namespace Empty
