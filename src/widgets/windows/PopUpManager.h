#pragma once

#include <deque>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

/// Opens windows one at a time, each once the one before it has closed. They are children of the window host that are
/// kept, inactive, while closed.
class PopUpManager {
 public:
  using OpenActionTest = engine::Callback<>;

  static PopUpManager& I() { return engine::Single<PopUpManager>(); }

  /// `test` opens the window of that name.
  void Push(OpenActionTest test, std::string component);
  /// Whoever uses the queue calls this once a frame.
  void Check();
  /// Opens the next window, if its turn has come.
  void Handle();

 private:
  struct Entry {
    OpenActionTest open;
    std::string windowName;
  };

  std::deque<Entry> queue;
  engine::Ref<engine::SceneObject> goCur;  // the window that the queue waits for
};
