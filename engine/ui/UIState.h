#pragma once
// The UI module's per-engine state (internal to engine/ui).
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct UIState {
  std::vector<Ref<Canvas>> canvases;  // enabled canvases, in the order they were enabled
  std::shared_ptr<class UIDrawSource> drawSource;
};

UIState& CurrentUI();

}  // namespace engine
