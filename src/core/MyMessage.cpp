/*
 * Delivers a method call by name to a scene object, with an optional object as the argument.
 * SendMessage resolves the stored references and passes them to the static SendMessageOneTime,
 * which does the checks and the call. CheckRead applies the same conditions when a message is read
 * from data, so that a message nobody would answer is logged early.
 */
#include "src/core/MyMessage.h"

#include "engine/reflect/ReadChecks.h"

MyMessage MyMessage::CopyOf(const MyMessage& msg) {
  MyMessage m;
  m.TargetGO = msg.TargetGO;
  m.MessageName = msg.MessageName;
  m.ComponentName = msg.ComponentName;
  return m;
}

MyMessage::MyMessage(SceneObject* targetGO, std::string messageName, std::string componentName, SceneObject* val)
    : TargetGO(targetGO), MessageName(std::move(messageName)), ComponentName(std::move(componentName)), value(val) {}

MyMessage::MyMessage(SceneObject* targetGO, std::string messageName, const Component* component)
    : TargetGO(targetGO), MessageName(std::move(messageName)) {
  // A null component leaves ComponentName empty, and the message is then sent without a component
  // condition.
  if (component) ComponentName = std::string(component->TypeName());
}

bool MyMessage::SendMessage() const {
  SceneObject* target = TargetGO.Get();
  if (!target) return false;
  SendMessageOneTime(target, MessageName, ComponentName, value.Get());
  // True tells only that the target existed; it is also returned when the named component is
  // missing and nothing was called.
  return true;
}

bool MyMessage::SendMessageOneTime(SceneObject* go, std::string_view message, std::string_view componentName,
                                   SceneObject* value) {
  if (!IsAlive(go)) return true;
  if (!componentName.empty() && !go->GetComponentByName(componentName)) return true;
  // An absent value still reaches methods that take an object, as none.
  CallByName(go, message, Variant(value));
  return true;
}

bool MyMessage::SendMessageOneTime(Transform* tran, std::string_view message, std::string_view componentName,
                                   SceneObject* value) {
  // This test must come first, because the next line dereferences tran to find its object.
  if (!IsAlive(tran)) return true;
  return SendMessageOneTime(tran->GetObject(), message, componentName, value);
}

void MyMessage::CheckRead(MyMessage& msg, ReadContext& ctx) {
  MyMessage* m = &msg;
  // The references cannot be followed until the file is resolved, so the check is queued. It
  // captures a pointer to the record, which must stay at its address until the queue runs; the
  // place text is built now, while ctx still stands at this record.
  ctx.afterResolve.push_back([m, place = ctx.file + ": " + ctx.Location()] {
    SceneObject* target = m->TargetGO.Get();
    if (!target) return;
    if (!m->ComponentName.empty() && !target->GetComponentByName(m->ComponentName)) {
      Log::Error(place + ": \"" + target->Name() + "\" has no component \"" + m->ComponentName + "\", so \"" +
                 m->MessageName + "\" is never sent");
      return;
    }
    // Sent as SendMessageOneTime sends it: to every component, with the value as the argument.
    const Variant arg(m->value.Get());
    std::string why = NoReceiverReason(target, m->MessageName, nullptr, &arg);
    if (!why.empty()) Log::Error(place + ": " + why);
  });
}

void MyMessage::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<MyMessage>("MyMessage")
      .Field("TargetGO", &MyMessage::TargetGO)
      .Field("MessageName", &MyMessage::MessageName)
      .Field("ComponentName", &MyMessage::ComponentName)
      .Field("value", &MyMessage::value);
  CheckEachRead<MyMessage>(&MyMessage::CheckRead);
}
