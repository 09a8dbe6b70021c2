#pragma once

#include "widgets/animation/FeedbackTween.h"

/// Feedback on its own object, which ends where it stands when the component is disabled.
class PresetTween final : public FeedbackTween {};
