/*
 * Gives the shell's windows their heading, bar colour and animations. The colour is read afresh at
 * each PopIn. Opening and closing both go through the UIPopAnimate on the window's object, and
 * without one neither PopStart nor PopEnd is called.
 */
#include "content_shell/windows/ShellWindow.h"

#include "content_shell/host/EpGameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;

namespace Empty {

void ShellWindow::Describe(Fields<ShellWindow>& fields) {
  fields.Add("title", &ShellWindow::title)
      .Add("tap", &ShellWindow::tap, "the title bar")
      .Method("CloseBtn", &ShellWindow::CloseBtn);
}

void ShellWindow::PopIn() {
  tap->setColor(EpGameManager::ChangeColor());
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopStart();
}

void ShellWindow::PopIn(std::string_view heading) {
  title->setText(heading);
  PopIn();
}

void ShellWindow::CloseBtn() {
  if (auto* pop = object().Get<UIPopAnimate>()) pop->PopEnd();
}

}  // namespace Empty
