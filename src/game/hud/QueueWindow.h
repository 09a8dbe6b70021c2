#pragma once

#include "foundation/queue/CoroutineQueue.h"
#include "foundation/windows/UIManager.h"

/// Pushes a step that opens the window and holds the global queue until the window calls back. It starts no runner.
template <class Window>
DaxUtils::CoroutineQueue& QueueWindow(engine::Behaviour& owner) {
  const auto show = [&owner](DaxUtils::CoroutineQueue::CheckCommand step) {
    UIManager::Instance()->OpenWindow<Window>()->Open({&owner, [step] { step.Complete(); }});
  };
  return DaxUtils::CoroutineQueue::Global().Push({&owner, show});
}
