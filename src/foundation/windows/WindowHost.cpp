/*
 * Keeps a scene's windows as direct children of one object. A request by type goes to Fetch, which
 * reuses a child that carries the type or else has FindTemplate look for a model and MakeWindow
 * copy it. Beside that, the host shows or hides one blocker to stop touches, forwards button and
 * toggle events to window methods by name, and keeps click delays that count down only when
 * RefreshClickDelay is called.
 */
#include "foundation/windows/WindowHost.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/Raycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/authoring/Markers.h"
#include "foundation/math/TranformExtend.h"

using namespace engine;

namespace {

constexpr int kStartOrder = -100;

void SortAlone(SceneObject& root, int sortingOrder) {
  Canvas& canvas = root.GetOrAdd<Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingOrder(sortingOrder);
}

// Delivers an event to the window's method by name. When the window is active and SendMessage
// still returns false, the method is taken to be missing from the window's description, and the
// fault is logged with the window's path.
void SendToWindow(SceneObject& window, std::string_view method, Object* control) {
  // No message reaches a hidden window, as one closed by an earlier listener of the same click; that is no missing
  // receiver.
  if (!control || !window.activeInHierarchy() || window.SendMessage(method, control)) return;
  LogFault(fmt::format("{} has no described method {}", window.Path(), method));
}

}  // namespace

void WindowHost::Describe(Fields<WindowHost>& fields) {
  fields.Add("hideOnStart", &WindowHost::hideOnStart, "shows only the children in mEnterList")
      .Add("mEnterList", &WindowHost::mEnterList)
      .Add("mBlocker", &WindowHost::mBlocker, "made when not set")
      .Add("templateFolder", &WindowHost::templateFolder, "of the templates named after their window's type")
      .Add("dialogNums", &WindowHost::dialogNums, ReadOnlyAttribute())
      .Method("UnlockUserTouch", &WindowHost::UnlockUserTouch)
      .StartOrder(kStartOrder);
}

void WindowHost::OnCreate() {
  if (hideOnStart) {
    // Walks a copy of the child list, so that a child added or removed during SetActive does not
    // disturb the loop.
    for (SceneObject* child : std::vector(object().children())) {
      child->SetActive(std::ranges::find(mEnterList, child, &Ref<SceneObject>::get) != mEnterList.end());
    }
  }
  // Comes after the loop above, so a newly made blocker is not among the children it switches. The
  // unlock that follows hides the blocker, which would otherwise swallow touches from the start.
  if (!mBlocker) mBlocker = CreateBlocker();
  LockUserTouch(false);
}

SceneObject* WindowHost::GetWindowByName(std::string_view name) const {
  return TranformExtend::GetChildByName(object(), name);
}

// Searches direct children only, hidden ones included, so a closed window is reused instead of
// copied again. If several carry the type, the first wins. The active flag applies to found and
// new windows alike.
SceneObject* WindowHost::Fetch(WindowKind kind, bool active) {
  const auto& children = object().children();
  const auto found = std::ranges::find_if(children, [kind](SceneObject* child) { return kind.isCarriedBy(*child); });
  Ref<SceneObject> window;
  if (found != children.end()) {
    window = *found;
  } else if (SceneObject* model = FindTemplate(kind)) {
    window = MakeWindow(*model);
  }
  if (window) window->SetActive(active);
  return window;
}

// A listed path that does not load, or whose root lacks the type, is passed over. The fallback
// must pass the same check: for a type named Shop and the folder "windows" it loads
// "windows/Shop".
SceneObject* WindowHost::FindTemplate(WindowKind kind) const {
  const auto load = [kind](std::string_view path) {
    SceneObject* model = LoadTemplate(path);
    return model && kind.isCarriedBy(*model) ? model : nullptr;
  };
  SceneObject* model = nullptr;
  for (auto path = templatePaths.begin(); !model && path != templatePaths.end(); ++path) model = load(*path);
  return model ? model : load(fmt::format("{}/{}", templateFolder, kind.typeName));
}

SceneObject& WindowHost::MakeWindow(SceneObject& model) {
  // Copied hidden, so that its hooks find it in place and an opening animation is not overwritten.
  const bool comesUp = model.activeSelf();
  model.SetActive(false);
  SceneObject& window = model.Clone(&object());
  model.SetActive(comesUp);

  // Gives the copy the model's own name, since GetWindowByName looks children up by name.
  window.setName(model.name());
  Transform& placement = window.transform();
  placement.setLocalScale(1.0f);
  placement.setLocalRotation(kNoRotation);
  placement.setLocalPosition(Vec3{0});
  placement.setOffsets(Vec2{0}, Vec2{0});
  // Restores the model's own state on the copy only once it is in place. Fetch then applies the
  // caller's choice.
  window.SetActive(comesUp);
  return window;
}

// Builds the blocker under the nearest canvas, or under the host when there is none, and stretches
// it over that parent. It is returned still active and is not stored here.
SceneObject& WindowHost::CreateBlocker() {
  Canvas* canvas = object().GetInParents<Canvas>();
  SceneObject& blocker = SceneObject::Create("[Blocker]", canvas ? &canvas->object() : &object());
  // Windows that use the default order of SetupSortingOrder get 30000, one above the blocker's
  // 29999.
  SortAlone(blocker, kBlockerOrder);
  blocker.transform().setAnchors(Vec2{0}, Vec2{1});
  blocker.Add<Raycaster>();
  blocker.Add<Image>().setColor(kWhite.WithAlpha(0));
  blocker.Add<Button>().feedback = false;
  return blocker;
}

void WindowHost::LockUserTouch(bool lock) {
  if (!mBlocker) return;
  mBlocker->SetAsLastSibling();
  mBlocker->SetActive(lock);
}

// Pass a float such as 0.5f: an int or a double is ambiguous between this overload and the bool
// one. Without an argument this one is chosen.
void WindowHost::LockUserTouch(float time) {
  if (!mBlocker) return;
  LockUserTouch(true);
  // The method is looked up by name, so the text must match the Method entry in Describe.
  CallLater("UnlockUserTouch", time);
}

void WindowHost::UnlockUserTouch() {
  if (mBlocker) mBlocker->SetActive(false);
}

bool WindowHost::IsTouchedUI() { return Single<PointerRouter>().IsOverUi(); }

// Covers the buttons that exist at the time of the call. Nothing here looks for an earlier
// listener, so call it once for a root.
void WindowHost::AddBtnListener(SceneObject& trsRoot) {
  for (Button* button : trsRoot.GetAllInChildren<Button>(Among::All)) {
    const Ref<SceneObject> pressed = button->object();
    button->onClick.Add({&trsRoot, [&trsRoot, pressed] { SendToWindow(trsRoot, "OnBtnClick", pressed); }});
  }
}

void WindowHost::AddToggleListener(SceneObject& trsRoot) {
  for (Toggle* toggle : trsRoot.GetAllInChildren<Toggle>(Among::All)) AddTgOnValueChangedListener(trsRoot, *toggle);
}

void WindowHost::AddTgOnValueChangedListener(SceneObject& trsRoot, Toggle& tg) {
  const Ref<Toggle> changed = tg;
  tg.onValueChanged.Add({&trsRoot, [&trsRoot, changed](bool) { SendToWindow(trsRoot, "OnToggle", changed); }});
}

void WindowHost::SetupSortingOrder(SceneObject& uiRoot, bool blocker, int sortingOrder) {
  SortAlone(uiRoot, sortingOrder);
  // Without blocker the Raycaster is disabled rather than left out, so a later call can switch it
  // on again.
  uiRoot.GetOrAdd<Raycaster>().setEnabled(blocker);
  uiRoot.GetOrAdd<CanvasGroup>();
}

void WindowHost::RefreshDialogNums() {
  // With four active children the result is 3.
  dialogNums = static_cast<int>(std::ranges::count_if(object().children(), &SceneObject::activeSelf)) - 1;
}

void WindowHost::ResetClickDelay(std::string_view key, float dt) { clickDelay[std::string(key)] = dt; }

// A key that was never set counts as not delayed.
bool WindowHost::IsClickDelay(std::string_view key) const {
  const auto found = clickDelay.find(key);
  return found != clickDelay.end() && found->second > 0;
}

void WindowHost::RefreshClickDelay() {
  for (auto& [key, seconds] : clickDelay) {
    // The last step may go below zero: 0.01 s left less a frame of 0.016 s gives -0.006, which
    // IsClickDelay treats as over.
    if (seconds > 0) seconds -= Time().delta();
  }
}
