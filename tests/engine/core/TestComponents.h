/*
 * Gives the tests components that write what happens to them into one shared journal, plus a
 * component and a record that carry data. A test clears the journal, acts, and compares the
 * entries with an expected list, so both content and order count.
 */
#pragma once
// Components used by the engine's own tests.
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/TypeRegistry.h"

namespace testing_components {

using namespace engine;

// Every lifecycle step and call lands here, in order.
inline std::vector<std::string>& Journal() {
  // A static inside an inline function is one object for the whole program, so the components and
  // the tests in different source files see the same list. Entries stay from one test to the next
  // until someone clears them.
  static std::vector<std::string> j;
  return j;
}
inline void Note(const std::string& s) { Journal().push_back(s); }

class Probe : public Component {
 public:
  std::string label;
  int frames = 0;
  void OnCreated() override { Note(Label() + ":created"); }
  void OnEnabled() override { Note(Label() + ":enabled"); }
  void OnFirstFrame() override { Note(Label() + ":first"); }
  void OnFrame() override {
    ++frames;
    Note(Label() + ":frame");
  }
  void OnDisabled() override { Note(Label() + ":disabled"); }
  void OnDestroyed() override { Note(Label() + ":destroyed"); }
  // Without a label the object's name is used, so a bare Probe on "Kid" writes "Kid:frame".
  std::string Label() const { return label.empty() ? Name() : label; }
  void Play() { Note(Label() + ":Play"); }
  void Say(std::string s) { Note(Label() + ":Say " + s); }
};

enum class Mood { Calm = 0, Happy = 1, Sad = 7 };

struct Inner {
  int count = 3;
  std::string word = "hi";
  Ref<SceneObject> target;
};

// Holds a field of every kind the scene format knows.
class Everything : public Component {
 public:
  bool flag = false;
  int number = 5;
  float amount = 1.5f;
  std::string text = "default";
  Mood mood = Mood::Calm;
  Vec2 v2{1, 2};
  Vec3 v3{1, 2, 3};
  Quat rotation;
  Color color = Color::White();
  Rect area{0, 0, 1, 1};
  AnimationCurve curve;
  Gradient gradient;
  Ref<SceneObject> other;
  Ref<Probe> probe;
  Ref<Transform> place;
  std::vector<int> numbers;
  std::vector<Ref<SceneObject>> objects;
  Inner inner;
  std::vector<Inner> inners;
  CallbackList<> onDone;
  CallbackList<int> onValue;
  Ref<SceneObject> prefab;
};

class Base : public Component {
 public:
  virtual void Hello() { Note("Base.Hello"); }
  void Count(int n) { Note("Base.Count int " + std::to_string(n)); }
  // to_string prints six decimals, so 2.5f is noted as "Base.Count float 2.500000".
  void Count(float f) { Note("Base.Count float " + std::to_string(f)); }
  void Poke() { Note("Base.Poke"); }
};

class Derived : public Base {
 public:
  void Hello() override { Note("Derived.Hello"); }
  // Hides Base::Poke without overriding it: a C++ call through a Base pointer still notes
  // "Base.Poke".
  void Poke() { Note("Derived.Poke"); }
};

void RegisterTestTypes();

}  // namespace testing_components
