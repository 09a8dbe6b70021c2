#pragma once

#include "engine/scene/SceneObject.h"
#include "widgets/index/IUIIndex.h"

/// Turns an index into an on or off state for each child of an object. A subclass says how a state looks.
class UISwitchBase : public engine::Component, public IUIIndex {
 public:
  enum class MODE {
    SELECT_ONE,     ///< only the child at the index is on
    DISPLAY_COUNT,  ///< that many children are on
    HIDE_COUNT,     ///< that many children are off
  };

  static void Describe(engine::Fields<UISwitchBase>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// Shows the states for that index without storing it.
  void UpdateFromIndex(int value);
  /// The number of children.
  int GetMaxIndex() const { return switched().childCount(); }

  /// Whose children are switched; its own object, when not set.
  engine::Ref<engine::SceneObject> parent;
  MODE mode = MODE::SELECT_ONE;
  /// Counts the children from the last one.
  bool isReverse = false;

 protected:
  /// The child at this place in the switcher's own counting; null when there is none.
  engine::SceneObject* ChildAt(int place) const;

 private:
  virtual void UpdateChild(engine::SceneObject& child, bool state) = 0;

  engine::SceneObject& switched() const { return parent ? *parent : object(); }
  bool IsOn(int place, int value) const;

  int _index = 0;
};

/// Switches children by activation, by their own sprite or colour index, or by scale.
class UISwitchChild final : public UISwitchBase {
 public:
  enum class ACTION { OBJECT_ACTIVE, FRAME_INDEX, COLOR_INDEX, SCALE_ZERO };

  static void Describe(engine::Fields<UISwitchChild>& fields);

  /// The world position of the child nearest to that index; zero when there are none.
  engine::Vec3 GetChildPosition(int index) const;
  /// The first active child of the switcher's own object; null when there is none.
  engine::SceneObject* GetActiveChild() const;
  /// The child of its own object that the index stands on, whatever `isReverse` says. Prefer GetActiveChild.
  engine::SceneObject* GetCurrentChild() const;

  ACTION action = ACTION::OBJECT_ACTIVE;

 private:
  void UpdateChild(engine::SceneObject& child, bool state) override;
};
