#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/Handlers.h"

namespace engine {

/// Turns what the pointer and the keyboard do into calls of the handlers in the scene: `Single<PointerRouter>()`.
class PointerRouter {
 public:
  /// Whether the pointer is over the UI, or its press began there. That lasts through the frame of the release, so the
  /// tap that closes a window never reaches what lay behind it.
  bool IsOverUi() const;
  /// The object whose press and click handlers a press at this point would reach; null when none would answer.
  static SceneObject* PressTargetAt(Vec2 screen);

  SceneObject* selected() const { return selection.get(); }
  /// Tells the selected object, if it is another, that it no longer is, and then this one that it is. Null is allowed.
  void Select(SceneObject* object);
  /// Whether typing would reach anybody: when a window should offer its input method.
  bool wantsText() const;

 private:
  friend class Input;

  /// An object that is let go of once it is destroyed or hidden, even if it is shown again: it may have been recycled.
  class Target {
   public:
    Target(SceneObject* target = nullptr) : object(target), spell(target ? target->activeSpell() : 0) {}
    SceneObject* get() const { return object && object->activeSpell() == spell ? object.get() : nullptr; }

   private:
    Ref<SceneObject> object;
    std::uint32_t spell;
  };

  void BeginFrame();
  void Move(Vec2 position);
  void Press();
  void Release();
  void Scroll(float notches);
  void Type(std::string_view text);
  void PressKey(Key key);

  void Hover();
  void BeginDragIfFarEnough();
  void EndPress(SceneObject* releasedOn);

  PointerEvent event;
  std::vector<Target> hovered;
  Target pressed;
  Target dragged;
  Target selection;
  bool isHeld = false;
  bool isDragging = false;
  bool pressBeganOnUi = false;
};

}  // namespace engine
