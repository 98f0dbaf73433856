/*
 * Passes Play and End on to Show and Hide of the ViewDisplay on the same object; without one,
 * nothing happens.
 */
#include "src/core/presentation/ViewController.h"

#include "src/core/presentation/ViewDisplay.h"

void ViewController::Play() {
  if (ViewDisplay* d = GetObject()->GetComponent<ViewDisplay>()) d->Show();
}

void ViewController::End() {
  if (ViewDisplay* d = GetObject()->GetComponent<ViewDisplay>()) d->Hide();
}
