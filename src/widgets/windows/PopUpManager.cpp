/*
 * Holds back queued windows until the awaited one is inactive. With none awaited, the front
 * entry's own window is looked at first.
 */
#include "widgets/windows/PopUpManager.h"

#include "foundation/windows/UIManager.h"

using namespace engine;

namespace {

SceneObject* WindowNamed(std::string_view name) {
  const UIManager* host = UIManager::Instance();
  return host ? host->GetWindowByName(name) : nullptr;
}

}  // namespace

void PopUpManager::Push(OpenActionTest test, std::string component) {
  queue.push_back({std::move(test), std::move(component)});
}

void PopUpManager::Check() {
  if (!queue.empty()) Handle();
}

void PopUpManager::Handle() {
  if (queue.empty()) return;
  if (!goCur) goCur = WindowNamed(queue.front().windowName);
  if (!goCur || goCur->activeSelf()) return;
  // Taken off the queue before it opens, so a push or Handle from within the callback finds the
  // queue already advanced.
  const Entry next = std::move(queue.front());
  queue.pop_front();
  next.open();
  if (SceneObject* opened = WindowNamed(next.windowName)) goCur = opened;
}
