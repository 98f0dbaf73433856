/*
 * Passes Play and End on to Show and Hide of the ViewDisplay on the same object, looked up at each
 * call; without one they do nothing.
 */
#include "src/core/presentation/display/ViewController.h"

#include "src/core/presentation/display/ViewDisplay.h"

void ViewController::Play() {
  if (ViewDisplay* d = GetObject()->GetComponent<ViewDisplay>()) d->Show();
}

void ViewController::End() {
  if (ViewDisplay* d = GetObject()->GetComponent<ViewDisplay>()) d->Hide();
}

void ViewController::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ViewController>("ViewController").Method("Play", &ViewController::Play).Method("End", &ViewController::End);
}
