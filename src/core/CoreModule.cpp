#include "src/core/CoreModule.h"

#include "engine/host/Engine.h"
#include "engine/reflect/ReadChecks.h"
#include "src/core/DataInt.h"
#include "src/core/DestroyByTime.h"
#include "src/core/DontDestoryGO.h"
#include "src/core/EditorMarkers.h"
#include "src/core/Globe.h"
#include "src/core/LimitExec.h"
#include "src/core/LoopExec.h"
#include "src/core/MyGameStart.h"
#include "src/core/MyMessage.h"
#include "src/core/ScreenWH.h"

// Registered by the files that own them: sound, pointer, presentation (views, effects, widgets),
// and persistence, language and progress.
void RegisterPresentationTypes();
void RegisterPersistenceTypes();

void InstallGameCore() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("game.core")) return;
  RegisterPresentationTypes();
  RegisterPersistenceTypes();
  RegisterEditorAids();
  r.RecordType<MyMessage>("MyMessage")
      .Field("TargetGO", &MyMessage::TargetGO)
      .Field("MessageName", &MyMessage::MessageName)
      .Field("ComponentName", &MyMessage::ComponentName)
      .Field("value", &MyMessage::value);
  CheckEachRead<MyMessage>(&MyMessage::CheckRead);
  r.ComponentType<DontDestoryGO>("DontDestoryGO").Field("keyName", &DontDestoryGO::keyName);
  r.ComponentType<DestroyByTime>("DestroyByTime").Field("time", &DestroyByTime::time).Method("DestorySelf", &DestroyByTime::DestorySelf);
  r.ComponentType<ScreenWH>("ScreenWH")
      .Field("width", &ScreenWH::width)
      .Field("height", &ScreenWH::height)
      .Method("GetScreenWH", &ScreenWH::GetScreenWH);
  r.ComponentType<DataInt>("DataInt")
      .Field("TypeId", &DataInt::TypeId)
      .Field("Index", &DataInt::Index)
      .Field("intValue1", &DataInt::intValue1)
      .Field("intValue2", &DataInt::intValue2);
  r.ComponentType<LimitExec>("LimitExec");
  r.ComponentType<LimitOnceExec>("LimitOnceExec");
  r.ComponentType<LoopExec>("LoopExec");
  r.ComponentType<MyGameStart>("MyGameStart").Field("myMessage", &MyGameStart::myMessage).Field("delayTime", &MyGameStart::delayTime);

  Engine::AddStaticReset([] {
    DontDestoryGO::keyNameList.clear();
    Globe::Reset();
  });
}
