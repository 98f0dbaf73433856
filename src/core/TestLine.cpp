/*
 * Registers the component's fields and methods by name; Play has an empty body, while Finish calls
 * whatever is bound to finEvent.
 */
#include "src/core/TestLine.h"

void TestLine::Register() {
  TypeRegistry::Get()
      .ComponentType<TestLine>("TestLine")
      .Field("startPos", &TestLine::startPos)
      .Field("endPos", &TestLine::endPos)
      .Field("image", &TestLine::image)
      .Field("finEvent", &TestLine::finEvent)
      .Method("Play", &TestLine::Play)
      .Method("Finish", &TestLine::Finish);
}
