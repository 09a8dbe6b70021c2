/*
 * Moves the edges of stretched rectangles away from the unsafe parts of a screen. One component
 * uses fixed insets chosen by aspect or device model, the other measures the safe area when it
 * starts.
 */
#include "widgets/fit/UISafeArea.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/Platform.h"

using namespace engine;

namespace {

constexpr float kNotchHeight = 52;
constexpr float kHomeBarHeight = 34;
constexpr float kTallAspect = 0.5f;
constexpr std::array kNotchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6"};

}  // namespace

void UISafeArea::Describe(Fields<UISafeArea>& fields) {
  fields.Add("matchAllMode", &UISafeArea::matchAllMode, "has no effect")
      .Method("UpdateContent", &UISafeArea::UpdateContent);
}

void UISafeArea::UpdateContent() {
  // As y grows upwards, the negative top lowers the upper edge by 52 and the positive bottom
  // raises the lower one by 34.
  const EdgeRect edgeRect = IsIPhoneX() ? EdgeRect{.top = -kNotchHeight, .bottom = kHomeBarHeight} : EdgeRect{};
  transform().setOffsets({edgeRect.left, edgeRect.bottom}, {edgeRect.right, edgeRect.top});
}

bool UISafeArea::IsIPhoneX() {
  const std::string& model = Single<Platform>().deviceModel;
  return GetScreenRatioVertical() <= kTallAspect || std::ranges::find(kNotchedModels, model) != kNotchedModels.end();
}

float UISafeArea::GetScreenRatioVertical() { return Screen().aspect(); }

void FitDropWater::OnStart() {
  const Vec2 corner = transform().offsetMin();
  Log(fmt::format("({0:.2f}, {1:.2f})   ({0:.2f}, {1:.2f})", corner.x, corner.y));
  // With a safe height of 2300.7 on a screen 2436 high, the top offset is 2300 - 2436 = -136.
  transform().setOffsets({0, 0}, {0, std::trunc(Screen().safeArea().height()) - Screen().size().y});
}
