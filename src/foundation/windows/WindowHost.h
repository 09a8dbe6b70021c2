#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Toggle;
}

/// The parent of a scene's windows. It fetches them by type, making each from its template when it is first wanted,
/// and owns an invisible blocker that swallows every touch while it is shown.
///
/// A subclass publishes itself, and describes `templatePaths` under a name of its own.
class WindowHost : public engine::Behaviour {
 public:
  static constexpr int kBlockerOrder = 29999;

  static void Describe(engine::Fields<WindowHost>& fields);

  /// The child that carries a T, else a new copy of its template, shown or hidden. Null when there is neither.
  template <class T>
  T* GetWindow(bool autoActive = true) {
    engine::SceneObject* window = Fetch(KindOf<T>(), autoActive);
    return window ? window->Get<T>() : nullptr;
  }
  template <class T>
  T* OpenWindow() {
    return GetWindow<T>(true);
  }
  template <class T>
  bool IsWindowOpen() const {
    return object().activeInHierarchy() && object().template GetInChildren<T>();
  }
  /// The first listed template whose root carries a T, else the one named after T in `templateFolder`, else null.
  template <class T>
  engine::SceneObject* GetFromTemplate() const {
    return FindTemplate(KindOf<T>());
  }
  engine::SceneObject* GetWindowByName(std::string_view name) const;

  void LockUserTouch(bool lock);
  /// Locks now and unlocks after `time` seconds, even if it was locked again meanwhile.
  void LockUserTouch(float time = 0.2f);
  void UnlockUserTouch();
  engine::SceneObject& CreateBlocker();
  /// Whether the pointer is over anything on a canvas that stops it.
  static bool IsTouchedUI();

  /// Has each button now on or below the root call the root's described method `OnBtnClick(SceneObject& button)`.
  static void AddBtnListener(engine::SceneObject& trsRoot);
  /// Has each toggle now on or below the root call the root's described method `OnToggle(Toggle&)` when it changes.
  static void AddToggleListener(engine::SceneObject& trsRoot);
  static void AddTgOnValueChangedListener(engine::SceneObject& trsRoot, engine::Toggle& tg);

  /// Gives the object a place of its own in the drawing order; without `blocker` the pointer goes through it.
  static void SetupSortingOrder(engine::SceneObject& uiRoot, bool blocker = true, int sortingOrder = kBlockerOrder + 1);

  /// Counts the active children but one into `dialogNums`.
  void RefreshDialogNums();

  /// A guard against repeated clicks, by key. Whoever uses it calls RefreshClickDelay once a frame.
  void ResetClickDelay(std::string_view key, float dt);
  bool IsClickDelay(std::string_view key) const;
  void RefreshClickDelay();

  int dialogNums = 0;

 protected:
  void OnCreate() override;

  /// Searched in order before `templateFolder`. They are loaded when first searched.
  std::vector<std::string> templatePaths;

 private:
  struct WindowKind {
    std::string_view typeName;
    bool (*isCarriedBy)(const engine::SceneObject&);
  };

  template <class T>
  static WindowKind KindOf() {
    return {engine::TypeOf<T>().name, [](const engine::SceneObject& window) { return window.Get<T>() != nullptr; }};
  }

  engine::SceneObject* Fetch(WindowKind kind, bool active);
  engine::SceneObject* FindTemplate(WindowKind kind) const;
  engine::SceneObject& MakeWindow(engine::SceneObject& model);

  bool hideOnStart = false;
  std::string templateFolder = "windows";
  std::vector<engine::Ref<engine::SceneObject>> mEnterList;
  engine::Ref<engine::SceneObject> mBlocker;
  std::map<std::string, float, std::less<>> clickDelay;
};
