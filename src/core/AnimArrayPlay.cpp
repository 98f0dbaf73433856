/*
 * Publishes the fields and the empty Play by name, so data that mentions them still resolves.
 */
#include "src/core/AnimArrayPlay.h"

void AnimArrayPlay::Register() {
  TypeRegistry::Get()
      .ComponentType<AnimArrayPlay>("AnimArrayPlay")
      .Field("array", &AnimArrayPlay::array)
      .Field("times", &AnimArrayPlay::times)
      .Field("index", &AnimArrayPlay::index)
      .Method("Play", &AnimArrayPlay::Play);
}
