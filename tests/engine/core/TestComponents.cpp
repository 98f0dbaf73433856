/*
 * Enters the shared test types in the engine's type registry, so that scene text and calls by name
 * can reach their fields and methods. Fixtures call it in SetUp before loading a scene, and a
 * guard key lets the work happen just once.
 */
#include "TestComponents.h"

namespace testing_components {

void RegisterTestTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("tests.core")) return;
  r.EnumType<Mood>("Mood", {{"Calm", 0}, {"Happy", 1}, {"Sad", 7}});
  r.RecordType<Inner>("Inner").Field("count", &Inner::count).Field("word", &Inner::word).Field("target", &Inner::target);
  r.ComponentType<Probe>("Probe").Field("label", &Probe::label).Method("Play", &Probe::Play).Method("Say", &Probe::Say);
  r.ComponentType<Everything>("Everything")
      .Field("flag", &Everything::flag)
      .Field("number", &Everything::number)
      .Field("amount", &Everything::amount)
      .Field("text", &Everything::text)
      .Field("mood", &Everything::mood)
      .Field("v2", &Everything::v2)
      .Field("v3", &Everything::v3)
      .Field("rotation", &Everything::rotation)
      .Field("color", &Everything::color)
      .Field("area", &Everything::area)
      .Field("curve", &Everything::curve)
      .Field("gradient", &Everything::gradient)
      .Field("other", &Everything::other)
      .Field("probe", &Everything::probe)
      .Field("place", &Everything::place)
      .Field("numbers", &Everything::numbers)
      .Field("objects", &Everything::objects)
      .Field("inner", &Everything::inner)
      .Field("inners", &Everything::inners)
      .Field("onDone", &Everything::onDone)
      .Field("onValue", &Everything::onValue)
      .Field("prefab", &Everything::prefab);
  // Count is overloaded, so each cast picks one version. Both share a name, and a call by name
  // then chooses by argument: 3 reaches the int version, 2.5f the float one.
  r.ComponentType<Base>("Base")
      .Method("Hello", &Base::Hello)
      .Method("Count", static_cast<void (Base::*)(int)>(&Base::Count))
      .Method("Count", static_cast<void (Base::*)(float)>(&Base::Count))
      .Method("Poke", &Base::Poke);
  // Poke is not virtual, so Derived needs its own entry. Hello needs none, since a pointer to a
  // virtual method already reaches the override.
  r.ComponentType<Derived, Base>("Derived").Method("Poke", &Derived::Poke);
}

}  // namespace testing_components
