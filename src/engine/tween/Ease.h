#pragma once

namespace engine {

/// The standard curves. Each family has three members in the order in, out, in-out.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The share of the way covered at this share of the time: exactly 0 at 0 and 1 at 1; some curves overshoot between.
float Eased(Ease ease, float time);

}  // namespace engine
