#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "widgets/index/IUIIndex.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

/// A switch whose handle steps to its next state with each click.
class UIToggle final : public engine::Component, public IUIIndex, public engine::ClickHandler {
 public:
  struct HandleState {
    static void Describe(engine::Fields<HandleState>& fields);

    engine::Color color;
    const engine::Sprite* sprite = nullptr;
    engine::Vec3 position{0};
  };

  static void Describe(engine::Fields<UIToggle>& fields);

  int index() const override { return _index; }
  void setIndex(int value) override;
  /// Appends the handle's present sprite and position as a state.
  void SaveHandleState();

  void OnPointerClick(const engine::PointerEvent& event) override;

  engine::Ref<engine::Image> background;
  /// Shown in every state but the first.
  engine::Ref<engine::Image> mark;
  engine::Ref<engine::Image> handleImage;
  std::vector<HandleState> handleStates;
  engine::Event<> onEventToggle;
  engine::Callback<int> onToggle;

 private:
  int _index = 0;
};
