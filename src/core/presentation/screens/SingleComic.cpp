/*
 * Registers the five part references of a comic panel under their field names; the component has
 * no behaviour of its own.
 */
#include "src/core/presentation/screens/SingleComic.h"

void SingleComic::Register() {
  TypeRegistry::Get()
      .ComponentType<SingleComic>("SingleComic")
      .Field("image", &SingleComic::image)
      .Field("text", &SingleComic::text)
      .Field("blackBG", &SingleComic::blackBG)
      .Field("closeBtn", &SingleComic::closeBtn)
      .Field("group", &SingleComic::group);
}
