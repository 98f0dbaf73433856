#pragma once
#include <cstdint>

namespace engine {

// The standard eases by name. Each family has an in, an out and an in-out form.
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Used wherever a tween is given no ease of its own.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1]; back and elastic leave [0, 1] on the way. An unknown value
// (a number from scene data past the table) eases as the default.
float EvaluateEase(Ease ease, float t);
const char* EaseName(Ease ease);

// Registers Ease with the type registry so scene data can name eases.
void RegisterEaseEnum();

}  // namespace engine
