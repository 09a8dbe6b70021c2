#include "widgets/bars/UISlicedProgressBar.h"

using namespace engine;

void UISlicedProgressBar::Describe(Fields<UISlicedProgressBar>& fields) {
  fields.Add("maxWidth", &UISlicedProgressBar::maxWidth)
      .Add("minWidthHide", &UISlicedProgressBar::minWidthHide)
      .Add("progress", &UISlicedProgressBar::_progress)
      .Method("setProgress", &UISlicedProgressBar::setProgress)
      .Method("Refresh", &UISlicedProgressBar::Refresh);
}

void UISlicedProgressBar::setProgress(float value) {
  _progress = value > 0 ? std::min(value, 1.0f) : 0;  // 0 of 0 is no number, and counts as empty
  Refresh();
}

void UISlicedProgressBar::Refresh() {
  const float width = maxWidth * _progress;
  transform().setSize({width == 0 ? 0 : std::max(width, minWidthHide), transform().size().y});
}
