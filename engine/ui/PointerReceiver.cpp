/*
 * Makes the receiver known to the type registry by name, together with its one setting.
 */
#include "engine/ui/PointerReceiver.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void PointerReceiver::Register() {
  TypeRegistry::Get()
      .ComponentType<PointerReceiver>("PointerReceiver")
      .Field("ignoreReversedGraphics", &PointerReceiver::ignoreReversedGraphics);
}

}  // namespace engine
